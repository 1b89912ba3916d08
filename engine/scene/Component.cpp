/*
 * Ties a component to its object and the world. Delayed calls and routines go to World::Get() with
 * the component as the key, while messages go to the owning object. SetEnabled tells the owner's
 * own world, so without an owner in a world it changes the flag and the scene stamp alone.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace eng {

Component::Component(const Component& other) : Entity(other), enabled_(other.enabled_), class_(other.class_) {}

Component::~Component() = default;

const ClassInfo& Component::GetClass() const {
    // The lookup uses the dynamic type and is cached once it succeeds; a call from a base
    // constructor would see that base's type.
    if (!class_) class_ = Reflection::ClassOf(typeid(*this));
    static const ClassInfo unknown{};
    return class_ ? *class_ : unknown;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    BumpSceneStamp();
    if (object_ && object_->world()) object_->world()->EnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && !life_.destroyed && object_->activeInHierarchy();
}

void Component::CallAfter(float seconds, Action action) { World::Get().ScheduleCall(this, seconds, std::move(action)); }
// Name id 0 belongs to no named action, so here it stands for all of this component's calls.
void Component::CancelCalls() { World::Get().CancelCalls(this, 0); }
void Component::CancelCalls(const Action& action) { World::Get().CancelCalls(this, action.NameId()); }
bool Component::IsCallPending() const { return World::Get().IsCallPending(this, 0); }
bool Component::IsCallPending(const Action& action) const { return World::Get().IsCallPending(this, action.NameId()); }

void Component::StartRoutine(Routine routine) { World::Get().StartRoutine(this, std::move(routine)); }
void Component::StopRoutines() { World::Get().StopRoutines(this); }

void Component::SendMessage(std::string_view name, const Value& value, bool required) {
    if (object_) object_->SendMessage(name, value, required);
}

}  // namespace eng
