#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <optional>
#include <vector>

namespace eng {
class AudioSource;
class Collider;
}  // namespace eng

namespace game {

class CharacterAI;
class Grenade;
class MotorMotionInput;
class PlayerStateMachine;
class ProtoWeapon;

/// The pools an ammunition pick-up can fill.
KV_ENUM(ammoTypes, pistol, shotgun, rifle, subGrenade, ammoPack);

/// A team member's weapons: four slots (0 knife, 1 default weapon, 2 and 3
/// carried guns), the ammunition pools the guns draw from (a pool counts the
/// rounds in the magazine too), hand grenades, the health pack and the noise
/// the member makes.
class WeaponController : public Component {
public:
    static constexpr int kKnifeSlot = 0;
    static constexpr int kDefaultSlot = 1;
    static constexpr int kLiveEnemyRootMask = 8192;  // layer 13
    /// Trigger mode fires once a target has been under the cross this long, seconds.
    static constexpr float kTriggerReactionSeconds = 0.2f;

    Ref<PlayerStateMachine> state;
    Ref<MotorMotionInput> motionInput;
    /// The slots; an empty slot holds nothing.
    std::vector<Ref<Object>> weapons;
    int totalSlots = 4;
    /// Free places among slots 2 and 3.
    int emptySlots = 2;
    Ref<Object> melee;
    int currentWeapon = 0;
    float overallDamage = 1;
    int itemsLayer = 10;
    Ref<Object> handTransform;
    Ref<Object> grenadeTransform;
    Prefab grenade;
    /// The last grenade thrown.
    Ref<Grenade> grenadeScript;
    Ref<Object> hittedObject;
    /// What the action button runs.
    Action action;
    /// AimWeapon while a gun is in hand, Return while the knife is.
    Action aimAction;
    std::vector<Ref<Object>> backHolders;
    Ref<Object> pistolHolder;
    Ref<Object> defaultPistolHolder;
    Ref<ProtoWeapon> currentWeaponScript;
    Ref<CharacterAI> charAI;
    int shells = 0;
    int mm42 = 0;
    int bullets = 0;
    int subGrenades = 0;
    int maxGrenades = 2;
    int grenades = 0;
    bool actionButtonIsActive = false;
    bool sameHit = false;
    Ref<Component> searchActionDescription;
    /// The aim control is held with a gun; written by the input.
    bool trigger = false;
    /// Mask of the trigger-mode sweep; complemented at start (every layer but 8).
    int ignoreLayer = 256;
    Timer reactionTimer;
    Timer lastAttackTimer;
    Ref<Object> enemy;
    int meleeId = 0;
    Timer stepTimer;
    Ref<AudioSource> sound;
    float healthPackAmount = 1;  // charge, 0 to 1
    Timer healthPackTimer;
    float healthpackRestoreTime = 60;  // seconds
    bool updateHp = false;
    bool allowSearching = true;
    AudioClipPtr ammoPickSound;
    std::vector<Collider*> colliders;
    Ref<Component> lastProtoEn;
    bool stabWasUnsuccessful = false;
    float lastReloadTime = -10;

    WeaponController();

    void OnCreate() override;
    void OnFrame() override;

    // ---- slots
    virtual void SpecialStart();
    virtual void ForceStart();
    virtual void AddSpecial(Object* special, int slot);
    virtual void LoadWeapon(Object* wep);
    virtual void AddWeapon();
    virtual void SetBoughtWeapon(Object* wep, int slot);
    virtual void SelectWeapon(int slot);
    virtual void SwitchWeapon();
    virtual bool CheckForDuplicates(Object* sample);
    virtual Object* GetFreeBackholder();

    // ---- item search and the action button
    /// Finds the nearest item at the feet: takes ammunition and grenades,
    /// arms the button for guns and action points.
    virtual void Search();
    /// Sends "StartAction" with the member's root to the action point found.
    virtual void UseAction();
    /// Swaps the gun in hand for the one found on the ground.
    virtual void ReplaceWeapon();
    /// Stops the search with the button fixed on one object.
    virtual void LockSearchAt(Object* settedTransform);
    virtual void UnlockSearch();

    // ---- pools
    virtual void AddMm42(int number);
    virtual void AddShells(int number);
    virtual void AddBullets(int number);
    virtual void AddSubGrenades(int number);
    virtual void AddGrenade();
    virtual void AddAmmoPack(int mult);

    // ---- aim and fire
    virtual void Fire();
    virtual void BotFire(Vec3 dir);
    virtual void AimWeapon();
    virtual void SetAimToShooting();
    virtual void SetAimToMelee();
    virtual void Return();
    virtual void LoudSphere(float range, float panicEffect);
    virtual bool JustReloaded();

    // ---- knife, grenade, health pack, footsteps
    virtual bool FoundEnemyToStab();
    virtual void StabEnemy();
    virtual void AimGrenade();
    virtual void ThrowGrenade();
    virtual void EndThrowGrenade();
    virtual void UseHealthPack();
    virtual void UpdateHealthpack();
    virtual void StepLoud();

    bool IsControlled() const;

private:
    /// Puts a gun into the first free slot from slot 1 on; -1 when none was free.
    int TakeIntoFreeSlot(Object* wep);
    void AddToPool(int& pool, int number, const char* word);
    void LogPickUp(const std::string& text);
    void TriggerModeTest();
    /// Whether a blocker on the line to a target is the target's own solid body.
    static bool IsOwnBody(const Object& blocker, const Object& target);
    /// The push a throw gives the grenade; none for a bot without a target.
    std::optional<Vec3> ThrowImpulse() const;
    void SetCrossColour(Color colour);
    void ShowMessage(const std::string& text);
    void HideMessage();
    /// The button armed by a gun on the ground: take, swap or nothing.
    void OfferWeapon(Object* gun);
};

}  // namespace game
