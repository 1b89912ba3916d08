/*
 * Runs the nail gunner as a chain of steps held in currentAction: once the inherited aiming has
 * the gun up, InAiming picks between a burst of nails and a close blow. The bottles report their
 * bursting through DestroyLoad, which replaces the running step with a stagger or with the final
 * burn and death. Timed steps reset a timer as they begin and end once it passes their clip's
 * length. loadsDestroyed tells the two bursts apart, so a revival clears it together with the
 * bottles and the burn.
 */
#include "enemies/bosses/NailMan.h"

#include "enemies/bosses/NailManLoad.h"
#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "missions/camera/CameraMoveTrigger.h"

namespace game {

COMPONENT(NailMan, GunBot) {
    FIELD(shootPatricles);
    FIELD(smokeParticles);
    FIELD(firstHitAni);
    FIELD(secondHitAni);
    FIELD(closeHitAnimation);
    FIELD(cameraMoveTrigger);
    FIELD(loadsDestroyed);
    FIELD(leftLoad);
    FIELD(rightLoad);
    FIELD(nailManMat);
    FIELD(nmSkin);
    FIELD(burnAmount);
    MESSAGE(CancelAttack);
}

// Spreads the nails wider than the 0.3 GunBot starts with. An inherited member can't go into the
// initializer list, so it is set in the body.
NailMan::NailMan() { disaccuracy = 0.5f; }

void NailMan::LegacyAwake() {
    AddClipOnLayer(firstHitAni, kFirstHitLayer);
    AddClipOnLayer(secondHitAni, kSecondHitLayer);
    AddClipOnLayer(aimAnimation, kAimLayer);
    AddClipOnLayer(shootAnimation, kShootLayer);
    AddClipOnLayer(reloadAnimation, kReloadLayer);
    AddClipOnLayer(closeHitAnimation, kCloseHitLayer);
    AddTurnClip();
    sound = GetComponent<AudioSource>();
    // Without both of them newMat stays null, which SetBurn allows for; the clips above are
    // registered by then.
    if (!nailManMat || !nmSkin) {
        Log::Warning("{}: the nail gunner needs nailManMat and nmSkin to burn", object().name);
        return;
    }
    newMat = nailManMat->Copy();
    nmSkin->SetSharedMaterial(newMat);
}

// ------------------------------------------------------------- aiming and nails

void NailMan::AimWeapon() {
    GunBot::AimWeapon();
    if (soundManager) soundManager->SearchReaction();
}

void NailMan::InAiming() {
    AimedAnimation();
    // Near enough to club, seen or not.
    if (DistanceToTarget() < kCloseAttackDistance)
        MakeCloseAttack();
    else
        ShootAtTarget(kBurstLength);
}

void NailMan::ShotEffects() {
    if (shootPatricles) shootPatricles->Play();
    PlayShotSound();
}

// The aim clip is left as it plays: the gunner keeps the gun up between nails.
void NailMan::StopAimedAnimation() {
    if (thisAnimation) thisAnimation->Blend(kTurnState, 0, kTurnFade);
}

// ------------------------------------------------------------- the close blow

void NailMan::MakeCloseAttack() {
    StopAimedAnimation();
    StopAgent();
    if (soundManager) soundManager->MeleeGuyAttack(0);
    CrossFadeTo(closeHitAnimation, kCloseHitFade);
    currentAction = ACTION(MakingCloseAttack);
    // MakingCloseAttack measures the clip against this timer; a stale reading would end the blow
    // on its first step.
    lastMoveTimer.Reset();
}

void NailMan::MakingCloseAttack() {
    RotateToTarget();
    if (lastMoveTimer.Seconds() > ClipLength(closeHitAnimation)) Follow();
}

void NailMan::CancelAttack() { BlendClip(closeHitAnimation, 0, kCloseHitFade); }

// ------------------------------------------------------------- hits and loads

void NailMan::GetHit(Ref<Object>) {
    if (Dead()) return;
    Flinch();
}

void NailMan::DestroyLoad() {
    if (soundManager) soundManager->ReactToSound();
    StopAimedAnimation();
    // The count goes up after the choice, so here it holds the bursts before this one: 0 staggers
    // the gunner, 1 sets it alight.
    if (loadsDestroyed <= 0)
        DestroyFirstLoad();
    else
        DestroySecondLoad();
    ++loadsDestroyed;
}

void NailMan::DestroyFirstLoad() {
    CrossFadeTo(firstHitAni, kLoadClipFade);
    lastActionTimer.Reset();
    StopAgent();
    currentAction = ACTION(WaitForLoadDestruction);
}

void NailMan::WaitForLoadDestruction() {
    if (lastActionTimer.Seconds() <= ClipLength(firstHitAni)) return;
    FindTarget();
    Follow();
}

void NailMan::DestroySecondLoad() {
    CrossFadeTo(secondHitAni, kLoadClipFade);
    lastActionTimer.Reset();
    StopAgent();
    currentAction = ACTION(WaitForAnimationEnd);
    if (cameraMoveTrigger) cameraMoveTrigger->ManualMove();
    StartSmoke();
}

void NailMan::StartSmoke() {
    if (smokeParticles) smokeParticles->Play();
    if (soundManager) soundManager->RageSound();
}

void NailMan::WaitForAnimationEnd() {
    float since = lastActionTimer.Seconds();
    // The burn grows by the frame time from 1 s after the burst, so it is full at about 2 s. It
    // stops with this step: a clip of 1.5 s would leave the body at about 0.5.
    if (since > kBurnDelay) SetBurn(glm::clamp(burnAmount + Time::delta, 0.0f, 1.0f));
    if (since <= ClipLength(secondHitAni)) return;
    if (mainDamageRec) mainDamageRec->Kill();
    // Leaving the step here keeps the next frame from calling Kill again.
    currentAction = ACTION(Wait);
}

void NailMan::SetBurn(float amount) {
    burnAmount = amount;
    if (newMat) newMat->SetFloat(kBurnProperty, burnAmount);
}

// ------------------------------------------------------------- revival

void NailMan::RestoreLoad(NailManLoad* load) {
    if (!load) return;
    // A bursting bottle switches its own object off, so refilling its health alone would not bring
    // it back.
    load->object().SetActive(true);
    load->Reset();
}

// Bottles, count and burn are put right before the base revival, because that one already starts
// the chase.
void NailMan::MainRevive() {
    RestoreLoad(leftLoad.Get());
    RestoreLoad(rightLoad.Get());
    loadsDestroyed = 0;
    // A gunner out of the pool starts unburnt.
    SetBurn(0);
    GunBot::MainRevive();
}

}  // namespace game
