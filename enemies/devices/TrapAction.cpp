/*
 * Works a trap that goes off once, on the first member or enemy part to enter its trigger.
 * OnTriggerEnter sorts the contact and hands it to Catch or Strike, which both call Spring first
 * to shut the trigger and then send the damage. A caught member is remembered until EndAction
 * releases it.
 */
#include "enemies/devices/TrapAction.h"

#include "characters/member/PlayerStateMachine.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "level/common/DamageParams.h"

namespace game {

COMPONENT(TrapAction, Component) {
    FIELD(playerTrappedAni);
    FIELD(trapAudio);
    FIELD(damage);
    MESSAGE(EndAction);
}

void TrapAction::OnStart() {
    thisCollider = GetComponent<Collider>();
    Object* parent = object().parent();
    if (!parent) {
        Log::Error("{}: a trap's trigger must sit under the trap", object().Path());
        return;
    }
    // The plate and the animation are optional: without them the trap only logs a warning and
    // still does damage.
    if (Object* part = parent->Find(kPartName)) enemyPartCollider = part->GetComponent<Collider>();
    if (Object* animated = parent->Find(kAnimatedName)) thisAni = animated->GetComponent<Animation>();
    if (!enemyPartCollider) Log::Warning("{}: the trap has no \"{}\" collider", parent->Path(), kPartName);
    if (!thisAni) Log::Warning("{}: the trap has no \"{}\" animation", parent->Path(), kAnimatedName);
}

void TrapAction::Spring() {
    // Nothing in this class enables the colliders again, so a sprung trap stays sprung.
    if (thisCollider) thisCollider->SetEnabled(false);
    if (enemyPartCollider) enemyPartCollider->SetEnabled(false);
    if (thisAni) thisAni->Play();
    if (trapAudio) trapAudio->Play();
}

void TrapAction::OnTriggerEnter(Collider* other) {
    // A sprung trap has its trigger off, but contacts of this step may still arrive.
    if (!other || (thisCollider && !thisCollider->enabled())) return;
    Object& entered = other->object();
    // The trap's own shootable plate lies inside the trigger. Only the trap's
    // own parts are left out: the bodies in its sector share its topmost object.
    Object* trapObject = object().parent();
    if (trapObject && entered.IsChildOf(trapObject)) return;
    Object* root = entered.root();
    // A member is known by the layer of its topmost object, whichever collider touched the trap.
    // An enemy is known by the touched part itself, and a dead body sets the trap off too.
    if (root && root->layer == Layers::kMember) {
        Catch(*root);
    } else if (entered.layer == Layers::kEnemy || entered.layer == Layers::kDeadEnemy) {
        Strike(entered);
    }
}

void TrapAction::Catch(Object& memberRoot) {
    Spring();
    // Kept for EndAction, which has no other way to know whom to release.
    caughtMember = &memberRoot;
    if (auto* state = memberRoot.GetComponent<PlayerStateMachine>()) {
        // The hold lasts as long as the clip; without a clip it is zero.
        float hold = playerTrappedAni ? playerTrappedAni->length : 0;
        state->ExternalActionForced(playerTrappedAni, hold, kCatchFade, &object(), true);
        state->PlaceRelativeExternal(&object(), true, false);
    }
    // Sent even if the member has no PlayerStateMachine, so the bite does not depend on the hold.
    DamageParams bite(&object(), memberRoot.position(), kPush, damage);
    memberRoot.SendMessage("GetDamage", Value::Record(bite), true);
}

void TrapAction::Strike(Object& part) {
    Spring();
    // Enemies take the fixed kEnemyDamage; the damage field applies to members only. A
    // DamageReciever on the part then scales it by its own factor.
    DamageParams blow(&object(), part.position(), kPush, kEnemyDamage);
    part.SendMessage("GetDamage", Value::Record(blow), true);
}

void TrapAction::EndAction() {
    Object* member = caughtMember.Get();
    // With nobody caught, or after an earlier release, the call does nothing.
    if (!member) return;
    if (auto* state = member->GetComponent<PlayerStateMachine>()) {
        state->EndExternalAction(true);  // true shows the weapon again
        state->StopExternalPositionChange();
    }
    if (auto* animation = member->GetComponentInChildren<Animation>(); animation && playerTrappedAni)
        animation->Blend(playerTrappedAni->name, 0, kReleaseFade);
    caughtMember = Ref<Object>();
}

}  // namespace game
