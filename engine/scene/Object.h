#pragma once
// A scene object: a name, tag and layer, a pose relative to its parent, its
// children in authored order, and its components in order. Objects belong to
// the world (scene objects) or to the template store (inert templates).
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Value.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

/// Rises whenever anything a query could see changes: a pose, a layer, an
/// activation, an enabled flag, the hierarchy. Services compare it to skip
/// their sync when nothing moved.
uint64_t SceneStamp();
void BumpSceneStamp();
/// Rises only when some object's layer changes.
uint64_t LayerStamp();

/// An object's physics layer (0..31); writing it bumps the scene stamp.
class ObjectLayer {
    static void BumpLayerStamp();

public:
    ObjectLayer(int layer = 0) : value_(layer) {}
    ObjectLayer& operator=(int layer) {
        if (layer != value_) BumpLayerStamp();
        value_ = layer;
        return *this;
    }
    ObjectLayer& operator=(const ObjectLayer& other) { return *this = other.value_; }
    operator int() const { return value_; }

private:
    int value_;
};

class Object final : public Entity {
public:
    explicit Object(std::string name = "Object");
    ~Object() override;
    Object(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    /// Physics layer 0..31; children do not inherit it.
    ObjectLayer layer = 0;

    // --- Activation
    bool activeSelf() const { return active_; }
    /// Active itself and every parent (and not a template).
    bool activeInHierarchy() const;
    void SetActive(bool active);
    /// Templates are inert: never found by name, never run.
    bool IsTemplate() const;

    // --- Hierarchy
    Object* parent() const { return parent_; }
    Object* root();
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* GetChild(int index) const;
    /// Moves this object under another (nullptr: to the scene root), keeping its
    /// world pose and scale unless told otherwise; it becomes the last child.
    void SetParent(Object* newParent, bool keepWorldPose = true);
    /// Adds a new tree as the last child (scene loading; no steps run).
    Object* AddChild(std::unique_ptr<Object> child);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Object* ancestor) const;
    /// A path of child names separated by "/", also through inactive objects;
    /// ".." steps up. Returns nullptr if any step is missing.
    Object* Find(std::string_view path) const;
    /// "/A/B/C" from the root of its world.
    std::string Path() const;

    // --- Pose (left-handed, metres, degrees)
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(Vec3 e);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEulerAngles(Vec3 e);
    void SetPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const;
    Vec3 right() const;
    Vec3 up() const;
    void SetForward(Vec3 direction);

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 InverseTransformPoint(Vec3 p) const;
    Vec3 TransformDirection(Vec3 d) const;
    Vec3 InverseTransformDirection(Vec3 d) const;
    Vec3 TransformVector(Vec3 v) const;
    Vec3 InverseTransformVector(Vec3 v) const;
    void Translate(Vec3 delta, bool worldSpace = false);
    void Rotate(Vec3 eulerDegrees, bool worldSpace = false);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 target, Vec3 worldUp = Vec3(0, 1, 0));

    /// Rises whenever this object's world pose may have changed (its own or a
    /// parent's write); services compare it to know what to sync.
    uint64_t poseStamp() const { return poseStamp_; }
    /// A service that keeps a copy of this object's pose asks to hear of its
    /// changes: while watched, the object joins the pose-change list the
    /// first time its world pose changes after each TakePoseChanges.
    void WatchPose(bool on);
    /// The watched objects whose pose changed since the last call, each once.
    static void TakePoseChanges(std::vector<Object*>& out);

    // --- Components
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* AddComponent();
    /// Adds a component by class name; nullptr for an unknown or abstract class.
    Component* AddComponent(std::string_view className);
    /// Takes a component made elsewhere (scene loading, copies).
    Component* Adopt(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Self first, then depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Self first, then each parent.
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInParent() const;

    // --- Messages: run at once on every component of this object that has an
    // operation of that name, if the object is active. A required message that
    // nobody answers logs an error.
    void SendMessage(std::string_view name, const Value& value = {}, bool required = false);
    /// The same, to this object and every active child below it.
    void BroadcastMessage(std::string_view name, const Value& value = {});

    // Internal: the world and the template store.
    World* world() const { return world_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

private:
    friend class World;
    friend class Component;

    void MarkPoseDirty();
    void UpdateWorldMatrix() const;
    void SetWorld(World* world);
    void ForEachComponentInTree(bool includeInactive, const std::function<bool(Component*)>& visit) const;
    template <class T>
    static T* FirstOf(const Object& o);

    World* world_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyRequested_ = false;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_{1};
    mutable bool worldDirty_ = true;
    uint64_t poseStamp_ = 0;
    int poseWatchers_ = 0;
    bool poseQueued_ = false;
};

}  // namespace eng

template <>
struct fmt::formatter<eng::ObjectLayer> : fmt::formatter<int> {
    template <class Context>
    auto format(eng::ObjectLayer layer, Context& context) const {
        return fmt::formatter<int>::format(static_cast<int>(layer), context);
    }
};

namespace eng {

// ---------------------------------------------------------------- templates

template <class T>
T* Object::FirstOf(const Object& o) {
    for (auto& c : o.components_) {
        if (c->lifecycle().destroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* Object::AddComponent() {
    return static_cast<T*>(Adopt(std::make_unique<T>()));
}

template <class T>
T* Object::GetComponent() const {
    return FirstOf<T>(*this);
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (c->lifecycle().destroyed) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachComponentInTree(includeInactive, [&](Component* c) {
        found = dynamic_cast<T*>(c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    ForEachComponentInTree(includeInactive, [&](Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (T* t = FirstOf<T>(*o)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInParent() const {
    std::vector<T*> out;
    for (const Object* o = this; o; o = o->parent_) {
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace eng
