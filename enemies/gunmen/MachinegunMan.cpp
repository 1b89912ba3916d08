/*
 * Replaces the gunman's aim and fire with one long timed spray. AimWeapon halts the agent, starts
 * clip and timer and hands the frames to Shooting, which turns, fires inside a time window and
 * goes over to StartPursuit once the clip has run out. The same timer, lastMoveTimer, is restarted
 * for turns and hit reactions.
 */
#include "enemies/gunmen/MachinegunMan.h"

#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "enemies/gunmen/UbotWeapon.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(MachinegunMan, Ubot) { FIELD(toPlayerRotationTime); }

void MachinegunMan::AimWeapon() {
    StopAgent();
    if (soundManager) soundManager->RageSound();
    if (aniManager && aniManager->thisAnimation) aniManager->thisAnimation->CrossFade("Shoot", kSprayFade);
    lastMoveTimer.Reset();
    currentAction = ACTION(Shooting);
    toPlayerRotateSpeed = kSprayTurnSpeed;
}

void MachinegunMan::Shooting() {
    float t = lastMoveTimer.Seconds();
    RotateToTarget();
    if (t > kSprayFrom && t < kSprayUntil) WeaponFire();
    // Without an animation manager the length counts as 0, so the spray ends as soon as any time
    // has passed.
    if (t > (aniManager ? aniManager->StateLength("Shoot") : 0)) StartPursuit();
}

void MachinegunMan::WeaponFire() {
    if (!weaponScript) return;
    // The gun model's +x is its barrel.
    if (weaponScript->CanShoot() && weapon) weaponScript->Fire(weapon->right());
    // Refilled whether or not a shot was fired, so the next CanShoot finds 99 rounds.
    weaponScript->bulletsLeft = kEndlessMagazine;
}

void MachinegunMan::StartPursuit() {
    if (instantAttackMode) TargetNearestMember();
    if (aniManager && aniManager->thisAnimation) aniManager->thisAnimation->Blend("HearSound", 0, 0);
    spawnTimer.Reset();
    enemyIsWaitingAtPlace = false;
    // The agent must be on before Navigate, which ignores a disabled one.
    EnableAgent(true);
    Disaim();
    currentAction = ACTION(Pursuiting);
    SetAgentSpeed(runSpeed);
    Navigate(destinationPosition);
}

void MachinegunMan::Disaim() {
    SetAgentSpeed(runSpeed);
    if (aniManager) aniManager->currentAnimation = ACTION_OF(aniManager, Free);
    ResumeAgent();
    if (gotCloseAttack) CancelAttack();
}

void MachinegunMan::TurnToTarget(Ref<Object> newTarget) {
    EnableAgent(false);
    lastMoveTimer.Reset();
    targetObject = newTarget;
    currentAction = ACTION(TurningToTarget);
}

void MachinegunMan::GetHit(Ref<Object> shooter) {
    if (!mainDamageRec || mainDamageRec->dead) return;
    mute = true;
    // Both tests must pass: with a threshold of 10 and a chance of 25, damage 12 and a draw of 24
    // are critical, while damage 10 or a draw of 25 is not.
    bool critical = mainDamageRec->lastDamage > criticalHitTsreshold && Random::Range(0, 100) < criticalHitChance;
    if (reaction == Reactions::Badass) {
        if (currentAction == ACTION(Patroling) || currentAction == ACTION(Idling)) TurnToTarget(shooter);
    } else {
        // Disaim resumes the agent, so StopAgent has to follow it.
        Disaim();
        lastMoveTimer.Reset();
        currentAction = ACTION(GettingHit);
        StopAgent();
        targetObject = shooter;
    }
    // A spray is not broken off by the critical clip.
    PlayHitReaction(critical && currentAction != ACTION(Shooting));
}

}  // namespace game
