#pragma once
// The base of every game and engine component. The world calls its steps in
// the frame order (see docs/architecture.md); a component schedules delayed
// calls and routines, and sends by-name messages.
#include "engine/core/Maths.h"
#include "engine/scene/Action.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Value.h"

#include <string>
#include <string_view>

namespace eng {

class Object;
class Collider;
class RenderTexture;
struct ClassInfo;

class Component : public Entity {
public:
    Component() = default;
    // A copy (of a template) starts its life anew: no owner, nothing run yet.
    Component(const Component& other);
    ~Component() override;

    Object* GetObject() const { return object_; }
    /// The owner object; a component always has one once it is in a scene.
    Object& object() const { return *object_; }
    const ClassInfo& GetClass() const;

    bool enabled() const { return enabled_; }
    /// Enabling runs the enabling step (and start, later) when the object is active;
    /// disabling runs the disabling step. Only the frame steps stop.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // --- Delayed calls, on scaled game time. They run even while the component is
    // disabled or its object inactive, and die with the component.
    void CallAfter(float seconds, Action action);
    /// Drops all pending delayed calls of this component.
    void CancelCalls();
    /// Drops this component's pending calls of one operation.
    void CancelCalls(const Action& action);
    bool IsCallPending() const;
    bool IsCallPending(const Action& action) const;

    // --- Routines. A routine runs at once up to its first wait.
    void StartRoutine(Routine routine);
    void StopRoutines();

    // --- Messages to this component's object.
    void SendMessage(std::string_view name, const Value& value = {}, bool required = false);

    // --- Shortcuts to the owner's lookups.
    template <class T>
    T* GetComponent() const;

    // Step flags and scheduler bookkeeping; read by the world.
    struct Lifecycle {
        bool created = false;
        bool started = false;
        bool enableRan = false;  // the enabling step ran and the disabling step has not
        bool destroyed = false;
        long long sequence = 0;  // creation sequence, for stable ordering
    };
    Lifecycle& lifecycle() { return life_; }
    const Lifecycle& lifecycle() const { return life_; }

    // The steps. Public so the world and tests can call them; game code calls
    // a creation or start step by hand only where it means to.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    /// Before a camera on this object renders.
    virtual void OnPreRender() {}
    /// Post-processing from source to destination; only called for classes that override it.
    virtual void OnRenderImage(RenderTexture* /*source*/, RenderTexture* /*destination*/) {}
    /// Immediate-mode drawing (labels).
    virtual void OnGui() {}

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    bool enabled_ = true;
    Lifecycle life_;
    mutable const ClassInfo* class_ = nullptr;
};

}  // namespace eng
