/*
 * Implements a tree of objects in which each owns its children and components, while the link to
 * the parent is a plain pointer and a world owns its root objects. Pose setters store local values
 * and mark the subtree dirty; the world matrix is rebuilt when next asked for. Global counters and
 * a queue of watched objects record changes for code outside. Changes that affect whether an
 * object is active are reported to its world.
 */
#include "engine/scene/Object.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace eng {
namespace {
// Serves both as the scene stamp and as the source of poseStamp_, so a new pose stamp is higher
// than earlier ones and a pose change also moves the scene stamp.
uint64_t g_poseCounter = 0;
}

uint64_t SceneStamp() { return g_poseCounter; }
void BumpSceneStamp() { ++g_poseCounter; }

namespace {
uint64_t g_layerCounter = 0;
// Watched objects whose pose changed; an entry is nulled when its object dies.
std::vector<Object*> g_poseChanges;
}  // namespace

uint64_t LayerStamp() { return g_layerCounter; }
void ObjectLayer::BumpLayerStamp() {
    ++g_layerCounter;
    BumpSceneStamp();
}

Object::Object(std::string objectName) : name(std::move(objectName)) { poseStamp_ = ++g_poseCounter; }

Object::~Object() {
    // Children and components go with their owner; their handles die first so
    // no Ref sees a half-destroyed tree.
    children_.clear();
    components_.clear();
    // The flag spares objects that are not queued this linear scan.
    if (poseQueued_) std::replace(g_poseChanges.begin(), g_poseChanges.end(), this, static_cast<Object*>(nullptr));
}

// ------------------------------------------------------------- activation

bool Object::activeInHierarchy() const {
    // Outside a world nothing counts as active, whatever the flags say. Inside one, a single
    // inactive ancestor is enough.
    if (!world_) return false;
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

bool Object::IsTemplate() const { return world_ == nullptr; }

void Object::SetActive(bool active) {
    if (active_ == active) return;
    BumpSceneStamp();
    // Taken before the flag changes, so the world is told only when the effective state flips.
    // Switching on a child under an inactive parent changes the flag without a call.
    bool was = activeInHierarchy();
    active_ = active;
    bool now = activeInHierarchy();
    if (world_ && was != now) world_->ActivationChanged(this, now);
}

// -------------------------------------------------------------- hierarchy

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Object* Object::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

void Object::SetWorld(World* world) {
    world_ = world;
    for (auto& child : children_) child->SetWorld(world);
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    // Null for an object that is already a root goes on, which moves it to the end of the world's
    // root list.
    if (newParent == parent_ && newParent) return;
    // Without this check the object would end up owned by its own subtree, cut off from the world.
    // IsChildOf counts the object itself as well.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Can't make '{}' a child of its own descendant '{}'", Path(), newParent->Path());
        return;
    }
    World* world = world_ ? world_ : (newParent ? newParent->world_ : nullptr);
    if (!world && !newParent) return;
    // Pose and active state depend on the parent chain, so they must be read before parent_
    // changes.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = activeInHierarchy();

    // Take ownership out of the old list.
    std::unique_ptr<Object> self;
    auto& oldList = parent_ ? parent_->children_ : world->roots_;
    for (auto it = oldList.begin(); it != oldList.end(); ++it) {
        if (it->get() == this) {
            // Moved out before the erase; erasing a pointer that still owned this object would
            // destroy it in the middle of the call.
            self = std::move(*it);
            oldList.erase(it);
            break;
        }
    }
    // Not found in the list that should own it: leave with nothing changed.
    if (!self) return;
    parent_ = newParent;
    auto& newList = newParent ? newParent->children_ : world->roots_;
    newList.push_back(std::move(self));
    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3(1);
        // Divides by the parent's size and restores its sign: world scale 6 under a parent of -2
        // gives 6 / 2 * -1 = -3, and -3 * -2 is 6 again. The floor avoids dividing by zero; on an
        // axis where the parent's scale is 0, the sign makes the result 0.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vec3(1e-9f)) * glm::sign(parentScale));
    } else {
        // The local values stay but now hang from another parent, so the cached world matrices of
        // the subtree are stale.
        MarkPoseDirty();
    }
    bool nowActive = activeInHierarchy();
    if (world_ && wasActive != nowActive) world_->ActivationChanged(this, nowActive);
}

// In a world, the world takes over adding the subtree. Otherwise the child is just linked in, and
// must not be null.
Object* Object::AddChild(std::unique_ptr<Object> child) {
    if (world_) return world_->AddTree(std::move(child), this);
    Object* c = child.get();
    c->parent_ = this;
    children_.push_back(std::move(child));
    c->MarkPoseDirty();
    return c;
}

