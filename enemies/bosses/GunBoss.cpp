/*
 * Runs a boss fight as a chain of actions: each step sets currentAction to the next and usually
 * resets lastMoveTimer, which that next step reads to know when its clip or wait is over. The
 * fight opens with the start clip or goes straight to the chase. Shooting alternates between
 * InAiming and FireProcess until the burst is spent and Reload takes over. A hit that uses up the
 * visible health leads through Fall, FallProcess, Recover and StandUp back to the chase.
 * LegacyAwake must come first, as it sets up the clip layers, the fire rate and the health that
 * the bar is reckoned from.
 */
#include "enemies/bosses/GunBoss.h"

#include "enemies/damage/MainDamageReciever.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "level/text/GetTranslate.h"
#include "missions/camera/CameraMoveTrigger.h"

namespace game {

COMPONENT(GunBoss, GunBot) {
    FIELD(muzzleRenderer);
    FIELD(muzzleFlash);
    FIELD(fallAnimation);
    FIELD(fallLoopAnimation);
    FIELD(standUpAnimation);
    FIELD(startAnimation);
    FIELD(cameraMoveTrigger);
    FIELD(defaultHealth);
    FIELD(healthToFall);
    FIELD(timeToRecover);
    FIELD(bossImage);
    FIELD(bossNameCode);
    MESSAGE(Stop);
    MESSAGE(TurnLightOff);
}

InGameGUI* GunBoss::Gui() { return LevelControl::gameGui.get().Get(); }

void GunBoss::ShowBar(float fill) {
    if (InGameGUI* gui = Gui()) gui->UpdateBossHealth(fill);
}

void GunBoss::LegacyAwake() {
    // Aim, shot, reload, fall and start clips get layers of their own; the three fall clips share
    // one, as they follow each other.
    if (AnimationState* aim = AddClipOnLayer(aimAnimation, kAimLayer)) aim->speed = kAimSpeed;
    if (AnimationState* shoot = AddClipOnLayer(shootAnimation, kShootLayer)) shoot->speed = kShootSpeed;
    // One shot clip at double speed between two shots.
    customFireRate = ClipLength(shootAnimation) * 0.5f;
    AddClipOnLayer(reloadAnimation, kReloadLayer);
    AddClipOnLayer(fallAnimation, kFallLayer);
    AddClipOnLayer(fallLoopAnimation, kFallLayer);
    AddClipOnLayer(standUpAnimation, kFallLayer);
    AddClipOnLayer(startAnimation, kStartLayer);
    AddTurnClip();
    sound = GetComponent<AudioSource>();
    bossNameCode = GetTranslate::ByCode(bossNameCode);
    if (InGameGUI* gui = Gui())
        gui->SetBossHealthBar(bossImage, bossNameCode);
    else
        Log::Warning("{}: no in-game interface for the boss bar", object().Path());
    if (mainDamageRec) defaultHealth = mainDamageRec->defaultHealth;
}

// ------------------------------------------------------------- start

void GunBoss::makeInstantAttack(bool attackAtStart) {
    if (attackAtStart) {
        Initialize();
        Follow();
    } else {
        StartAni();
    }
}

void GunBoss::StartAni() {
    CrossFadeTo(startAnimation, 0);
    lastMoveTimer.Reset();
    currentAction = ACTION(PlayingStartAni);
}

void GunBoss::PlayingStartAni() {
    // Without a start clip the length is 0, so the boss goes idle almost at once.
    if (lastMoveTimer.Seconds() > ClipLength(startAnimation)) Idle();
}

// The boss needs no sight of its target to begin the chase.
void GunBoss::Idling() {
    FindTarget();
    Follow();
}

// ------------------------------------------------------------- shots

void GunBoss::InAiming() {
    AimedAnimation();
    // On false the action must be left alone: ShootAtTarget has either moved on to the chase or a
    // reload, or is waiting for the next shot.
    if (!ShootAtTarget(kBurstLength)) return;
    lastMoveTimer.Reset();
    currentAction = ACTION(FireProcess);
}

void GunBoss::FireProcess() {
    RotateToTarget();
    if (lastMoveTimer.Seconds() <= customFireRate) return;
    // After the third shot attackCount is 3, and 3 > 2 starts the reload; after the first and
    // second the boss aims again.
    if (attackCount > kBurstLength - 1)
        Reload();
    else
        currentAction = ACTION(InAiming);
}

void GunBoss::ShotEffects() {
    PlayShotSound();
    TurnLightOn();
}

void GunBoss::TurnLightOn() {
    // Drops the TurnLightOff still pending from the last shot, which would cut this flash short.
    CancelCalls();
    if (muzzleFlash) muzzleFlash->SetEnabled(true);
    if (muzzleRenderer) {
        Object& mesh = muzzleRenderer->object();
        Vec3 euler = mesh.localEulerAngles();
        euler.z = static_cast<float>(Random::Range(0, kFlashTurns));
        mesh.SetLocalEulerAngles(euler);
        muzzleRenderer->SetEnabled(true);
    }
    CallAfter(kFlashSeconds, ACTION(TurnLightOff));
}

void GunBoss::TurnLightOff() {
    if (muzzleFlash) muzzleFlash->SetEnabled(false);
    if (muzzleRenderer) muzzleRenderer->SetEnabled(false);
}

// ------------------------------------------------------------- hits, fall and recovery

bool GunBoss::IsDown() {
    // StandUp counts as down too, so hits don't flinch the boss or move the bar until it is back
    // on its feet.
    return currentAction == ACTION(FallProcess) || currentAction == ACTION(Recover) || currentAction == ACTION(StandUp);
}

void GunBoss::GetHit(Ref<Object>) {
    if (Dead() || IsDown()) return;
    Flinch();
    // Health above the fall line. With a default of 1000 and healthToFall of 200, health 900 gives
    // x = 100 and a half-full bar; below 801, x is under 1 and the boss falls.
    float x = (mainDamageRec ? mainDamageRec->health : 0) - (defaultHealth - healthToFall);
    ShowBar(x / healthToFall);
    HealthPartHit(x);
    if (x < 1) Fall();
}

void GunBoss::Fall() {
    StopAimedAnimation();
    attackCount = 0;
    StopAgent();
    // Hits can still cost health while the boss is down, so it lies down with full health; StandUp
    // fills it again to undo what was lost meanwhile.
    if (mainDamageRec) mainDamageRec->health = mainDamageRec->defaultHealth;
    CrossFadeTo(fallAnimation, kFallFade);
    lastMoveTimer.Reset();
    currentAction = ACTION(FallProcess);
}

void GunBoss::FallProcess() {
    if (lastMoveTimer.Seconds() <= ClipLength(fallAnimation)) return;
    FallClipPlayed();
    CrossFadeTo(fallLoopAnimation, kLyingFade);
    lastMoveTimer.Reset();
    currentAction = ACTION(Recover);
}

void GunBoss::Recover() {
    // The bar follows the time, not the health: 5 s into a 10 s recovery it shows half.
    ShowBar(lastMoveTimer.Seconds() / timeToRecover);
    if (lastMoveTimer.Seconds() <= timeToRecover) return;
    CrossFadeTo(standUpAnimation, kStandUpFade);
    lastMoveTimer.Reset();
    currentAction = ACTION(StandUp);
}

void GunBoss::StandUp() {
    if (lastMoveTimer.Seconds() <= ClipLength(standUpAnimation)) return;
    if (mainDamageRec) mainDamageRec->health = mainDamageRec->defaultHealth;
    FindTarget();
    Follow();
}

void GunBoss::Stop() {
    StopAimedAnimation();
    // Wait replaces whatever step was running, so the fight doesn't carry on after the bar is
    // hidden.
    currentAction = ACTION(Wait);
    StopAgent();
    if (InGameGUI* gui = Gui()) gui->HideBossHealthBar();
}

}  // namespace game
