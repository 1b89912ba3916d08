// Ammunition on the shipped player: loose pickups of each kind taken by
// walking onto them, crates that open on their sixth hit, and the station
// that sets the whole team's reserves to the upgrade's level.
#include "characters/ai/CharacterAI.h"
#include "characters/weapons/ProtoWeapon.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "level/progress/UpgradeInfo.h"
#include "level/runtime/LevelControl.h"
#include "missions/arena/VantarsWaveController.h"
#include "missions/pickups/AmmoBox.h"
#include "missions/pickups/AmmoPickAction.h"
#include "missions/pickups/AmmoPickup.h"
#include "tests/missions/DoorsFixture.h"
#include "tests/missions/MissionStandIns.h"

#include <string>

using namespace eng;
using namespace game;

namespace {

// Checks how ammunition gets from pickups, crates and stations into a WeaponController. A test
// writes its scene as YAML text, loads it through LoadPlayground, fetches objects by path with At,
// and drives them by walking, by message or by direct call. Reserves are read before and after to
// show what was gained. Objects must be fetched after the load, and the station test also fills
// the static LevelControl::staticTeam so that a bot is refilled along with the player.
std::string PickupAt(const std::string& kind, int count, float z = 1.2f) {
    return R"(
- name: Pickup
  tag: Ammo
  layer: Items
  position: [0, 0, )" +
           std::to_string(z) + R"(]
  SphereCollider: {center: [0, 0.1, 0], radius: 0.15, isTrigger: true}
  AmmoPickup: {ammoType: )" +
           kind + ", ammoCount: " + std::to_string(count) + "}\n";
}

// Field order matters: the expected rows are positional, so {0, 6, 0, 0} means six shells. The
// defaulted comparison checks the four pools together, which also catches rounds paid into a wrong
// pool.
struct Pools {
    int mm42, shells, bullets, subGrenades;
    bool operator==(const Pools&) const = default;
};
Pools PoolsOf(const WeaponController& w) { return {w.mm42, w.shells, w.bullets, w.subGrenades}; }

class AmmoTest : public doors_test::DoorsTest {};

TEST_F(AmmoTest, WalkingOntoAPickupFillsItsOwnPoolOnceAndTakesIt) {
    struct Case {
        const char* kind;
        int count;
        Pools added;
    };
    // A pack adds, for each pack, 30 rifle, 24 pistol, 8 shells and 2 launcher rounds.
    const Case cases[] = {
        {"pistol", 15, {15, 0, 0, 0}},   {"shotgun", 6, {0, 6, 0, 0}},  {"rifle", 30, {0, 0, 30, 0}},
        {"subGrenade", 3, {0, 0, 0, 3}}, {"ammoPack", 2, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh scene for every row keeps an earlier row's pickup out of this one, so the object
        // pointer has to be fetched again after the load.
        LoadPlayground(PickupAt(c.kind, c.count));
        Object* pickup = At("Pickup");
        Pools before = PoolsOf(*weapons);
        // Taken means deactivated. If the walk never gets that far, the assertion ends the test
        // before the pools are compared.
        ASSERT_TRUE(WalkForwardUntil([&] { return !pickup->activeSelf(); }));
        Pools after = PoolsOf(*weapons);
        // Differences are compared, so the result does not depend on what the player holds at the
        // start.
        Pools gained{after.mm42 - before.mm42, after.shells - before.shells, after.bullets - before.bullets,
                     after.subGrenades - before.subGrenades};
        // The zeros in the pack's row are never read; this branch replaces the exact comparison.
        if (std::string(c.kind) == "ammoPack") {
            // Two packs: every pool gains an even, non-zero amount.
            for (int g : {gained.mm42, gained.shells, gained.bullets, gained.subGrenades}) {
                EXPECT_GT(g, 0);
                EXPECT_EQ(g % 2, 0);
            }
        } else {
            EXPECT_EQ(gained, c.added);
        }
        // The player still stands where the pickup was, so these frames give a second payment the
        // chance to happen.
        Frames(10, kFrame);
        EXPECT_EQ(PoolsOf(*weapons), after) << "a taken pickup gives nothing more";
    }
}

TEST_F(AmmoTest, APickupOfNoKnownKindGivesNothingAndStays) {
    // A z of 5 instead of the default 1.2 keeps the pickup away from the player, so the direct
    // PickAmmo call is the only attempt to take it.
    LoadPlayground(PickupAt("pistol", 15, 5));
    auto* pickup = At("Pickup")->GetComponent<AmmoPickup>();
    // The scene loads with a valid kind and the field is overwritten afterwards. With this value
    // PickAmmo must neither add rounds nor deactivate the object.
    pickup->ammoType = static_cast<ammoTypes>(9);
    Pools before = PoolsOf(*weapons);
    pickup->PickAmmo(Player());
    EXPECT_EQ(PoolsOf(*weapons), before);
    EXPECT_TRUE(pickup->object().activeSelf());
}

TEST_F(AmmoTest, ACrateOpensOnItsSixthHitWhateverTheDamageAndShowsWhatItHolds) {
    // Written before the scene loads because the crate refers to it by path. A bare named object
    // is enough: the test only finds it by name and reads its height.
    WriteResource("Prefabs/Test/Spark.yaml", "name: Spark\n");
    LoadPlayground(R"(
- name: Crate
  position: [0, 0, 4]
  BoxCollider: {center: [0, 0.4, 0], size: [0.8, 0.8, 0.8]}
  AmmoBox: {sparks: Prefabs/Test/Spark, toSpawn: /Crate/Inside, objLight: /Crate/Light, showObjectLight: true}
  children:
    - name: DamRec
      BoxCollider: {center: [0, 0.4, 0], size: [0.9, 0.9, 0.9], isTrigger: true}
      AmmoBoxPart: {}
    - name: Body
      Animation: {clips: [Clips/Crate/Hit, Clips/Crate/Open], playAutomatically: false}
      children: [{name: Lid, position: [0, 0.8, 0]}]
    - {name: Light}
    - {name: Inside}
)");
    auto* crate = At("Crate")->GetComponent<AmmoBox>();
    // Hits are sent to the child that carries AmmoBoxPart while the count is read on the crate's
    // AmmoBox, so the forwarding from part to box is tested too.
    Object* part = At("Crate/DamRec");
    EXPECT_FALSE(At("Crate/Inside")->activeSelf());
    EXPECT_TRUE(At("Crate/Light")->activeSelf());
    // Each message counts as one hit: these damages add up to 506, yet damageDone is 5 afterwards.
    // Even the hit with zero damage counts.
    for (float damage : {1.0f, 500.0f, 0.0f, 2.0f, 3.0f})
        part->SendMessage("GetDamage", Value::Record(DamageParams({}, {}, 0, damage)), true);
    EXPECT_FALSE(crate->opened);
    EXPECT_EQ(crate->damageDone, 5);
    EXPECT_NEAR(world().Find("Spark")->position().y, 0.5f, 1e-4f) << "sparks rise half a metre above the crate";

    part->SendMessage("GetDamage", Value::Record(DamageParams({}, {}, 0, 1)), true);
    EXPECT_TRUE(crate->opened);
    EXPECT_TRUE(At("Crate/Inside")->activeSelf());
    EXPECT_FALSE(At("Crate/Light")->activeSelf());
    // With both colliders off, the open crate neither blocks movement nor reports contacts.
    EXPECT_FALSE(crate->thisCollider->enabled());
    EXPECT_FALSE(crate->triggerCollider->enabled());
    Seconds(1.1f);  // every spark is gone
    EXPECT_LT(At("Crate/Body/Lid")->localEulerAngles().x, 360 - 60) << "the lid lies open";

    // This goes straight to the box instead of through the part, so the box itself has to refuse
    // the hit.
    crate->GetDamage(DamageParams({}, {}, 0, 1));
    EXPECT_EQ(crate->damageDone, 6) << "an open crate counts no more hits";
    EXPECT_EQ(world().Find("Spark"), nullptr) << "and makes no sparks";
}

TEST_F(AmmoTest, TheStationSetsEveryMembersReservesToTheUpgradeLevelThenRecharges) {
    LoadPlayground(R"(
- name: Bot
  template: Prefabs/Characters/Member
  position: [4, 0, 0]
- name: Station
  AmmoPickAction: {uniAction: /Station/Point, activateMissionTrigger: /Counter}
  children: [{name: Point}]
- name: Counter
  CountingLink: {}
- name: Arena
  VantarsWaveController: {}
)");
    auto* arena = At("Arena")->GetComponent<VantarsWaveController>();
    arena->CancelCalls();  // no waves here: only its refill is used
    Object* bot = At("Bot");
    auto* botWeapons = bot->GetComponent<WeaponController>();
    botWeapons->SpecialStart();
    // The bot gets its knife in slot 0 and a pistol in slot 1, so there is a better weapon to
    // change to when the refill comes.
    botWeapons->AddSpecial(botWeapons->melee.Get(), 0);
    botWeapons->AddSpecial(world().Instantiate(*Prefab::Load("Prefabs/Weapons/RivetPistol")), 1);
    ASSERT_FALSE(bot->GetComponent<PlayerStateMachine>()->controlledByPlayer);
    // Both members go into the shared team list because the loop below expects the refill on each
    // of them.
    LevelControl::staticTeam = std::vector<Ref<Object>>{Player(), bot};
    const TeamAmmo level = UpgradeInfo::GetTeamAmmo();
    // mm42 is later set to 0 and must return to this level, which proves a refill only if the
    // level is above zero.
    ASSERT_GT(level.pistolAmmo, 0);
    weapons->mm42 = level.pistolAmmo + 500;  // above the level: lost
    weapons->shells = 0;                     // below: topped up
    botWeapons->bullets = level.smgAmmo + 7;
    // A second gun carried but not in hand: only the gun in hand is reloaded.
    weapons->AddSpecial(world().Instantiate(*Prefab::Load("Prefabs/Weapons/ScrapSmg")), 2);
    weapons->SelectWeapon(1);
    ProtoWeapon* inHand = weapons->weapons[1]->GetComponent<ProtoWeapon>();
    ProtoWeapon* carried = weapons->weapons[2]->GetComponent<ProtoWeapon>();
    // Both magazines start empty, so a round found in one afterwards must come from the refill.
    inHand->bulletsInMag = carried->bulletsInMag = 0;
    auto* station = At("Station")->GetComponent<AmmoPickAction>();
    Seconds(1);  // a bot changes guns only once its last action has settled
    botWeapons->SelectWeapon(0);
    ASSERT_EQ(botWeapons->currentWeapon, 0) << "the knife in hand before the refill";

    station->object().SendMessage("MakeAction", {}, true);
    EXPECT_EQ(At("Counter")->GetComponent<CountingLink>()->calls, 1);
    for (WeaponController* w : {weapons, botWeapons}) {
        EXPECT_EQ(w->mm42, level.pistolAmmo);
        EXPECT_EQ(w->shells, level.shotgunAmmo);
        EXPECT_EQ(w->bullets, level.smgAmmo);
        EXPECT_EQ(w->subGrenades, level.launcherAmmo);
    }
    EXPECT_EQ(botWeapons->currentWeapon, bot->GetComponent<CharacterAI>()->bestWeapon) << "the bot takes its best gun";
    EXPECT_GT(inHand->bulletsInMag, 0);
    EXPECT_EQ(carried->bulletsInMag, 0);
    EXPECT_FALSE(At("Station/Point")->activeSelf());

    // The new time applies although the station has already been used: 1.5 s is short of 2 s, and
    // 1.5 + 0.6 = 2.1 s is past it.
    station->respawnTime = 2;
    Seconds(1.5f);
    EXPECT_FALSE(At("Station/Point")->activeSelf());
    Seconds(0.6f);
    EXPECT_TRUE(At("Station/Point")->activeSelf()) << "recharged";

    // The arena's wave end gives the station's refill.
    inHand->bulletsInMag = carried->bulletsInMag = 0;
    weapons->mm42 = 0;
    arena->RestoreAmmo();
    EXPECT_EQ(weapons->mm42, level.pistolAmmo);
    EXPECT_GT(inHand->bulletsInMag, 0);
    EXPECT_EQ(carried->bulletsInMag, 0);

    station->MakeAction();
    // Restore does not wait for respawnTime: no frame runs between the two calls, yet the point is
    // back and the timer is off.
    station->Restore();  // an arena wave ends
    EXPECT_TRUE(At("Station/Point")->activeSelf());
    EXPECT_FALSE(station->checkTimer);
}

}  // namespace
