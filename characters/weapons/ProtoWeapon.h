#pragma once
#include "characters/weapons/Recoil.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Maths.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"
#include "level/common/Game.h"

#include <memory>
#include <vector>

namespace eng {
struct RaycastHit;
class Animation;
class Collider;
class Light;
class Renderer;
}  // namespace eng

namespace game {

class WeaponController;

/// A weapon's kind of ammunition.
KV_ENUM(bulletTypes, melee, infinite, pistol, bolts, shotgun, rifle, subGrenades);

/// A team weapon: in a slot of a member's WeaponController, holstered, or lying
/// in the level with ammunition to hand out. Holds the statistics and the
/// magazine, fires the player's shot along the camera and the team AI's shot
/// from the body. Kinds replace the holster, the pool and some shots.
class ProtoWeapon : public Component {
public:
    static constexpr int kShotLayers = (1 << 9) | (1 << 11) | (1 << 12);  // Level, Enemy, DeadEnemy
    static constexpr int kPickUpRounds = 8;

    Ref<WeaponController> weaponController;
    /// The orbit camera's holder: origin and frame of the player's shots.
    Ref<Object> playerCam;
    Ref<Object> weaponHolder;
    float damage = 35;
    float fireRate = 0.33f;  // least seconds between shots
    int magazineSize = 12;
    /// Largest sideways offset of a shot per unit of forward travel.
    float disaccuracy = 0.01f;
    float pushForce = 10;
    float maxDistance = 70;  // metres
    int loudRadius = 2;      // metres
    std::shared_ptr<Sprite> weaponIcon;
    bool isShotgun = false;
    bool shootThrough = false;
    bulletTypes bulletType = bulletTypes::pistol;
    bool allowForBotUse = true;
    int shootLayerMask = 0;
    Ref<Object> weaponSpot;
    ClipPtr holdAnimation;
    ClipPtr aimAnimation;
    ClipPtr shootAnimation;
    /// Its length is the reload time.
    ClipPtr reloadAnimation;
    Ref<Object> mesh;
    Ref<Animation> meshAni;
    float lastShotTime = -10;
    float lastRealodTime = -10;
    bool reloading = false;
    /// "Flash" and its light, lit for a moment after each shot.
    Ref<Object> fleshLight;
    Ref<Light> flash;
    Ref<Object> muzzle;
    /// The muzzle-flash model on "Muzzle".
    Ref<Renderer> muzzleRenderer;
    Ref<Object> ammoIcon;
    AudioClipPtr weaponSound;
    AudioClipPtr weaponReloadSound;
    int id = 0;
    game::Recoil recoil;
    int bulletsToAdd = 0;
    int bulletsInMag = 0;
    /// Reserve on the HUD: the pool minus the magazine.
    int totalBulletsOfType = 0;
    int bulletsToPickUp = kPickUpRounds;

    void OnCreate() override;
    void OnFrame() override;

    virtual void Setup();
    virtual void Disable();
    virtual void Fire();
    virtual void FireNearest();
    virtual void FireThrough();
    virtual void BotFire(Vec3 dir);
    virtual void CheckBullets();
    virtual void Reload();
    virtual void CheckReloading();
    virtual void LoadBullets();
    virtual void UpdateBulletGui();
    virtual void UpdateTotalBullets();
    virtual void PickAmmo(Object* picker);
    virtual void PrepareToLoad();
    virtual void TurnLightOn();
    virtual void TurnLightOff();
    virtual void Renew();
    virtual void Recoil();
    virtual void HideInPocket();
    virtual int GetAmmoCount();
    virtual void SetAmmoCount(int newVal);
    virtual void AddAmmoCount(int count);

protected:
    /// The shot direction from playerCam's frame with a random spread.
    Vec3 SpreadDirection() const;
    /// True when the shot may go: a round in the magazine (else asks for a
    /// reload) and the fire interval passed.
    bool ReadyToShoot();
    /// The noise, the sound, one round off magazine and pool, the HUD, the
    /// carrier's shot clip and, unless told otherwise, the flash.
    void AfterShot(float panic, bool flash = true);
    /// The nearest hit of a shot ray on shootLayerMask, passing through the
    /// carrier's own bones: a ray from the camera's pivot crosses the
    /// member's shoulders and arms, which must not stop its own shots.
    bool ShotRay(Vec3 from, Vec3 direction, RaycastHit& hit) const;
    /// Every hit of a shot ray but the carrier's own, in the physics' order.
    std::vector<RaycastHit> ShotRayAll(Vec3 from, Vec3 direction) const;
    /// Hands the hit to whatever answers "GetDamage" on the hit object.
    void DamageAt(Collider* collider, Vec3 point, Object* shooter);
    bool OwnerIsControlled() const;
    float ReloadClipSeconds() const;
    /// Ends a running reload once that long has passed since it began: the
    /// member is freed and the magazine loaded from the pool.
    void EndReloadAfter(float reloadSeconds);
};

}  // namespace game
