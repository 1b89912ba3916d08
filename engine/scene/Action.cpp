#include "engine/scene/Action.h"

namespace eng {

Action Action::Static(void (*function)(), int nameId) {
    Action a;
    a.name_ = nameId;
    a.static_ = function;
    return a;
}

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
