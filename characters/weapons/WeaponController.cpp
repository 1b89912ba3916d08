/*
 * Keeps a member's weapons in numbered slots, the ammunition pools they draw on, and the way from
 * the aim control to a shot. SpecialStart or ForceStart must run first: they size the slot list
 * and find the hand. The ways of adding a weapon end in SelectWeapon, which holsters the other
 * guns and runs Setup on the chosen one; that Setup points aimAction at AimWeapon. AimWeapon then
 * fires the gun itself or leaves it to TriggerModeTest, which fires through the state machine once
 * a target is in view. When an ammunition pool grows, the gun in hand works out its reserve again.
 */
#include "characters/weapons/WeaponController.h"

#include "characters/ai/CharacterAI.h"
#include "characters/member/AnimationController.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/Grenade.h"
#include "characters/weapons/ProtoWeapon.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "level/common/Noise.h"
#include "level/gui/InGameGUI.h"
#include "level/text/GetTranslate.h"

#include <string>

namespace game {

COMPONENT(WeaponController, Component) {
    FIELD(totalSlots);
    FIELD(mm42);
    FIELD(melee);
    FIELD(overallDamage);
    FIELD(itemsLayer);
    FIELD(backHolders);
    FIELD(maxGrenades);
    FIELD(grenades);
    FIELD(sameHit);
    FIELD(ignoreLayer);
    FIELD(healthpackRestoreTime);
    FIELD(allowSearching);
    FIELD(ammoPickSound);
    MESSAGE(EndThrowGrenade);
}

namespace {

constexpr const char* kPistolHolderPath = "metarig/Hips/RightUpLeg/PistolHolder";
constexpr const char* kDefaultPistolHolderPath = "metarig/Hips/LeftUpLeg/DefaultPistolHolder";
constexpr const char* kHandPath = "metarig/Hips/Spine/Spine1/Spine2/RightShoulder/RightArm/RightForeArm/RightHand/Bone";
constexpr const char* kSecondRigPistolHolderPath = "metarig/hips/thigh_R/PistolHolder";
constexpr const char* kSecondRigHandPath = "metarig/hips/spine/chest/shoulder_R/upper_arm_R/forearm_R/hand_R/Bone";
constexpr const char* kGrenadePrefab = "Prefabs/Weapons/Grenade";

constexpr float kPickUpLogSeconds = 2;
constexpr int kAmmoPackRifle = 50;
constexpr int kAmmoPackPistol = 25;
constexpr int kAmmoPackShells = 16;
constexpr int kAmmoPackLauncher = 3;

constexpr float kJustReloadedSeconds = 1.5f;
constexpr float kTriggerAimFade = 0.2f;
constexpr float kManualAimFade = 0.1f;
constexpr float kTriggerSweepRadius = 0.2f;
constexpr float kTriggerSweepRange = 100;
constexpr int kEnemyLayer = 11;
constexpr float kAttackGapSeconds = 0.8f;
constexpr Color kTargetCrossColour{1, 0, 0, 1};

constexpr float kStepCheckSeconds = 1;

ProtoWeapon* WeaponOf(Object* o) { return o ? o->GetComponent<ProtoWeapon>() : nullptr; }

}  // namespace

WeaponController::WeaponController() {
    action = ACTION(Return);
    aimAction = ACTION(Return);
}

bool WeaponController::IsControlled() const { return state && state->controlledByPlayer; }

void WeaponController::OnCreate() {
    sound = GetComponent<AudioSource>();
    charAI = GetComponent<CharacterAI>();
    healthPackTimer.Reset();
}

void WeaponController::OnFrame() {
    if (state && !state->aimed && allowSearching) Search();
    if (stepTimer.Seconds() > kStepCheckSeconds) StepLoud();
    if (updateHp) UpdateHealthpack();
}

// ---------------------------------------------------------------- slots

namespace {
void ResetSlots(WeaponController& c) {
    c.state = c.GetComponent<PlayerStateMachine>();
    c.motionInput = c.state && c.state->global ? c.state->global->GetComponent<MotorMotionInput>() : nullptr;
    c.weapons.assign(static_cast<size_t>(std::max(c.totalSlots, 0)), Ref<Object>{});
    // Two slots are not counted as free places: four slots give 2. AddSpecial likewise charges
    // only slots above kDefaultSlot.
    c.emptySlots = static_cast<int>(c.weapons.size()) - 2;
}
}  // namespace

void WeaponController::SpecialStart() {
    ResetSlots(*this);
    Object& self = object();
    pistolHolder = self.Find(kPistolHolderPath);
    defaultPistolHolder = self.Find(kDefaultPistolHolderPath);
    handTransform = self.Find(kHandPath);
    if (!handTransform) Log::Error("{}: no hand bone at \"{}\"", self.Path(), kHandPath);
    grenadeTransform = handTransform ? handTransform->Find("Grenade") : nullptr;
    if (grenadeTransform) grenadeTransform->SetActive(false);
    grenade = Prefab::Load(kGrenadePrefab);
    // The field lists layers to skip; flipped, it is the mask of layers the sweep in
    // TriggerModeTest may hit: 4 becomes every bit but the third. A second run would flip it back,
    // so SpecialStart may run only once per member.
    ignoreLayer = ~ignoreLayer;
    reactionTimer.Reset();
    lastAttackTimer.Reset();
    stepTimer.Reset();
}

void WeaponController::ForceStart() {
    ResetSlots(*this);
    pistolHolder = object().Find(kSecondRigPistolHolderPath);
    handTransform = object().Find(kSecondRigHandPath);
}

void WeaponController::AddSpecial(Object* special, int slot) {
    if (!special || slot < 0 || slot >= static_cast<int>(weapons.size())) return;
    special->SetParent(handTransform.Get());
    if (ProtoWeapon* weapon = WeaponOf(special)) {
        // Setup reads the hand, the HUD and the pool through this link, so it has to be set first.
        weapon->weaponController = this;
        weapon->Setup();
    }
    // A gun put into a free carried slot takes one of the free places.
    if (slot > kDefaultSlot && !weapons[slot]) emptySlots--;
    // Filled only after the test above, which needs the slot's old content.
    weapons[slot] = special;
    SelectWeapon(slot);
}

int WeaponController::TakeIntoFreeSlot(Object* wep) {
    wep->tag = "Null";
    wep->SetParent(handTransform.Get());
    int slot = -1;
    // Takes the lowest free slot from kDefaultSlot up. With none free the result is -1, which
    // SelectWeapon ignores, though the weapon is already parented to the hand; callers need a free
    // place beforehand.
    for (int i = kDefaultSlot; i < static_cast<int>(weapons.size()); ++i) {
        if (!weapons[i]) {
            slot = i;
            break;
        }
    }
    if (slot >= 0) weapons[slot] = wep;
    if (ProtoWeapon* weapon = WeaponOf(wep)) weapon->weaponController = this;
    return slot;
}

void WeaponController::LoadWeapon(Object* wep) {
    if (!wep) return;
    int slot = TakeIntoFreeSlot(wep);
    wep->SendMessage("PrepareToLoad", Value(&object()));
    SelectWeapon(slot);
    wep->SendMessage("RecalculateBullets");
    emptySlots--;
}

void WeaponController::AddWeapon() {
    if (!hittedObject) return;
    SelectWeapon(TakeIntoFreeSlot(hittedObject.Get()));
    emptySlots--;
}

void WeaponController::SetBoughtWeapon(Object* wep, int slot) {
    if (!wep || slot < 0 || slot >= static_cast<int>(weapons.size())) return;
    wep->tag = "Null";
    wep->SetParent(handTransform.Get());
    if (Object* old = weapons[slot].Get()) {
        // Disable comes first: a gun destroyed in mid-reload would otherwise leave the member
        // locked in the reload.
        old->SendMessage("Disable");
        World::Get().Destroy(old);
    } else {
        emptySlots--;
    }
    weapons[slot] = wep;
    if (ProtoWeapon* weapon = WeaponOf(wep)) weapon->weaponController = this;
    wep->SendMessage("PrepareToLoad", Value(&object()));
    SelectWeapon(slot);
    wep->SendMessage("RecalculateBullets");
}

void WeaponController::SelectWeapon(int slot) {
    int count = static_cast<int>(weapons.size());
    // A bad or empty slot changes nothing, so the weapon in hand stays there.
    if (slot < 0 || slot >= count || !weapons[slot]) return;
    for (int i = 0; i < count; ++i) {
        Object* weapon = weapons[i].Get();
        if (!weapon) continue;
        if (i != slot) {
            // Goes to all the other filled slots, not just the one in hand: choosing 2 out of 1 to
            // 3 disables 1, sets up 2, then disables 3. Disable must therefore bear being
            // repeated.
            weapon->SendMessage("Disable");
            continue;
        }
        if (i != kKnifeSlot) weapon->SetActive(true);
        currentWeaponScript = WeaponOf(weapon);
        if (currentWeaponScript) {
            currentWeaponScript->Setup();
            if (charAI) charAI->attackDistance = currentWeaponScript->maxDistance;
        }
        currentWeapon = slot;
    }
}

void WeaponController::SwitchWeapon() {
    auto holds = [this](int i) { return i < static_cast<int>(weapons.size()) && weapons[i]; };
    // Goes round default, 2, 3 and back to default; an empty slot 3 is skipped, so 2 returns to
    // default. Any other slot in hand also leads to default. The lambda checks the index because
    // totalSlots may be under 4.
    if (currentWeapon == 2)
        SelectWeapon(holds(3) ? 3 : kDefaultSlot);
    else if (currentWeapon == kDefaultSlot)
        SelectWeapon(2);
    else
        SelectWeapon(kDefaultSlot);
}

bool WeaponController::CheckForDuplicates(Object* sample) {
    if (!sample) return false;
    for (int i = kDefaultSlot; i < static_cast<int>(weapons.size()) && i <= 3; ++i)
        if (weapons[i] && weapons[i]->name == sample->name) return true;
    return false;
}

Object* WeaponController::GetFreeBackholder() {
    // A holder is free when it has no children: ProtoWeapon::Disable hangs the gun under it and
    // Setup moves the gun to the hand, which frees the holder again with no list to keep.
    for (auto& holder : backHolders)
        if (holder && holder->childCount() == 0) return holder.Get();
    return nullptr;
}

// ---------------------------------------------------------------- pools

void WeaponController::LogPickUp(const std::string& text) {
    if (IsControlled() && state->inGameGui) state->inGameGui->LogMessage(text, kPickUpLogSeconds, false);
}

void WeaponController::AddToPool(int& pool, int number, const char* word) {
    if (sound && ammoPickSound) sound->PlayOneShot(ammoPickSound);
    // The pool must grow before UpdateTotalBullets reads it. The gun in hand may draw on another
    // pool; its reserve then comes out unchanged.
    pool += number;
    LogPickUp(GetTranslate::ByCode("PICKEDUP") + " " + std::to_string(number) + " " + GetTranslate::ByCode(word));
    if (currentWeaponScript) currentWeaponScript->UpdateTotalBullets();
}

void WeaponController::AddMm42(int number) { AddToPool(mm42, number, "PISTOLBULLETS"); }
void WeaponController::AddShells(int number) { AddToPool(shells, number, "SHELLS"); }
void WeaponController::AddBullets(int number) { AddToPool(bullets, number, "BULLETS"); }
void WeaponController::AddSubGrenades(int number) { AddToPool(subGrenades, number, "SUBGRENADES"); }

void WeaponController::AddGrenade() {
    if (sound && ammoPickSound) sound->PlayOneShot(ammoPickSound);
    grenades++;  // the pick-up search applies maxGrenades, not this
    LogPickUp(GetTranslate::ByCode("GRENADEPICK"));
    if (IsControlled() && state->inGameGui) state->inGameGui->SetGrenadeGui(grenades);
}

void WeaponController::AddAmmoPack(int mult) {
    if (sound && ammoPickSound) sound->PlayOneShot(ammoPickSound);
    // Added directly and not by AddToPool, which would play the sound and write a message four
    // times. With mult 2: 100 bullets, 50 mm42, 32 shells, 6 subGrenades.
    bullets += kAmmoPackRifle * mult;
    mm42 += kAmmoPackPistol * mult;
    shells += kAmmoPackShells * mult;
    subGrenades += kAmmoPackLauncher * mult;
    LogPickUp(GetTranslate::ByCode("PICKEDAMMOPACK"));
    if (currentWeaponScript) currentWeaponScript->UpdateTotalBullets();
}

// ---------------------------------------------------------------- aim and fire

void WeaponController::Fire() {
    if (state && state->aimed && currentWeaponScript) currentWeaponScript->Fire();
}

void WeaponController::BotFire(Vec3 dir) {
    if (state && state->aimed && currentWeaponScript) currentWeaponScript->BotFire(dir);
}

void WeaponController::SetCrossColour(Color colour) {
    if (IsControlled() && state->inGameGui && state->inGameGui->crossGui) state->inGameGui->crossGui->color = colour;
}

void WeaponController::AimWeapon() {
    if (!state) return;
    AnimationController* animation = state->aniCont.Get();
    auto blendAim = [animation](float fade) {
        if (animation && animation->thisAnimation && animation->aimAnimation)
            animation->thisAnimation->Blend(animation->aimAnimation->name, 1, fade);
    };
    // Three cases: without trigger only the aim pose blends in and the cross turns white; with
    // trigger and triggerIsOn TriggerModeTest decides; with trigger alone the gun fires directly.
    if (state->triggerIsOn || !trigger) {
        blendAim(kTriggerAimFade);
        if (!trigger) return SetCrossColour(Color::White());
        return TriggerModeTest();
    }
    // Trigger mode off with the aim control held: fires at the weapon's own rate.
    blendAim(kManualAimFade);
    // May be called far more often than the gun can fire: at 60 calls a second and a fireRate of
    // 0.33 about one in 20 shoots, as ReadyToShoot refuses the rest.
    Fire();
}

// A crate or a lock is solid level geometry with its hit volume inside or on
// it: the line to the volume's centre meets the thing's own body first, which
// hides nothing.
bool WeaponController::IsOwnBody(const Object& blocker, const Object& target) {
    // True for the target itself or a parent above it; a child or sibling of the target still
    // counts as a wall.
    return &blocker == &target || target.IsChildOf(&blocker);
}

void WeaponController::TriggerModeTest() {
    Object* holder = MotorMotionInput::cameraHolder.get().Get();
    if (!holder) return;
    Vec3 from = holder->position();
    Vec3 ahead = holder->forward();
    auto hits = Physics::CapsuleCastAll(from, from + ahead, kTriggerSweepRadius, ahead, kTriggerSweepRange,
                                        static_cast<uint32_t>(ignoreLayer));
    bool found = false;
    for (const RaycastHit& hit : hits) {
        Object& target = hit.collider->object();
        Object* targetRoot = target.root();
        bool isTarget = target.layer == kEnemyLayer && targetRoot->tag != object().tag && targetRoot->tag != "Swat";
        if (!isTarget) {
            SetCrossColour(Color::White());
            continue;
        }
        RaycastHit wall;
        // wall is filled only when the line meets something, so the second test must stay behind
        // the first. A hidden target is passed over and the next hit tried.
        if (Physics::Linecast(from, hit.collider->bounds().Center(), wall, Layers::kLevelMask) &&
            !IsOwnBody(wall.collider->object(), target)) {
            Log::Info("target behind {}", wall.collider->object().name);
            continue;
        }
        found = true;
        break;
    }
    if (!found) return;
    SetCrossColour(kTargetCrossColour);
    // More than 0.8 s without a shot counts as a new engagement, and the reaction time starts
    // afresh. lastAttackTimer is reset too, or this would hold on every call and the reaction time
    // would never run out. For the same reason kTriggerReactionSeconds must stay below
    // kAttackGapSeconds.
    if (lastAttackTimer.Seconds() > kAttackGapSeconds) {
        reactionTimer.Reset();
        lastAttackTimer.Reset();
    }
    if (reactionTimer.Seconds() <= kTriggerReactionSeconds) return;
    state->FireState();
    lastAttackTimer.Reset();
}

// ProtoWeapon::Setup calls this, so drawing a gun ends the melee setting.
void WeaponController::SetAimToShooting() { aimAction = ACTION(AimWeapon); }
void WeaponController::SetAimToMelee() { aimAction = ACTION(Return); }
void WeaponController::Return() {}

// MakeNoise takes the two floats in the opposite order; a swap would still compile.
void WeaponController::LoudSphere(float range, float panicEffect) { MakeNoise(object(), panicEffect, range); }

// With lastReloadTime at 20 s this holds until just before 21.5 s.
bool WeaponController::JustReloaded() { return Time::time - lastReloadTime < kJustReloadedSeconds; }

}  // namespace game
