/*
 * Lets the pressing member play a clip while the target is activated. StartAction stores the
 * member's state machine in state_, and EndAction uses it to release the member before switching
 * the point off.
 */
#include "missions/actions/SingleActivator.h"

#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/WeaponController.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(SingleActivator, Component) {
    FIELD(targetObject);
    FIELD(actionAnimation);
    MESSAGE(StartAction);
    MESSAGE(EndAction);
}

namespace {
constexpr float kActionFade = 0.1f;  // seconds of blend into the clip
}

void SingleActivator::StartAction(Object* owner) {
    if (!owner) return;
    weaponController = owner->GetComponent<WeaponController>();
    // The weapon controller's state machine is preferred; the owner's own component serves when
    // there is no controller or its state is unset.
    state_ = weaponController && weaponController->state ? weaponController->state.Get()
                                                         : owner->GetComponent<PlayerStateMachine>();
    if (!state_) {
        Log::Warning("{}: '{}' has no state machine to act with", object().Path(), owner->name);
        return;
    }
    float length = actionAnimation ? actionAnimation->length : 0;
    state_->ExternalAction(actionAnimation, length, kActionFade, &object(), true);
    // The target is told only after a state machine was found, so a press that cannot act
    // activates nothing.
    if (targetObject)
        targetObject->SendMessage("Activate", {}, true);
    else
        Log::Warning("{}: SingleActivator has no targetObject", object().Path());
}

void SingleActivator::EndAction() {
    // EndAction may arrive with no member taken; the point is switched off even then.
    if (state_) state_->EndExternalAction(true);
    object().SetActive(false);
}

}  // namespace game
