// The machine gunner's spray and the shield bearer's shield on their shipped
// templates in the baked room, against a stand-in member that stands still.
#include "enemies/gunmen/MachinegunMan.h"
#include "enemies/gunmen/Shield.h"
#include "enemies/gunmen/ShieldMan.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "tests/enemies/GunmanFixture.h"

using namespace eng;
using namespace game;
using enemies_test::GunmanTest;
using enemies_test::Target;

namespace {

class HeavyGunmen : public GunmanTest {
protected:
    void SetUp() override {
        GunmanTest::SetUp();
        LoadRoom();
    }
    // Looks at the world's root objects alone and takes inactive ones too; a child with that name
    // is not counted.
    int Count(const std::string& name) {
        int n = 0;
        for (auto& o : world().roots())
            if (o->name == name) ++n;
        return n;
    }
};

TEST_F(HeavyGunmen, TheMachineGunnerSpraysAlongItsBarrelFromTheSecondToTheEleventhSecond) {
    // Spawn returns the base type, so the cast gives null when the template carries another kind
    // of gunman.
    auto* bot = dynamic_cast<MachinegunMan*>(Spawn({0, 0, -3}, "Level0", 0, "MachinegunMan"));
    ASSERT_NE(bot, nullptr);
    Target* member = MakeTarget({0, 0, 4});
    ASSERT_TRUE(RunUntilAction(*bot, "Shooting", 50));
    EXPECT_FLOAT_EQ(bot->toPlayerRotateSpeed, MachinegunMan::kSprayTurnSpeed);
    UbotWeapon& gun = *bot->weaponScript;
    float clip = bot->aniManager->StateLength("Shoot");
    // The clip has to outlast the spray. Were it shorter, the last shot would mark the end of the
    // clip and not kSprayUntil.
    ASSERT_GT(clip, MachinegunMan::kSprayUntil);
    float firstShot = -1, lastShot = -1;
    // The time limit, one second past the clip, ends the loop even if the gunman stays in
    // "Shooting"; the check for "Pursuiting" below then fails instead of the test hanging.
    for (float t = 0; bot->currentAction.Name() == "Shooting" && t < clip + 1; t += 0.02f) {
        float shotAt = gun.lastShotTime;
        Frames(1);
        // A shot is noticed by its stamp: if lastShotTime differs after one frame, the gun fired
        // in that frame. The recorded t is the time before the frame.
        if (gun.lastShotTime != shotAt) {
            if (firstShot < 0) firstShot = t;
            lastShot = t;
            EXPECT_EQ(gun.bulletsLeft, MachinegunMan::kEndlessMagazine);
            // The barrel points at the member while it sprays.
            EXPECT_LT(math::Angle(bot->weapon->right(), member->object().position() - bot->object().position()), 30)
                << t;
        }
    }
    EXPECT_NEAR(firstShot, MachinegunMan::kSprayFrom, 0.05f);
    // The last shot may come up to one firing interval before the spray closes, so that interval
    // is added to the tolerance of 0.05 s.
    EXPECT_NEAR(lastShot, MachinegunMan::kSprayUntil, gun.customFireRate + 0.05f);
    EXPECT_GT(member->hits, 3);  // a wide spray: most of it misses a still member at 7 m
    EXPECT_EQ(bot->currentAction.Name(), "Pursuiting");
    ASSERT_TRUE(RunUntilAction(*bot, "Shooting", 50));  // still in range: another spray
}

// One gunman takes the same hit under both settings, so the reaction setting alone explains the
// different outcome.
TEST_F(HeavyGunmen, ANormalHitStopsTheSprayABoldOneOnlyShows) {
    auto* bot = dynamic_cast<MachinegunMan*>(Spawn({0, 0, -3}, "Level0", 0, "MachinegunMan"));
    MakeTarget({0, 0, 4});
    Object* shooter = Thing("Shooter", {0, 0, 4});
    ASSERT_TRUE(RunUntilAction(*bot, "Shooting", 50));
    bot->reaction = Reactions::Badass;
    Hit(*bot, "hips", 5, shooter);
    EXPECT_EQ(bot->currentAction.Name(), "Shooting");
    bot->reaction = Reactions::Normal;
    Hit(*bot, "hips", 5, shooter);
    EXPECT_EQ(bot->currentAction.Name(), "GettingHit");
    float stunned = bot->lastMoveTimer.Seconds();
    Frames(5);
    Hit(*bot, "hips", 5, shooter);  // a hit in the stun starts it over
    // Five frames add 0.1 s to the timer. Without a restart it would read about stunned + 0.1,
    // which is over the limit of stunned + 0.05.
    EXPECT_LT(bot->lastMoveTimer.Seconds(), stunned + 0.05f);
}

TEST_F(HeavyGunmen, TheShieldBearerAlternatesShieldAndFireWithoutReloading) {
    auto* bot = dynamic_cast<ShieldMan*>(Spawn({0, 0, -3}, "Level0", 0, "ShieldMan"));
    ASSERT_NE(bot, nullptr);
    Target* member = MakeTarget({0, 0, 4});
    UbotWeapon& gun = *bot->weaponScript;
    for (int phase = 0; phase < 2; ++phase) {
        ASSERT_TRUE(RunUntilAction(*bot, "Pursuiting", 200));
        // The drawn time is kept now, while the shield phase runs, to be compared with the timer
        // once the phase is over.
        float shield = bot->randomShieldTime;
        EXPECT_GE(shield, bot->minShieldTime);
        EXPECT_LE(shield, bot->maxShieldTime);
        // Hits are compared with the count at the start of this phase, since the second round
        // begins with those of the first.
        int hitsBefore = member->hits;
        ASSERT_TRUE(RunUntilAction(*bot, "AimingProcess", 300));
        EXPECT_EQ(member->hits, hitsBefore);  // nothing is fired from behind the shield
        EXPECT_GE(bot->shieldTimer.Seconds(), shield - 0.05f);
        float fire = bot->randomShootTime;
        EXPECT_GE(fire, bot->minShootTime);
        EXPECT_LE(fire, bot->maxShootTime);
        ASSERT_TRUE(RunUntilAction(*bot, "InAiming", 100));
        while (bot->currentAction.Name() == "InAiming") {
            Frames(1);
            EXPECT_GE(gun.bulletsLeft, 0);
        }
        EXPECT_GT(member->hits, hitsBefore);
        // The firing phase ends on its drawn time, within 0.05 s, and not on an empty magazine.
        EXPECT_NEAR(bot->shootTimer.Seconds(), fire, 0.05f);
    }
}

TEST_F(HeavyGunmen, TheShieldStopsAFrontShotWithSparksAndAClangAtMostOnceASecond) {
    auto* bot = dynamic_cast<ShieldMan*>(Spawn({0, 0, -3}, "Level0", 0, "ShieldMan"));
    Frames(2);
    float health = bot->mainDamageRec->health;
    auto shoot = [&] {
        // A team shot from ahead at chest height: the first live part it strikes takes it.
        RaycastHit hit;
        Vec3 from(0, 1.3f, 3);
        // The ray starts 6 m in front of the bearer and runs toward -z. The mask leaves out all
        // layers but the enemy one, so walls cannot stop it.
        EXPECT_TRUE(Physics::Raycast(from, Vec3(0, 0, -1), hit, 20, Layers::Mask(Layers::kEnemy)));
        hit.collider->object().SendMessage("GetDamage", Value::Record(DamageParams(Find("Member"), hit.point, 20, 30)));
    };
    MakeTarget({0, 0, 6});
    shoot();
    // Taken as a base, because one shot may leave more than one root of that name. The later count
    // of two more also needs these first sparks to be still there 0.2 s on.
    int sparks = Count("Sparks");
    EXPECT_GE(sparks, 1);
    Frames(10);
    shoot();
    shoot();
    EXPECT_FLOAT_EQ(bot->mainDamageRec->health, health);
    EXPECT_EQ(Count("Sparks"), sparks + 2);
    auto* shield = bot->shieldRef->GetComponent<Shield>();
    EXPECT_LT(shield->lastHitSound.Seconds(), 0.3f);  // the first clang; the next two were too soon
    // 55 frames are 1.1 s, so with the ten before them the first clang is about 1.3 s old. A
    // reading near zero after the next shot means a new clang.
    Frames(55);
    shoot();
    EXPECT_LT(shield->lastHitSound.Seconds(), 0.05f);
}

TEST_F(HeavyGunmen, TheBearerLowersHisShieldToFireAndTakesItUpAgain) {
    auto* bot = dynamic_cast<ShieldMan*>(Spawn({0, 0, -3}, "Level0", 0, "ShieldMan"));
    ASSERT_NE(bot, nullptr);
    MakeTarget({0, 0, 4});
    // A team shot from where the member stands, at the bearer's chest.
    auto shoot = [&] {
        RaycastHit hit;
        Vec3 from(0, 1.3f, 3.5f);
        // The aim is worked out anew for each shot, as the bearer may have moved between the
        // phases.
        Vec3 chest = bot->object().position() + Vec3(0, 1.3f, 0);
        EXPECT_TRUE(Physics::Raycast(from, glm::normalize(chest - from), hit, 20, Layers::Mask(Layers::kEnemy)));
        // A miss has already failed the check above; the test goes on without sending a message to
        // a null collider.
        if (hit.collider)
            hit.collider->object().SendMessage("GetDamage",
                                               Value::Record(DamageParams(Find("Member"), hit.point, 20, 30)));
    };
    for (int phase = 0; phase < 2; ++phase) {
        ASSERT_TRUE(RunUntilAction(*bot, "Pursuiting", 300));
        // Ten frames, 0.2 s, let the shield come up after the change of action before the shot is
        // fired.
        Frames(10);
        float health = bot->mainDamageRec->health;
        shoot();
        EXPECT_FLOAT_EQ(bot->mainDamageRec->health, health) << "behind the shield, phase " << phase;
        ASSERT_TRUE(RunUntilAction(*bot, "InAiming", 400));
        Frames(10);
        // The bearer must still be firing after the wait, or the shot would test the wrong phase.
        ASSERT_EQ(bot->currentAction.Name(), "InAiming");
        shoot();
        EXPECT_LT(bot->mainDamageRec->health, health) << "firing, phase " << phase;
        // Refilled so that damage from one phase cannot add up to a death in the next.
        bot->mainDamageRec->health = bot->mainDamageRec->defaultHealth;
    }
}

TEST_F(HeavyGunmen, EachDeathOfTheBearerDropsOneShieldForFiftySeconds) {
    auto* bot = dynamic_cast<ShieldMan*>(Spawn({0, 0, -3}, "Level0", 0, "ShieldMan"));
    for (int death = 1; death <= 2; ++death) {
        bot->mainDamageRec->Kill();
        EXPECT_FALSE(bot->shieldRef->activeSelf());
        Frames(5);
        // The count equals the number of deaths: each adds one shield, and the first still lies
        // there at the second death.
        EXPECT_EQ(Count("DroppedShield"), death);
        bot->object().SendMessage("MainRevive", {}, true);
        EXPECT_TRUE(bot->shieldRef->activeSelf());
        Frames(5);
    }
    // A lifetime of 50 s makes 2500 frames. The last shield is already ten frames old here, which
    // gives the margin for it to be gone.
    Frames(int(ShieldMan::kDroppedShieldSeconds / 0.02f));
    EXPECT_EQ(Count("DroppedShield"), 0);
}

}  // namespace
