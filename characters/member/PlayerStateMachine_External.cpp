#include "characters/ai/CharacterAI.h"
#include "characters/member/AnimationController.h"
#include "characters/member/PlayerStateMachine.h"
#include "engine/animation/Animation.h"

namespace game {

void PlayerStateMachine::ExternalAction(const ClipPtr& ani, float time, float fadeTime, Object* caller,
                                        bool hideWeapon) {
    if (lockedState) return;
    if (charAI) charAI->StopDuringAction();
    LockState();
    SetMotorControl(false);
    if (hideWeapon) ShowCurrentWeapon(false);
    Animation* animation = aniCont ? aniCont->thisAnimation.Get() : nullptr;
    if (ani && animation) {
        animation->AddClip(ani, ani->name);
        animation->CrossFade(ani->name, fadeTime);
    }
    actionAni = ani;
    externalCaller = caller;
    // A newer action must not be ended by the delayed answer of an older one.
    CancelCalls(ACTION(SendToEndAction));
    CallAfter(time, ACTION(SendToEndAction));
}

void PlayerStateMachine::SendToEndAction() {
    // The answer may end the action itself, which forgets the caller.
    Ref<Object> caller = externalCaller;
    if (caller) caller->SendMessage("EndAction");
    UnlockState();
}

}  // namespace game
