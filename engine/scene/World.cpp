/*
 * Owns the root object trees and takes their components through creation, enabling, start,
 * per-frame steps and destruction. Trees enter through CreateObject, AddTree or Instantiate;
 * attached components join live_, and once created they wait in toStart_ for the next round of
 * starts. Destroy just files a request: ProcessDestructions runs the last steps late in the frame
 * and retires the entities, and Prune then frees them. Steps can change the world while a loop
 * runs, so several loops hold Ref handles and resolve each one just before use.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace eng {

World& World::Get() {
    static World world;
    return world;
}

// --------------------------------------------------------------- objects

Object* World::CreateObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(std::move(name));
    Object* o = object.get();
    o->SetWorld(this);
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(std::move(object));
        o->MarkPoseDirty();
    } else {
        roots_.push_back(std::move(object));
    }
    return o;
}

// Writes the fields directly instead of using the setters, so the copy belongs to no world and no
// activation runs. The table collects which copy stands for which source id, for RemapTree to use
// afterwards.
std::unique_ptr<Object> World::CloneTree(const Object& source, RemapTable& table) {
    auto copy = std::make_unique<Object>(source.name);
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->active_ = source.activeSelf();
    copy->localPosition_ = source.localPosition_;
    copy->localRotation_ = source.localRotation_;
    copy->localScale_ = source.localScale_;
    table[source.Id()] = copy.get();
    for (auto& component : source.components()) {
        if (component->life_.destroyed) continue;
        const ClassInfo& info = component->GetClass();
        std::unique_ptr<Component> clone;
        if (info.clone) {
            clone = info.clone(*component);
        } else {
            Log::Error("{} can't be copied; {} gets a fresh one", info.name, source.Path());
            if (info.create) clone = info.create();
        }
        if (!clone) continue;
        table[component->Id()] = clone.get();
        copy->Adopt(std::move(clone));
    }
    for (auto& child : source.children()) {
        // Children with a pending destroy request are left out, and so are their ids in the table.
        if (child->destroyRequested_) continue;
        auto childCopy = CloneTree(*child, table);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

// Works as a second pass because it needs the complete table: a field may refer to an object that
// was cloned after the one holding it.
void World::RemapTree(Object* tree, const RemapTable& table) {
    for (auto& c : tree->components_) {
        Component* raw = c.get();
        raw->GetClass().ForEachField([&](const FieldInfo& f) { f.type->Remap(f.access(raw), table); });
    }
    for (auto& child : tree->children_) RemapTree(child.get(), table);
}

std::unique_ptr<Object> World::CopyTree(const Object& source) {
    RemapTable table;
    auto copy = CloneTree(source, table);
    RemapTree(copy.get(), table);
    return copy;
}

// Only puts the components on the schedule. Unlike Instantiate, it runs no creation or enabling
// step. The tree must not be null.
Object* World::AddTree(std::unique_ptr<Object> tree, Object* parent) {
    Object* o = tree.get();
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(std::move(tree));
    } else {
        roots_.push_back(std::move(tree));
    }
    o->SetWorld(this);
    o->MarkPoseDirty();
    std::vector<Component*> components;
    CollectTree(o, false, components);
    for (Component* c : components) Attach(c);
    return o;
}

// The copy is posed, attached and created as a root, and moved under its parent last. The returned
// object may already have a destroy request, made by its own creation steps.
Object* World::Instantiate(const Object& original, std::optional<Vec3> position, std::optional<Quat> rotation,
                           Object* parent, bool keepWorldPose) {
    std::unique_ptr<Object> copy = CopyTree(original);
    std::vector<Component*> components;
    CollectTree(copy.get(), false, components);
    Object* o = copy.get();
    // A root's local pose is already its world pose, so just a parented original needs the
    // conversion.
    if (!original.IsTemplate() && original.parent()) {
        // A copy of a live object starts where the original is.
        o->SetLocalPosition(original.position());
        o->SetLocalRotation(original.rotation());
        o->SetLocalScale(original.lossyScale());
    }
    if (position) o->SetLocalPosition(*position);
    if (rotation) o->SetLocalRotation(*rotation);
    roots_.push_back(std::move(copy));
    o->SetWorld(this);
    for (Component* c : components) Attach(c);
    // Creation steps run here, with no parent yet, so even a copy bound for a
    // hidden panel is created at once.
    if (o->activeSelf()) {
        // Components in inactive branches are attached but not created; ActivationChanged does
        // that when their branch is switched on.
        std::vector<Component*> active;
        CollectTree(o, true, active);
        CreateAndEnable(active);
    }
    // A given position counts as a world position, so it makes SetParent keep the world pose even
    // if keepWorldPose is false.
    if (parent && !o->IsDestroyRequested()) o->SetParent(parent, keepWorldPose || position.has_value());
    return o;
}

// Nothing is destroyed at once. The request stores a handle instead of a pointer, as the target
// may be gone when its turn comes. Templates are ignored.
void World::Destroy(Object* object, float delaySeconds) {
    if (!object || object->IsTemplate()) return;
    if (delaySeconds > 0) {
        // Due on the scaled clock: a delay of 2 asked for at game time 10 falls due at 12, and a
        // time scale of 0 holds it back.
        timedDestroys_.push_back({Time::time + delaySeconds, object->GetHandle()});
        return;
    }
    // Keeps an object from being queued twice. Components have no such test; their repeats are
    // dropped in ProcessDestructions.
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyRequests_.push_back(object->GetHandle());
}

void World::Destroy(Component* component, float delaySeconds) {
    if (!component || !component->GetObject() || component->GetObject()->IsTemplate()) return;
    if (delaySeconds > 0) {
        timedDestroys_.push_back({Time::time + delaySeconds, component->GetHandle()});
        return;
    }
    destroyRequests_.push_back(component->GetHandle());
}

// Paths and plain names follow different rules. The first part of a path is matched against the
// roots, inactive ones included. A plain name is searched depth first, and an inactive or
// destroy-requested object hides its whole subtree.
Object* World::Find(std::string_view name) const {
    if (name.empty()) return nullptr;
    if (name.find('/') != std::string_view::npos) {
        std::string_view path = name;
        while (!path.empty() && path.front() == '/') path.remove_prefix(1);
        // "/Gate/Lever" has become "Gate/Lever" here, so the root must be called "Gate" and is
        // asked for "Lever". For "/Gate" no slash is left and the root itself is the result.
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (auto& root : roots_) {
            if (root->name != first || root->destroyRequested_) continue;
            if (slash == std::string_view::npos) return root.get();
            // Roots may share a name, so a miss in one goes on to the next.
            if (Object* found = root->Find(path.substr(slash + 1))) return found;
        }
        return nullptr;
    }
    std::function<Object*(Object*)> search = [&](Object* o) -> Object* {
        if (!o->activeSelf() || o->destroyRequested_) return nullptr;
        if (o->name == name) return o;
        for (auto& child : o->children_)
            if (Object* f = search(child.get())) return f;
        return nullptr;
    };
    for (auto& root : roots_)
        if (Object* f = search(root.get())) return f;
    return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void World::Attach(Component* component) {
    auto& life = component->life_;
    // Zero means not numbered yet. The number breaks ties in the start order, so a component that
    // has one keeps its place.
    if (life.sequence == 0) life.sequence = NextSequence();
    live_.push_back(component);
}

// Lists an object's components before those of its children. With activeOnly it checks the flags
// from this object downwards and takes no account of its ancestors.
void World::CollectTree(Object* object, bool activeOnly, std::vector<Component*>& out) {
    if (activeOnly && !object->activeSelf()) return;
    for (auto& c : object->components_)
        if (!c->life_.destroyed) out.push_back(c.get());
    for (auto& child : object->children_) CollectTree(child.get(), activeOnly, out);
}

// Finishes one component before the next, in class order, so a component's OnEnable runs before
// the OnCreate of the one after it. The flags in life_ keep a repeated call from running a step
// twice.
void World::CreateAndEnable(std::vector<Component*> components) {
    std::stable_sort(components.begin(), components.end(), [](Component* a, Component* b) {
        return a->GetClass().CreateOrder() < b->GetClass().CreateOrder();
    });
    // A step may destroy components further down the list, so each is resolved again when its turn
    // comes.
    std::vector<Ref<Component>> refs(components.begin(), components.end());
    for (auto& ref : refs) {
        Component* c = ref.Get();
        if (!c || c->life_.destroyed) continue;
        if (!c->life_.created) {
            // Set before the step runs, so a creation step that switches its own object off and on
            // doesn't get created again.
            c->life_.created = true;
            Invoke(c, "creation", [c] { c->OnCreate(); });
        }
        // The creation step may have switched things off.
        if (ref.Get() && c->IsActiveAndEnabled() && !c->life_.enableRan) {
            c->life_.enableRan = true;
            Invoke(c, "enabling", [c] { c->OnEnable(); });
        }
        // Queued even when disabled; RunPendingStarts drops what isn't ready, and a later enabling
        // queues it again.
        if (ref.Get() && !c->life_.started) toStart_.push_back(c);
    }
}

void World::ActivationChanged(Object* object, bool nowActive) {
    // The object's own flag has just changed; below it, only children that are
    // active themselves change with it.
    std::vector<Component*> components;
    for (auto& c : object->components_)
        if (!c->life_.destroyed) components.push_back(c.get());
    for (auto& child : object->children_) CollectTree(child.get(), true, components);
    if (nowActive) {
        CreateAndEnable(std::move(components));
        return;
    }
    std::vector<Ref<Component>> refs(components.begin(), components.end());
    for (auto& ref : refs) {
        Component* c = ref.Get();
        if (c && c->life_.enableRan) {
            // Cleared before the step, so a nested change of activation doesn't disable the
            // component twice.
            c->life_.enableRan = false;
            Invoke(c, "disabling", [c] { c->OnDisable(); });
        }
    }
}

void World::EnabledChanged(Component* c) {
    // Under an inactive object the flag has no effect yet; it is read when the object becomes
    // active.
    if (!c->object_->activeInHierarchy()) return;
    if (!c->life_.created) return;  // its object's creation pass will see the flag
    // Comparing the flag with what last ran makes setting the same value twice do nothing.
    if (c->enabled_ && !c->life_.enableRan) {
        c->life_.enableRan = true;
        Invoke(c, "enabling", [c] { c->OnEnable(); });
        if (!c->life_.started) toStart_.push_back(c);
    } else if (!c->enabled_ && c->life_.enableRan) {
        c->life_.enableRan = false;
        Invoke(c, "disabling", [c] { c->OnDisable(); });
    }
}

// Confines a std::exception to one step of one component, so the rest of the frame goes on; other
// thrown types pass through. Callers set their flags beforehand, so a failed creation or start is
// not tried again.
void World::Invoke(Component* component, const char* step, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        Object* o = component->GetObject();
        Log::Error("{} on {} failed in its {} step: {}", component->GetClass().name, o ? o->Path() : "?", step,
                   e.what());
    }
}

void World::DeliverTrigger(Object* object, Collider* other, bool enter) {
    if (!object || !object->activeInHierarchy()) return;
    // Receivers are gathered first, because a trigger step may add components to this object or
    // remove them. A receiver must have been created, but its enabled flag is not checked.
    std::vector<Ref<Component>> refs;
    for (auto& c : object->components_)
        if (c->GetClass().steps & kStepTrigger) refs.emplace_back(c.get());
    for (auto& ref : refs) {
        Component* c = ref.Get();
        if (!c || c->life_.destroyed || !c->life_.created) continue;
        if (enter) {
            Invoke(c, "trigger enter", [&] { c->OnTriggerEnter(other); });
        } else {
            Invoke(c, "trigger stay", [&] { c->OnTriggerStay(other); });
        }
    }
}

// ----------------------------------------------------------------- frame

int World::AddHook(Phase phase, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void World::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

// Hooks of a phase run in the order they were added. One that throws is logged, stays registered,
// and the following ones still run.
void World::RunHooks(Phase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase) continue;
        try {
            hooks_[i].run();
        } catch (const std::exception& e) {
            Log::Error("Engine step failed: {}", e.what());
        }
    }
}

// The order matters. The clocks move first, so the steps of a frame share one time. Starts come
// before the per-frame step, so a component's OnStart precedes its first OnFrame. Destruction
// follows drawing, so an object destroyed in a step still exists for the rest of that frame's
// steps, and a pending load is applied after that.
void World::Frame(float realSeconds) {
    inFrame_ = true;
    Time::Advance(realSeconds);
    RunHooks(Phase::Input);
    RunPendingStarts();
    RunHooks(Phase::Motors);
    RunHooks(Phase::Physics);
    RunHooks(Phase::UiEvents);
    RunStep(kStepFrame, &Component::OnFrame, "per-frame");
    RunDelayedCalls();
    RunRoutines();
    RunHooks(Phase::Animation);
    RunStep(kStepLateFrame, &Component::OnLateFrame, "late");
    RunHooks(Phase::Draw);
    ProcessDestructions();
    ApplyPendingLoad();
    RunHooks(Phase::FrameEnd);
    inFrame_ = false;
}

void World::RunPendingStarts() {
    // Starts may create newcomers, which join this phase in their own batch.
    for (int guard = 0; guard < 64 && !toStart_.empty(); ++guard) {
        std::vector<Component*> batch;
        // Swapping leaves toStart_ empty to collect newcomers for the next round. After 64 rounds
        // the remainder waits for the next frame, so starts that keep spawning others can't hold
        // up this one for ever.
        batch.swap(toStart_);
        std::vector<Ref<Component>> refs;
        refs.reserve(batch.size());
        for (Component* c : batch) refs.emplace_back(c);
        std::vector<Component*> ready;
        for (auto& ref : refs) {
            Component* c = ref.Get();
            if (!c || c->life_.started || c->life_.destroyed) continue;
            if (c->IsActiveAndEnabled() && c->life_.created) {
                ready.push_back(c);
            }  // otherwise it waits for its next enabling
        }
        std::stable_sort(ready.begin(), ready.end(), [](Component* a, Component* b) {
            int oa = a->GetClass().StartOrder(), ob = b->GetClass().StartOrder();
            // Class order decides first and attach order second: order 0 with sequence 9 starts
            // before order 5 with sequence 2.
            if (oa != ob) return oa < ob;
            return a->life_.sequence < b->life_.sequence;
        });
        std::vector<Ref<Component>> readyRefs(ready.begin(), ready.end());
        for (auto& ref : readyRefs) {
            Component* c = ref.Get();
            // Asked again because an earlier start in this batch may have disabled or destroyed
            // it. A component queued twice is started by its first entry and skipped here at the
            // second.
            if (!c || c->life_.started || !c->IsActiveAndEnabled()) continue;
            c->life_.started = true;
            Invoke(c, "start", [c] { c->OnStart(); });
        }
    }
}

void World::RunStep(uint32_t flag, void (Component::*step)(), const char* name) {
    // Newcomers appended during the loop have not started, so they wait.
    for (size_t i = 0; i < live_.size(); ++i) {
        // Read by index, since a step that spawns objects appends to live_ and may move its
        // storage.
        Component* c = live_[i];
        if (c->life_.destroyed || !c->life_.started || !(c->GetClass().steps & flag)) continue;
        if (!c->IsActiveAndEnabled()) continue;
        Invoke(c, name, [c, step] { (c->*step)(); });
    }
}

// ------------------------------------------------------------ destruction

void World::ProcessDestructions() {
    // Delayed requests that are due become ordinary ones here, so the loop below handles them in
    // the same frame.
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (it->due > Time::time) {
            ++it;
            continue;
        }
        Handle h = it->target;
        it = timedDestroys_.erase(it);
        Entity* e = Entity::Resolve(h);
        // A dynamic_cast of null gives null, so a target that no longer resolves is passed over.
        if (auto* o = dynamic_cast<Object*>(e)) {
            Destroy(o);
        } else if (auto* c = dynamic_cast<Component*>(e)) {
            Destroy(c);
        }
    }
    // Destruction steps may request more destructions.
    for (int guard = 0; guard < 16 && !destroyRequests_.empty(); ++guard) {
        std::vector<Handle> batch;
        // Requests made by the steps of this batch form the next one. After 16 rounds any that
        // remain are kept for the next frame.
        batch.swap(destroyRequests_);
        for (Handle h : batch) {
            Entity* e = Entity::Resolve(h);
            if (auto* o = dynamic_cast<Object*>(e)) {
                DestroyNow(o);
            } else if (auto* c = dynamic_cast<Component*>(e)) {
                if (c->life_.destroyed) continue;
                // Read before the component is marked destroyed; it decides whether OnDisable is
                // still owed.
                bool active = c->IsActiveAndEnabled();
                c->life_.destroyed = true;
                if (active && c->life_.enableRan) Invoke(c, "disabling", [c] { c->OnDisable(); });
                if (c->life_.created) Invoke(c, "destruction", [c] { c->OnDestroy(); });
                BumpSceneStamp();
                // Retired but not freed, because live_ and toStart_ may still hold its pointer
                // until Prune drops it.
                c->Retire();
                pruneDue_ = true;
            }
        }
    }
    Prune();
}

// Runs the last steps from the top down, an object's own components before its children's.
// wasActive carries the state of the ancestors, so below an inactive object no OnDisable runs.
void World::TearDownTree(Object* object, bool wasActive) {
    bool active = wasActive && object->activeSelf();
    for (auto& c : object->components_) {
        if (c->life_.destroyed) continue;
        // Marked before the steps, so a component that was also requested for destruction on its
        // own doesn't get them twice.
        c->life_.destroyed = true;
        Component* raw = c.get();
        if (active && c->life_.enableRan) Invoke(raw, "disabling", [raw] { raw->OnDisable(); });
        if (c->life_.created) Invoke(raw, "destruction", [raw] { raw->OnDestroy(); });
    }
    for (auto& child : object->children_) TearDownTree(child.get(), active);
    // Retiring waits until the whole subtree has run its steps, so a child's OnDestroy runs before
    // its parent is retired.
    for (auto& c : object->components_) c->Retire();
    object->Retire();
    pruneDue_ = true;
}

void World::DestroyNow(Object* object) {
    // Covers an object that was already torn down, for instance together with its parent earlier
    // in the batch.
    if (object->IsRetired()) return;
    BumpSceneStamp();
    TearDownTree(object, object->activeInHierarchy());
}

void World::Prune() {
    // Drop retired components from the schedule, then free retired objects.
    // Most frames retire nothing, and the sweep visits every object.
    if (!pruneDue_) return;
    pruneDue_ = false;
    // Both lists hold raw pointers, so they must be cleared of retired components before the sweep
    // frees them.
    std::erase_if(live_, [](Component* c) { return c->IsRetired(); });
    std::erase_if(toStart_, [](Component* c) { return c->IsRetired(); });
    std::function<void(std::vector<std::unique_ptr<Object>>&)> sweep = [&](auto& list) {
        // Erasing a retired object frees its children with it, so the recursion below goes through
        // survivors alone.
        std::erase_if(list, [](const std::unique_ptr<Object>& o) { return o->IsRetired(); });
        for (auto& o : list) {
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->IsRetired(); });
            sweep(o->children_);
        }
    };
    sweep(roots_);
}

}  // namespace eng
