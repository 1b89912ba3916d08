/*
 * Fires seven rays for one shot, spread around the aim, and deals damage for each that hits. Fire
 * first draws the pattern into directions, then checks that the gun may shoot, then casts one ray
 * per stored direction; a single AfterShot and Recoil follow for the whole salvo. Subclasses take
 * part through HideWeaponSpot, which OnCreate calls before it looks up the other children.
 */
#include "characters/weapons/PelletGun.h"

#include "characters/weapons/WeaponController.h"
#include "engine/core/Random.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(PelletGun, ProtoWeapon) {
    FIELD(shootRadius);
    FIELD(radius);
    FIELD(reloadingTimeFix);
}

void PelletGun::OnCreate() {
    HideWeaponSpot();
    directions.fill(Vec3(0));
    ammoIcon = object().Find("AmmoIcon");
    fleshLight = object().Find("Flash");
    flash = fleshLight ? fleshLight->GetComponent<Light>() : nullptr;
    muzzle = object().Find("Muzzle");
    muzzleRenderer = muzzle ? muzzle->GetComponent<Renderer>() : nullptr;
    shootLayerMask = kShotLayers;
    isShotgun = true;
}

void PelletGun::DrawPattern() {
    // This is the forward length of the six outer pellets, so a larger radius means a tighter
    // cone: a sideways offset of 1 leaves the axis by about 5.7 degrees at 10 and by about 11.3
    // degrees at 5.
    auto r = static_cast<float>(radius);
    // A disaccuracy close to 1 holds these offsets at the outer edge of the pattern; a lower one
    // lets pellets fall nearer the axis.
    auto side = [this] { return Random::Range(disaccuracy, 1.0f); };
    float u1 = side(), u2 = side(), x3 = side(), x4 = side(), x5 = side(), x6 = side();
    const std::array<Vec3, kPellets> local{
        Vec3(Random::Range(-kCentreSpread, kCentreSpread), Random::Range(-kCentreSpread, kCentreSpread), 1),
        Vec3(0, u1, r),
        Vec3(0, -u2, r),
        Vec3(x3, kCornerRise, r),
        Vec3(x4, -kCornerRise, r),
        Vec3(-x5, kCornerRise, r),
        Vec3(-x6, -kCornerRise, r),
    };
    // The pattern is built with z as forward and turned into world space here. Without a camera
    // the gun's own axes stand in, though Fire then stops before casting anything.
    for (int i = 0; i < kPellets; ++i)
        directions[i] = playerCam ? playerCam->TransformDirection(local[i]) : object().TransformDirection(local[i]);
}

void PelletGun::Fire() {
    // Works with the radius left by the previous call, or the field's starting value on the first.
    // With a shootRadius of 10 the one drawn below for the next pull lies between 7 and 13.
    DrawPattern();
    // The next pull's pattern is drawn even when this one is refused.
    radius = Random::Range(shootRadius - 3, shootRadius + 3);
    if (!ReadyToShoot() || !playerCam) return;
    for (const Vec3& direction : directions) FirePellet(direction);
    AfterShot(kPelletPanic);
    Recoil();
}

void PelletGun::FirePellet(Vec3 direction) {
    // Each pellet's hit goes to whatever answers "GetDamage" on the part it
    // struck, seven times over when all seven strike one part.
    RaycastHit hit;
    // Needs playerCam, which Fire has checked before the first pellet. The ray starts at the
    // camera and not at the muzzle, and a pellet that meets nothing has no effect here.
    if (ShotRay(playerCam->position(), direction, hit)) DamageAt(hit.collider, hit.point, playerCam.Get());
}

void PelletGun::HideInPocket() { weaponHolder = weaponController ? weaponController->GetFreeBackholder() : nullptr; }

int PelletGun::GetAmmoCount() { return weaponController ? weaponController->shells : 0; }

void PelletGun::SetAmmoCount(int newVal) {
    if (weaponController) weaponController->shells = newVal;
}

void PelletGun::AddAmmoCount(int count) {
    if (weaponController) weaponController->AddShells(count);
}

}  // namespace game
