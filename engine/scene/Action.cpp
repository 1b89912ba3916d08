/*
 * Acts on the owner through its handle, resolved at each use, so a call after the owner is gone
 * does nothing.
 */
#include "engine/scene/Action.h"

namespace eng {

Action::Action(const Action& other)
    : owner_(other.bound_ ? Entity::CopyOf(other.owner_) : other.owner_),
      name_(other.name_),
      bound_(other.bound_),
      call_(other.call_),
      static_(other.static_) {}

Action Action::Static(void (*function)(), int nameId) {
    Action a;
    a.name_ = nameId;
    a.static_ = function;
    return a;
}

// An action bound to a null owner counts as dead, since the empty handle resolves to nothing.
bool Action::IsAlive() const { return !bound_ || Entity::Resolve(owner_) != nullptr; }

void Action::operator()() const {
    if (!name_) return;
    if (!bound_) {
        if (static_) static_();
        return;
    }
    if (Entity* e = Entity::Resolve(owner_)) call_(e);
}

}  // namespace eng