// A parentless object outside a world gives 0; -1 means the owning list does not hold the object.
int Object::GetSiblingIndex() const {
    if (!world_ && !parent_) return 0;
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    if (!world_ && !parent_) return;
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    int current = GetSiblingIndex();
    if (current < 0) return;
    // The index is the place after the move. With A, B, C, moving A to 2 first leaves B, C and
    // then inserts at 2, giving B, C, A; size - 1 is thus the highest valid place.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

// Relies on the clamp in SetSiblingIndex to bring the huge index down to the last place.
void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

// Walks one part at a time: "../Gun/Muzzle" goes to the parent, its child Gun, then Muzzle. Empty
// parts are skipped, so a leading slash has no effect here and an empty path gives this object. Of
// children with the same name the first wins, leaving out those about to be destroyed. Going above
// the root gives null.
Object* Object::Find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->parent_;
            continue;
        }
        const Object* next = nullptr;
        for (auto& child : current->children_) {
            if (child->name == part && !child->destroyRequested_) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<Object*>(current);
}

std::string Object::Path() const {
    std::string path;
    for (const Object* o = this; o; o = o->parent_) {
        path.insert(0, o->name);
        path.insert(0, 1, '/');
    }
    return path;
}

// ------------------------------------------------------------------- pose

void Object::WatchPose(bool on) { poseWatchers_ += on ? 1 : -1; }

// Appends to out without clearing it. Resetting the flag lets an object be queued again at its
// next change.
void Object::TakePoseChanges(std::vector<Object*>& out) {
    for (Object* o : g_poseChanges)
        if (o) {
            o->poseQueued_ = false;
            out.push_back(o);
        }
    g_poseChanges.clear();
}

// Visits the whole subtree even if it is already dirty, so descendants get a new stamp at each
// change. A watched object is queued once until the queue is taken.
void Object::MarkPoseDirty() {
    worldDirty_ = true;
    poseStamp_ = ++g_poseCounter;
    if (poseWatchers_ > 0 && !poseQueued_) {
        g_poseChanges.push_back(this);
        poseQueued_ = true;
    }
    for (auto& child : children_) child->MarkPoseDirty();
}

void Object::UpdateWorldMatrix() const {
    if (!worldDirty_) return;
    Mat4 local =
        glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1), localScale_);
    // Asking the parent for its matrix first brings the ancestors up to date. Since marking dirty
    // reaches all descendants, a clean object can then trust its cached matrix without looking
    // upwards.
    localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
    worldDirty_ = false;
}

const Mat4& Object::localToWorld() const {
    UpdateWorldMatrix();
    return localToWorld_;
}

Mat4 Object::worldToLocal() const { return glm::inverse(localToWorld()); }

void Object::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkPoseDirty();
}

void Object::SetLocalRotation(Quat q) {
    float len = glm::length(q);
    // Keeps the stored rotation at unit length. A zero, infinite or NaN length cannot be
    // normalized and becomes the identity.
    localRotation_ = len > 0 && std::isfinite(len) ? q / len : Quat(1, 0, 0, 0);
    MarkPoseDirty();
}

void Object::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkPoseDirty();
}

Vec3 Object::localEulerAngles() const { return math::EulerAngles(localRotation_); }
void Object::SetLocalEulerAngles(Vec3 e) { SetLocalRotation(math::Euler(e)); }

Vec3 Object::position() const {
    if (!parent_) return localPosition_;
    return Vec3(localToWorld()[3]);
}

Quat Object::rotation() const {
    Quat q = localRotation_;
    // Multiplies rotations up the chain instead of taking them from the matrix, where scale is
    // mixed in.
    for (const Object* o = parent_; o; o = o->parent_) q = o->localRotation_ * q;
    return glm::normalize(q);
}

Vec3 Object::eulerAngles() const { return math::EulerAngles(rotation()); }

Vec3 Object::lossyScale() const {
    Vec3 s = localScale_;
    // A product per axis that ignores rotation between levels, so under a rotated parent with
    // uneven scale it is an approximation.
    for (const Object* o = parent_; o; o = o->parent_) s *= o->localScale_;
    return s;
}

void Object::SetPosition(Vec3 p) {
    if (!parent_) return SetLocalPosition(p);
    SetLocalPosition(Vec3(parent_->worldToLocal() * Vec4(p, 1)));
}

void Object::SetRotation(Quat q) {
    if (!parent_) return SetLocalRotation(q);
    // Solves parent * local = q for the local rotation.
    SetLocalRotation(glm::inverse(parent_->rotation()) * q);
}

void Object::SetEulerAngles(Vec3 e) { SetRotation(math::Euler(e)); }

void Object::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Object::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Object::right() const { return rotation() * Vec3(1, 0, 0); }
Vec3 Object::up() const { return rotation() * Vec3(0, 1, 0); }
void Object::SetForward(Vec3 direction) { SetRotation(math::LookRotation(direction)); }

