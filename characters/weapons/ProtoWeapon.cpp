/*
 * Takes a gun from holster to hand, fires it, reloads it and keeps its round count in step with
 * its carrier's pool. Setup attaches the gun to the hand, looks up its parts and loads it; Disable
 * hangs it back. A shot passes ReadyToShoot, casts its ray, sends the damage and ends in
 * AfterShot, which pays for the round. Reload only starts a clock, which OnFrame polls until
 * LoadBullets refills the magazine. The pool lives in the WeaponController and still counts the
 * rounds in the magazine, so the reserve is the pool minus the magazine.
 */
#include "characters/weapons/ProtoWeapon.h"

#include "characters/member/AnimationController.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/member/TeamMember.h"
#include "characters/weapons/WeaponController.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "level/common/DamageParams.h"
#include "level/gui/InGameGUI.h"

#include <algorithm>

namespace game {

RECORD(Recoil) {
    FIELD(force);
    FIELD(time);
    FIELD(returnNormalized);
    FIELD(shakePart);
}

COMPONENT(ProtoWeapon, Component) {
    FIELD(damage);
    FIELD(fireRate);
    FIELD(magazineSize);
    FIELD(disaccuracy);
    FIELD(pushForce);
    FIELD(maxDistance);
    FIELD(loudRadius);
    FIELD(weaponIcon);
    FIELD(isShotgun);
    FIELD(shootThrough);
    FIELD(bulletType);
    FIELD(allowForBotUse);
    FIELD(holdAnimation);
    FIELD(aimAnimation);
    FIELD(shootAnimation);
    FIELD(reloadAnimation);
    FIELD(weaponSound);
    FIELD(weaponReloadSound);
    FIELD(id);
    FIELD(recoil);
    FIELD(bulletsToPickUp);
    MESSAGE(CheckBullets);
    MESSAGE(Reload);
    MESSAGE(PickAmmo);
    MESSAGE(PrepareToLoad);
    MESSAGE(Disable);
}

namespace {

const Vec3 kHandGripEuler{0, 90, 90};
constexpr float kPlayerShotPanic = 2;
constexpr float kReloadVolume = 0.5f;
constexpr float kReloadCrossFade = 0.2f;
constexpr float kFlashSeconds = 0.05f;
constexpr float kBotEyeHeight = 1.6f;
constexpr float kBotMuzzleReach = 1;

void SetActiveIf(const Ref<Object>& o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

void ProtoWeapon::OnCreate() {
    weaponSpot = object().Find("WeaponSpot");
    SetActiveIf(weaponSpot, false);
    ammoIcon = object().Find("AmmoIcon");
    shootLayerMask = kShotLayers;
}

void ProtoWeapon::OnFrame() {
    if (reloading) CheckReloading();
}

bool ProtoWeapon::OwnerIsControlled() const { return weaponController && weaponController->IsControlled(); }

namespace {
InGameGUI* GuiOf(const Ref<WeaponController>& owner) {
    return owner && owner->state ? owner->state->inGameGui.Get() : nullptr;
}
AnimationController* CarrierOf(const Ref<WeaponController>& owner) {
    return owner && owner->state ? owner->state->aniCont.Get() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- hand and holster

void ProtoWeapon::Setup() {
    // weaponController must be set before Setup runs: hand, HUD, carrier animations and pool are
    // reached through it. SelectWeapon calls Setup on each selection, even of the gun already in
    // hand, so the steps have to bear repeating.
    SetActiveIf(weaponSpot, false);
    mesh = object().Find("Mesh");
    meshAni = mesh ? mesh->GetComponent<Animation>() : nullptr;
    if (OwnerIsControlled())
        if (InGameGUI* gui = GuiOf(weaponController)) gui->SetNewWeaponIcon(weaponIcon);
    HideInPocket();
    if (weaponController && weaponController->handTransform) {
        object().SetParent(weaponController->handTransform.Get(), false);
        object().SetLocalPosition(Vec3(0));
        object().SetLocalRotation(math::Euler(kHandGripEuler));
    }
    playerCam = MotorMotionInput::cameraHolder.get();
    if (weaponController) weaponController->SetAimToShooting();
    if (AnimationController* carrier = CarrierOf(weaponController))
        carrier->ReplaceAnimations(holdAnimation, aimAnimation, shootAnimation, reloadAnimation);
    fleshLight = object().Find("Flash");
    flash = fleshLight ? fleshLight->GetComponent<Light>() : nullptr;
    muzzle = object().Find("Muzzle");
    muzzleRenderer = muzzle ? muzzle->GetComponent<Renderer>() : nullptr;
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(false);
    // Drawing the gun fills the magazine at once, without reload time, as far as the pool reaches.
    LoadBullets();
    UpdateBulletGui();
    PrepareToLoad();
}

void ProtoWeapon::Disable() {
    // Put away mid-reload (a bot's weapon change after a switch of control),
    // the gun would never finish the reload out of the hand, and the member
    // would stay locked with a gun that no longer fires. The reload is
    // dropped; the magazine keeps what it had.
    if (reloading) {
        reloading = false;
        if (weaponController && weaponController->state) weaponController->state->EndReloading();
    }
    // Chooses weaponHolder afresh, so it must come before the test below; a kind that finds no
    // room can leave it null.
    HideInPocket();
    // With every holder taken the gun stays where it is.
    if (!weaponHolder) return;
    object().SetParent(weaponHolder.Get(), false);
    object().SetLocalPosition(Vec3(0));
    object().SetLocalRotation(math::kIdentityRotation);
}

void ProtoWeapon::HideInPocket() { weaponHolder = weaponController ? weaponController->pistolHolder : nullptr; }

// ---------------------------------------------------------------- shots

Vec3 ProtoWeapon::SpreadDirection() const {
    // The offsets are per unit of forward travel, since local z is 1: with 0.01 a shot 70 m out
    // strays up to 0.7 m sideways and as much up or down. The two draws are independent, so the
    // pattern is a square, not a circle.
    float sideways = Random::Range(-disaccuracy, disaccuracy);
    float upward = Random::Range(-disaccuracy, disaccuracy);
    Vec3 local(sideways, upward, 1);
    return playerCam ? playerCam->TransformDirection(local) : object().TransformDirection(local);
}

bool ProtoWeapon::ReadyToShoot() {
    if (bulletsInMag <= 0) {
        if (weaponController && weaponController->state) weaponController->state->TryToReload();
        return false;
    }
    // lastShotTime starts at -10, so the first shot passes even at time 0: 10 is more than 0.33.
    return Time::time - lastShotTime > fireRate;
}

std::vector<RaycastHit> ProtoWeapon::ShotRayAll(Vec3 from, Vec3 direction) const {
    std::vector<RaycastHit> hits =
        Physics::RaycastAll(from, direction, maxDistance, static_cast<uint32_t>(shootLayerMask));
    // The carrier's own bones and its teammates' share the dead bodies' layer;
    // the shot goes on through them to whatever stands behind.
    std::erase_if(hits, [](const RaycastHit& h) { return TeamMember::Owns(*h.collider); });
    return hits;
}

bool ProtoWeapon::ShotRay(Vec3 from, Vec3 direction, RaycastHit& hit) const {
    std::vector<RaycastHit> hits = ShotRayAll(from, direction);
    auto nearest = std::min_element(hits.begin(), hits.end(),
                                    [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // On a miss hit is left untouched; callers may read it only after a true result.
    if (nearest == hits.end()) return false;
    hit = *nearest;
    return true;
}

void ProtoWeapon::DamageAt(Collider* collider, Vec3 point, Object* shooter) {
    // Damage 35 with overallDamage 1.5 deals 52.5; without a carrier the factor is 1.
    float dealt = damage * (weaponController ? weaponController->overallDamage : 1.0f);
    DamageParams hit(shooter, point, pushForce, dealt);
    collider->object().SendMessage("GetDamage", Value::Record(hit));
}

void ProtoWeapon::AfterShot(float panic, bool flash) {
    if (weaponController) weaponController->LoudSphere(static_cast<float>(loudRadius), panic);
    lastShotTime = static_cast<float>(Time::time);
    if (weaponController && weaponController->sound && weaponSound) weaponController->sound->PlayOneShot(weaponSound);
    // The magazine drops before the reserve is worked out from the pool. Magazine 12 and pool 40
    // become 11 and 39, and the reserve stays 28; a pool that ignores the write gives 40 - 11 =
    // 29.
    bulletsInMag--;
    SetAmmoCount(GetAmmoCount() - 1);
    // The same reserve as before for a pool that lost the round too; a pool
    // that takes no writes shows its reserve growing as the magazine empties.
    totalBulletsOfType = GetAmmoCount() - bulletsInMag;
    UpdateBulletGui();
    if (AnimationController* carrier = CarrierOf(weaponController)) carrier->AnimateFire();
    if (flash) TurnLightOn();
}

void ProtoWeapon::Fire() {
    if (shootThrough)
        FireThrough();
    else
        FireNearest();
}

void ProtoWeapon::FireNearest() {
    Vec3 direction = SpreadDirection();
    // ReadyToShoot comes first because it also asks for the reload: with the tests swapped, an
    // empty gun without a camera would not ask.
    if (!ReadyToShoot() || !playerCam) return;
    RaycastHit hit;
    // The camera holder, not the member, is named as the shooter. A miss still costs a round,
    // since AfterShot runs either way.
    if (ShotRay(playerCam->position(), direction, hit)) DamageAt(hit.collider, hit.point, playerCam.Get());
    AfterShot(kPlayerShotPanic);
    Recoil();
}

void ProtoWeapon::FireThrough() {
    Vec3 direction = SpreadDirection();
    if (!ReadyToShoot() || !playerCam) return;
    for (const RaycastHit& hit : ShotRayAll(playerCam->position(), direction))
        DamageAt(hit.collider, hit.point, playerCam.Get());
    AfterShot(kPlayerShotPanic);
    Recoil();
    // AfterShot has already taken the round, so the shot that empties the magazine asks for the
    // reload here; FireNearest leaves that to the next pull.
    if (bulletsInMag <= 0 && weaponController && weaponController->state) weaponController->state->TryToReload();
}

void ProtoWeapon::BotFire(Vec3 dir) {
    dir += Vec3(Random::Range(-disaccuracy, disaccuracy), Random::Range(-disaccuracy, disaccuracy), 0);
    if (!ReadyToShoot() || !weaponController) return;
    Object& owner = weaponController->object();
    // A carrier at the origin facing along z shoots from (0, 1.6, 1). This shot takes the nearest
    // hit only, even with shootThrough set, and does not kick the camera.
    Vec3 from = owner.position() + Vec3(0, kBotEyeHeight, 0) + owner.forward() * kBotMuzzleReach;
    RaycastHit hit;
    if (ShotRay(from, dir, hit)) DamageAt(hit.collider, hit.point, &owner);
    AfterShot(kPlayerShotPanic);
}

void ProtoWeapon::Recoil() {
    if (weaponController && weaponController->motionInput)
        weaponController->motionInput->ShakeCamera(recoil.force, recoil.time, recoil.returnNormalized,
                                                   recoil.shakePart);
}

// ---------------------------------------------------------------- magazine and reload

void ProtoWeapon::CheckBullets() {
    if (totalBulletsOfType > 0 && bulletsInMag < magazineSize && weaponController && weaponController->state)
        weaponController->state->ReloadState();
}

void ProtoWeapon::Reload() {
    // A second request must not restart the clock, or repeated requests would keep putting off the
    // end of the reload.
    if (reloading) return;
    if (weaponController && weaponController->sound && weaponReloadSound)
        weaponController->sound->PlayOneShot(weaponReloadSound, kReloadVolume);
    if (meshAni) {
        meshAni->Rewind("Reload");
        meshAni->CrossFade("Reload", kReloadCrossFade);
    }
    lastRealodTime = static_cast<float>(Time::time);
    reloading = true;
}

// Without a clip the reload takes 0 seconds and ends on the first frame later than its start.
float ProtoWeapon::ReloadClipSeconds() const { return reloadAnimation ? reloadAnimation->length : 0.0f; }

void ProtoWeapon::CheckReloading() { EndReloadAfter(ReloadClipSeconds()); }

void ProtoWeapon::EndReloadAfter(float reloadSeconds) {
    // Polled each frame: a 2 s reload begun at 50 ends on the first frame past 52. Until then the
    // magazine keeps its old count.
    if (Time::time - lastRealodTime <= reloadSeconds) return;
    if (weaponController && weaponController->state) weaponController->state->EndReloading();
    reloading = false;
    LoadBullets();
}

void ProtoWeapon::LoadBullets() {
    int pool = GetAmmoCount();
    // The pool is not reduced, only divided: with a magazine of 12, pool 40 gives 12 loaded and 28
    // in reserve, pool 5 gives 5 and 0. Rounds left in the magazine are not lost, as the pool
    // still counts them. The inner max keeps the upper bound from falling below 0, where
    // std::clamp is undefined.
    bulletsToAdd = std::clamp(magazineSize, 0, std::max(pool, 0));
    bulletsInMag = bulletsToAdd;
    totalBulletsOfType = pool - bulletsToAdd;
    UpdateBulletGui();
}

void ProtoWeapon::UpdateBulletGui() {
    if (!OwnerIsControlled()) return;
    if (InGameGUI* gui = GuiOf(weaponController)) gui->SetWeaponBulletText(bulletsInMag, totalBulletsOfType);
}

void ProtoWeapon::UpdateTotalBullets() {
    totalBulletsOfType = GetAmmoCount() - bulletsInMag;
    UpdateBulletGui();
}

// ---------------------------------------------------------------- on the ground

void ProtoWeapon::PickAmmo(Object* picker) {
    if (bulletsToPickUp <= 0 || !picker) return;
    auto* taker = picker->GetComponent<WeaponController>();
    if (!taker) return;
    // Must precede AddAmmoCount, which finds the pool through weaponController.
    weaponController = taker;
    AddAmmoCount(bulletsToPickUp);
    // Zeroed so that the same gun cannot hand out its rounds twice before Renew.
    bulletsToPickUp = 0;
    SetActiveIf(ammoIcon, false);
    SetActiveIf(weaponSpot, true);
}

void ProtoWeapon::PrepareToLoad() {
    bulletsToPickUp = 0;
    SetActiveIf(ammoIcon, false);
    SetActiveIf(weaponSpot, false);
}

void ProtoWeapon::Renew() {
    SetActiveIf(ammoIcon, true);
    bulletsToPickUp = kPickUpRounds;
}

// ---------------------------------------------------------------- muzzle flash

void ProtoWeapon::TurnLightOn() {
    // Drops a switch-off still waiting from the shot before; with shots less than 0.05 s apart it
    // would cut the new flash short.
    CancelCalls();
    if (flash) flash->SetEnabled(true);
    if (muzzle) {
        Vec3 e = muzzle->localEulerAngles();
        muzzle->SetLocalEulerAngles(Vec3(e.x, e.y, static_cast<float>(Random::Range(0, 360))));
    }
    if (muzzleRenderer) muzzleRenderer->SetEnabled(true);
    CallAfter(kFlashSeconds, ACTION(TurnLightOff));
}

void ProtoWeapon::TurnLightOff() {
    if (flash) flash->SetEnabled(false);
    if (muzzleRenderer) muzzleRenderer->SetEnabled(false);
}

// ---------------------------------------------------------------- the pool

int ProtoWeapon::GetAmmoCount() { return weaponController ? weaponController->mm42 : 0; }

// Replaces the count without sound or message, as spending a round needs. A kind with another pool
// must override this together with GetAmmoCount, or AfterShot would read one pool and write the
// other.
void ProtoWeapon::SetAmmoCount(int newVal) {
    if (weaponController) weaponController->mm42 = newVal;
}

void ProtoWeapon::AddAmmoCount(int count) {
    if (weaponController) weaponController->AddMm42(count);
}

}  // namespace game
