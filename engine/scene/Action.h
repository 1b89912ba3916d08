#pragma once
// A current action: a no-argument operation bound to a component (or a
// class-wide function), run by its owner once a frame or after a delay.
// Two actions are equal when they name the same operation of the same owner;
// calling one dispatches to the owner's override. An action that a component
// binds to itself (in its constructor, say) follows the component when it is
// copied from a template.
//
//     currentAction = ACTION(Patroling);
//     if (currentAction == ACTION(Patroling)) ...
//     CallAfter(2, ACTION(SetToRespawn));
#include "engine/scene/Entity.h"
#include "engine/scene/Names.h"

#include <functional>
#include <string>
#include <type_traits>

namespace eng {

class Action {
public:
    Action() = default;
    // A component copied from a template (Entity::CopyScope) takes its bound
    // actions along pointing at itself; everywhere else a copy is exact.
    Action(const Action& other);
    Action& operator=(const Action&) = default;
    Action(Action&&) = default;
    Action& operator=(Action&&) = default;

    template <class C, class Owner>
    Action(Owner* owner, void (C::*operation)(), int nameId)
        : owner_(owner ? owner->GetHandle() : Handle{}), name_(nameId), bound_(true) {
        call_ = [operation](Entity* e) { (static_cast<Owner*>(e)->*operation)(); };
    }

    /// A class-wide operation with no owner.
    static Action Static(void (*function)(), int nameId);

    /// Runs the operation; an empty action or one whose owner is destroyed does nothing.
    void operator()() const;

    explicit operator bool() const { return name_ != 0; }
    /// Whether the owner still lives (always true for a class-wide action).
    bool IsAlive() const;
    bool operator==(const Action& other) const { return name_ == other.name_ && owner_ == other.owner_; }

    const std::string& Name() const { return Names::Text(name_); }
    int NameId() const { return name_; }
    Handle Owner() const { return owner_; }

private:
    Handle owner_;
    int name_ = 0;
    bool bound_ = false;  // false for class-wide actions
    std::function<void(Entity*)> call_;
    void (*static_)() = nullptr;
};

}  // namespace eng

#define KV_NAME_ID(name)                                         \
    ([]() -> int {                                               \
        static const int kvNameId = ::eng::Names::Intern(#name); \
        return kvNameId;                                         \
    }())

/// An action bound to this component's operation.
#define ACTION(operation) ::eng::Action(this, &std::remove_cvref_t<decltype(*this)>::operation, KV_NAME_ID(operation))
/// An action bound to another component's operation: ACTION_OF(bot, Idle).
#define ACTION_OF(owner, operation) \
    ::eng::Action(&*(owner), &std::remove_cvref_t<decltype(*(owner))>::operation, KV_NAME_ID(operation))
/// A class-wide operation: STATIC_ACTION(LevelControl::Foo).
#define STATIC_ACTION(function) ::eng::Action::Static(&(function), KV_NAME_ID(function))
