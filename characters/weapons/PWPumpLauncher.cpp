/*
 * Launches a physical round for the player's shot and keeps its ammunition in the controller's
 * subGrenades. Fire reaches AfterShot and Recoil only once a round is in the world, so a pull
 * refused for readiness, a missing camera or missing template parts triggers neither.
 */
#include "characters/weapons/PWPumpLauncher.h"

#include "characters/weapons/WeaponController.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(PWPumpLauncher, ProtoWeapon) {
    FIELD(grenade);
    FIELD(starter);
}

namespace {
constexpr float kLauncherPanic = 2;
}

void PWPumpLauncher::Fire() {
    if (!ReadyToShoot() || !playerCam) return;
    if (!grenade || !starter) {
        Log::Error("{}: the launcher needs its round template and a starter", object().Path());
        return;
    }
    Object* round = World::Get().Instantiate(*grenade, starter->position(), starter->rotation());
    // Set at launch, before it is known whether the round will hit anything. One that bursts 2 s
    // after the shot is gone at 7 s, long before this cap.
    World::Get().Destroy(round, kRoundLifeCapSeconds);
    // The round appears at the starter but is pushed along the camera's view, so it heads where
    // the player looks. Being an impulse, the push gives a speed of 4 divided by the body's mass.
    if (auto* body = round->GetComponent<Rigidbody>())
        body->AddForce(playerCam->forward() * kLaunchImpulse, ForceMode::Impulse);
    AfterShot(kLauncherPanic, false);
    Recoil();
}

void PWPumpLauncher::HideInPocket() {
    weaponHolder = weaponController ? weaponController->GetFreeBackholder() : nullptr;
}

int PWPumpLauncher::GetAmmoCount() { return weaponController ? weaponController->subGrenades : 0; }

void PWPumpLauncher::SetAmmoCount(int newVal) {
    if (weaponController) weaponController->subGrenades = newVal;
}

void PWPumpLauncher::AddAmmoCount(int count) {
    if (weaponController) weaponController->AddSubGrenades(count);
}

int PWPumpLauncher::GetMaximumBullets() { return kMaximumBullets; }

}  // namespace game
