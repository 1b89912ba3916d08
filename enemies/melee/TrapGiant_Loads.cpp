// The giant's loads break: the first staggers it, the second ends it.
#include "enemies/damage/DamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/melee/TrapGiant.h"
#include "enemies/melee/TrapGiantLoad.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "missions/camera/CameraMoveTrigger.h"

namespace game {

void TrapGiant::DestroyLoad() {
    if (soundManager) soundManager->ReactToSound();
    // The count does not yet include this break: at 0 the giant staggers, at 1 its death begins,
    // whichever load went first.
    if (loadsDestroyed <= 0)
        DestroyFirstLoad();
    else
        DestroySecondLoad();
    ++loadsDestroyed;
}

void TrapGiant::DestroyFirstLoad() {
    CrossFadeTo(firstHitAni, kMoodFade);
    lastActionTimer.Reset();
    StopAgent();
    currentAction = ACTION(WaitForLoadDestruction);
}

void TrapGiant::WaitForLoadDestruction() {
    // The stagger leads into a roar, whose end zeroes the strike count and sets tired, so the next
    // full set of strikes ends in a rest.
    if (lastActionTimer.Seconds() > ClipLength(firstHitAni)) StartAnger();
}

void TrapGiant::DestroySecondLoad() {
    CrossFadeTo(secondHitAni, kMoodFade);
    lastActionTimer.Reset();
    StopAgent();
    // Wait has an empty body, so no step leads out of here by itself; the clip's BlowHead event
    // carries the death on.
    currentAction = ACTION(Wait);
    if (cameraMoveTrigger) cameraMoveTrigger->ManualMove();
}

void TrapGiant::BlowHead() {
    if (headDamage) headDamage->Detach(headDamage->object().position());
    ShowHead(false);
    if (soundManager) soundManager->PlayRandomPunchSound();
    if (InGameGUI* gui = LevelControl::gameGui.get().Get()) gui->ForcedBulletTime(kHeadBulletTime);
}

void TrapGiant::ShowHead(bool shown) {
    // The body's paint cuts no limbs, so the head's bone is folded away.
    if (headDamage) headDamage->object().SetLocalScale(Vec3(shown ? 1 : kLostHeadScale));
}

// ------------------------------------------------------------- the load itself

COMPONENT(TrapGiantLoad, Component) {
    FIELD(giant);
    FIELD(loadHealth);
    FIELD(totalHealth);
    FIELD(particleGO);
    FIELD(explosionGO);
    MESSAGE(GetDamage);
}

// Overwrites any value loadHealth was given in the content, so totalHealth alone sets a load's
// strength.
void TrapGiantLoad::OnStart() { loadHealth = totalHealth; }

namespace {
void Spawn(const Prefab& effect, Vec3 at) {
    if (!effect) return;
    // The effect is scheduled for removal as it is made, so callers need not keep track of it.
    Destroy(World::Get().Instantiate(*effect, at, Quat(1, 0, 0, 0)), TrapGiantLoad::kEffectLifetime);
}
}  // namespace

// With 600 health and hits of 200, the third hit leaves exactly 0 and the load stands; the fourth
// takes it to -200 and breaks it.
void TrapGiantLoad::GetDamage(DamageParams damage) {
    loadHealth -= damage.damage;
    Spawn(particleGO, damage.hitPoint);
    // A load at exactly zero still holds.
    if (loadHealth >= 0) return;
    Spawn(explosionGO, damage.hitPoint);
    object().SetActive(false);
    if (giant) giant->DestroyLoad();
}

void TrapGiantLoad::Reset() { loadHealth = totalHealth; }

}  // namespace game