// For an object at (5,0,0) with scale 2 and no rotation, (1,0,0) becomes (7,0,0) as a point,
// (2,0,0) as a vector, where w = 0 drops the translation, and stays (1,0,0) as a direction, which
// uses rotation alone.
Vec3 Object::TransformPoint(Vec3 p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
Vec3 Object::InverseTransformPoint(Vec3 p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
Vec3 Object::TransformDirection(Vec3 d) const { return rotation() * d; }
Vec3 Object::InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }
Vec3 Object::TransformVector(Vec3 v) const { return Vec3(localToWorld() * Vec4(v, 0)); }
Vec3 Object::InverseTransformVector(Vec3 v) const { return Vec3(worldToLocal() * Vec4(v, 0)); }

void Object::Translate(Vec3 delta, bool worldSpace) {
    // A local delta is turned but not scaled, so its length is a distance in world units.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Object::Rotate(Vec3 euler, bool worldSpace) {
    Quat q = math::Euler(euler);
    if (worldSpace) {
        // Multiplying on the left turns about the world's axes; on the right, as below, about the
        // object's own.
        SetRotation(q * rotation());
    } else {
        SetLocalRotation(localRotation_ * q);
    }
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    // A zero axis has no direction to normalize, so nothing is turned.
    if (glm::length(axis) == 0) return;
    Quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the point: from (1,0,0), 90 degrees about Y around the origin leads
    // to (0,0,-1).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Object::LookAt(Vec3 target, Vec3 worldUp) {
    Vec3 d = target - position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (glm::length(d) > 0) SetRotation(math::LookRotation(d, worldUp));
}

// ------------------------------------------------------------- components

Component* Object::AddComponent(std::string_view className) {
    const ClassInfo* info = Reflection::FindClass(className);
    if (!info || !info->create) return nullptr;
    return Adopt(info->create());
}

Component* Object::Adopt(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    BumpSceneStamp();
    // typeid of the dereferenced pointer gives the component's runtime type, not Component.
    if (!c->class_) c->class_ = Reflection::ClassOf(typeid(*c));
    components_.push_back(std::move(component));
    if (world_) {
        world_->Attach(c);
        // Added in play: created (and enabled) at once, like any newcomer.
        if (activeInHierarchy()) world_->CreateAndEnable({c});
    }
    return c;
}

// The walk stops entirely when visit returns false. It runs over the live lists, so visit must not
// add or remove components or children of the objects being walked.
void Object::ForEachComponentInTree(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    // The world_ test lets templates be walked, although they never count as active.
    if (!includeInactive && !activeInHierarchy() && world_) return;
    for (auto& c : components_) {
        if (c->lifecycle().destroyed) continue;
        if (!visit(c.get())) return;
    }
    for (auto& child : children_) {
        if (!includeInactive && !child->active_) continue;
        bool stop = false;
        // The wrapper records that visit asked to stop; otherwise a stopped child walk would look
        // like a finished one and the next sibling would be visited.
        child->ForEachComponentInTree(includeInactive, [&](Component* c) {
            if (!visit(c)) {
                stop = true;
                return false;
            }
            return true;
        });
        if (stop) return;
    }
}

// --------------------------------------------------------------- messages

void Object::SendMessage(std::string_view messageName, const Value& value, bool required) {
    if (!activeInHierarchy()) return;
    bool answered = false;
    // Handlers may add or remove components: walk a snapshot of handles.
    std::vector<Ref<Component>> receivers;
    for (auto& c : components_) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
        Component* c = ref.Get();
        // An earlier handler may have removed or destroyed this receiver, so it is checked again
        // just before its turn.
        if (!c || c->lifecycle().destroyed || !c->class_) continue;
        const MessageHandler* handler = c->class_->FindMessage(messageName);
        if (!handler) continue;
        answered = true;
        if (world_) {
            world_->Invoke(c, handler->name.c_str(), [&] { handler->invoke(c, value); });
        } else {
            handler->invoke(c, value);
        }
    }
    if (!answered && required) Log::Error("Message '{}' has no receiver on {}", messageName, Path());
}

void Object::BroadcastMessage(std::string_view messageName, const Value& value) {
    if (!activeInHierarchy()) return;
    SendMessage(messageName, value, false);
    std::vector<Ref<Object>> kids;
    // Collected after this object's own handlers have run, so children they add are included. The
    // recursive call checks activity again, so a branch switched off meanwhile is skipped.
    for (auto& child : children_) kids.emplace_back(child.get());
    for (auto& k : kids)
        if (Object* o = k.Get()) o->BroadcastMessage(messageName, value);
}

}  // namespace eng
