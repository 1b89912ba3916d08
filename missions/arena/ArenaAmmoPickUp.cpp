/*
 * Cycles an arena pickup between hidden and available. SetToRespawn hides it and starts the timer,
 * OnFrame waits for spawnTime to pass, and GenerateAmmo rolls a kind and shows it until PickAmmo
 * starts the cycle again. checkForRespawn is true only during the hidden phase.
 */
#include "missions/arena/ArenaAmmoPickUp.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(ArenaAmmoPickUp, Component) {
    FIELD(ammoType);
    FIELD(ammoCount);
    FIELD(spawnTime);
    MESSAGE(PickAmmo);
}

namespace {

// A roll from 0 to 10: the lowest roll of each kind.
constexpr int kTopRoll = 10;
// Of the eleven rolls, 0 to 4 give pistol, 5 to 7 rifle, 8 the med pack, and 9 and 10 shotgun.
constexpr int kFirstRifleRoll = 5, kMedPackRoll = 8, kFirstShotgunRoll = 9;

/// Inclusive bounds of the amount each kind gives.
struct Amount {
    int least, most;
};
constexpr Amount kPistolAmount{10, 29}, kRifleAmount{8, 24}, kShotgunAmount{25, 54};

// The upper bound of Range is exclusive, so the added 1 lets a pistol draw reach 29.
int Draw(Amount amount) { return Random::Range(amount.least, amount.most + 1); }

}  // namespace

void ArenaAmmoPickUp::OnCreate() {
    thisRenderer = GetComponent<MeshRenderer>();
    thisCollider = GetComponent<Collider>();
    spot = object().Find(kSpotName);
    // Missing pieces are only logged; ActivateAmmo tests them one by one.
    if (!thisRenderer || !thisCollider || !spot)
        Log::Warning("{}: an arena pickup needs a renderer, a collider and a child \"{}\"", object().Path(), kSpotName);
    SetToRespawn();
}

void ArenaAmmoPickUp::SetToRespawn() {
    // Only a zero time is drawn, so a value set in the scene is kept and a nonzero draw serves
    // later respawns too.
    if (spawnTime == 0) spawnTime = Random::Range(kMinHiddenSeconds, kMaxHiddenSeconds);
    spawnTimer.Reset();
    ActivateAmmo(false);
    checkForRespawn = true;
}

void ArenaAmmoPickUp::OnFrame() {
    if (checkForRespawn && spawnTimer.Seconds() > spawnTime) GenerateAmmo();
}

void ArenaAmmoPickUp::GenerateAmmo() {
    isMedPack = false;
    checkForRespawn = false;
    GenerateRandomType();
    ActivateAmmo(true);
}

void ArenaAmmoPickUp::GenerateRandomType() {
    const int roll = Random::Range(0, kTopRoll + 1);
    if (roll < kFirstRifleRoll)
        ammoType = ammoTypes::pistol;
    else if (roll < kMedPackRoll)
        ammoType = ammoTypes::rifle;
    else if (roll == kMedPackRoll)
        isMedPack = true;  // the kind stays what it was
    else
        ammoType = ammoTypes::shotgun;
}

void ArenaAmmoPickUp::PickAmmo(Object* picker) {
    auto* weapons = picker ? picker->GetComponent<WeaponController>() : nullptr;
    if (weapons) {
        switch (ammoType) {
            // The amount is drawn at the pickup, not at the spawn, and ammoCount keeps the last
            // one given.
            case ammoTypes::pistol: weapons->AddMm42(ammoCount = Draw(kPistolAmount)); break;
            case ammoTypes::rifle: weapons->AddBullets(ammoCount = Draw(kRifleAmount)); break;
            case ammoTypes::shotgun: weapons->AddShells(ammoCount = Draw(kShotgunAmount)); break;
            default: break;  // other kinds give nothing
        }
    }
    // The pickup is used up even when the picker has no weapon controller.
    SetToRespawn();
}

// Hides the parts rather than the whole object, so that OnFrame can go on timing the respawn.
void ArenaAmmoPickUp::ActivateAmmo(bool val) {
    if (thisRenderer) thisRenderer->SetEnabled(val);
    if (thisCollider) thisCollider->SetEnabled(val);
    if (spot) spot->SetActive(val);
}

}  // namespace game
