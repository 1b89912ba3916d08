// The shipped sentry turret in the baked room: its sweep, the turn to a
// member in sight and the stream of shots, walls and the view angle, and the
// damage that reaches it through its armour, its faction and its stabs.
#include "enemies/devices/Sentry.h"
#include "engine/graphics/Light.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "tests/enemies/GunmanFixture.h"

using namespace eng;
using namespace game;

namespace {

// Runs the sentry prefab frame by frame in the loaded room and judges it by its current action,
// aim axis, health and the hits its targets count. Targets in sight tests are placed before the
// turret, because the helper that makes the turret also runs its first frame, so a test takes over
// when the turret has already acted once. Damage tests send hits or stab messages directly and
// watch the root object go inactive when the turret is destroyed.
class SentryTest : public enemies_test::GunmanTest {
protected:
    void SetUp() override {
        GunmanTest::SetUp();
        LoadRoom();
    }
    /// The turret at the place, facing along yaw, after its first frame.
    Sentry* Turret(Vec3 at, float yaw, bool reprogrammed = false) {
        Prefab sentry = Prefab::Load("Prefabs/Level/Sentry");
        if (!sentry) return nullptr;
        Object* made = world().Instantiate(*sentry, at, math::Euler(0, yaw, 0));
        auto* turret = made->GetComponent<Sentry>();
        // The flag goes in before the first frame, because callers check the tag and the lamp
        // colour as soon as this returns.
        turret->reprogrammed = reprogrammed;
        world().Frame(0.02f);
        return turret;
    }
    float HeadingOf(Vec3 v) { return math::EulerAngles(math::LookRotation(Vec3(v.x, 0, v.z))).y; }
    // The division is cut to whole frames, so one more is added to cover the time asked for: 2 s
    // gives 101 frames of 0.02 s.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f) + 1); }
    // Damage enters at this child and not at the root, so the way from the armour to the turret's
    // health is tested too.
    DamageReciever& Armour(Sentry& turret) { return *turret.object().Find("Armour")->GetComponent<DamageReciever>(); }
};

TEST_F(SentryTest, AtRestTheBarrelPointsAlongTheRootAndTheSweepStaysWithinFiftyDegrees) {
    Sentry* turret = Turret({0, 0, -3}, 0);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->object().tag, "Swat");
    EXPECT_NEAR(glm::dot(turret->AimAxis(), Vec3(0, 0, 1)), 1.0f, 1e-3f);
    float widest = 0;
    for (int i = 0; i < 1000; ++i) {
        world().Frame(0.02f);
        widest = std::max(widest, math::Angle(turret->AimAxis(), Vec3(0, 0, 1)));
        ASSERT_EQ(turret->currentAction.Name(), "CheckForEnemies");
    }
    // The tolerance works both ways: over 20 s the sweep must reach at least 49 degrees and never
    // pass 51.
    EXPECT_NEAR(widest, 50.0f, 1.0f);
}

TEST_F(SentryTest, TurnsToAMemberInSightAndShootsItOneDamageAShot) {
    auto* member = MakeTarget({-2, 0, 2});
    Sentry* turret = Turret({-2, 0, -3}, 20);
    // This is the second frame after Turret's own, and by its end the target must be chosen and
    // the turn begun.
    world().Frame(0.02f);
    EXPECT_EQ(turret->currentAction.Name(), "RotateToTargetOverTime");
    EXPECT_EQ(turret->targetObject.Get(), &member->object());
    // 20 degrees of a 360 degree turn in 5 s.
    EXPECT_NEAR(turret->rotationTime, 5 * 20 / 360.0f, 0.03f);
    // About 0.28 s for the turn, with a little over so that tracking has begun.
    Seconds(turret->rotationTime + 0.05f);
    EXPECT_EQ(turret->currentAction.Name(), "TrackEnemy");

    int frames = 100;
    Frames(frames);
    EXPECT_LT(math::Angle(turret->AimAxis(), Vec3(0, 0, 1)), 2.0f);
    // Together with the upper bound below, 100 frames (2 s) must bring between 21 and 39 hits,
    // since 20 * 100 * 0.02 is 40 and the test wants fewer.
    EXPECT_GT(member->hits, 20);
    EXPECT_LE(member->hits, frames);
    EXPECT_FLOAT_EQ(member->taken, static_cast<float>(member->hits));
    EXPECT_LT(member->hits, static_cast<int>(20 * frames * 0.02f));
}

TEST_F(SentryTest, IgnoresAMemberBehindAWallOrOutsideItsViewAngle) {
    // The low wall at x = 2 hides the member from a turret beyond it.
    auto* hidden = MakeTarget({0, 0, 0});
    // It looks straight along -x at the member 4 units away, so only the wall at x = 2 can keep it
    // from firing.
    Sentry* turret = Turret({4, 0, 0}, -90);
    turret->rotateSide = 2;  // the head holds still
    Frames(50);
    EXPECT_EQ(turret->currentAction.Name(), "CheckForEnemies");
    EXPECT_EQ(hidden->hits, 0);
    // The first pair is removed so that neither can affect the second half, which is about the
    // angle alone.
    Destroy(&turret->object());
    Destroy(&hidden->object());
    Frames(1);

    // From the turret at (-2, -3) this is 2 to the left and 0.5 behind, about 104 degrees off its
    // facing, with the member barely 2 units away.
    auto* aside = MakeTarget({-4, 0, -3.5f});
    Sentry* other = Turret({-2, 0, -3}, 0);
    other->rotateSide = 2;
    Frames(50);
    EXPECT_EQ(other->currentAction.Name(), "CheckForEnemies");
    EXPECT_EQ(aside->hits, 0);
}

TEST_F(SentryTest, WhenTheTargetSlipsAwayTheLastShotStillGoesThenTheSweepResumes) {
    auto* member = MakeTarget({-2, 0, 2});
    Sentry* turret = Turret({-2, 0, -3}, 0);
    Frames(5);
    ASSERT_EQ(turret->currentAction.Name(), "TrackEnemy");
    member->object().SetActive(false);
    int before = member->hits;
    // With the last shot set far in the past, the fire interval cannot hold back the next one, and
    // a positive time afterwards can only come from a new shot.
    turret->lastShotTime = -10;
    world().Frame(0.02f);
    EXPECT_EQ(turret->currentAction.Name(), "CheckForEnemies");
    EXPECT_GT(turret->lastShotTime, 0);  // the shot of that frame was fired
    EXPECT_EQ(member->hits, before);
}

TEST_F(SentryTest, ANormalTurretShootsTheTeamAndAReprogrammedOneTheGunmen) {
    auto* member = MakeTarget({-1, 0, 2});
    Ubot* gunman = Spawn({-3, 0, 2});
    gunman->makeEnemyWait();
    MainDamageReciever& gunmanHealth = *gunman->mainDamageRec;

    Sentry* hostile = Turret({-2, 0, -3}, 0);
    EXPECT_EQ(hostile->object().tag, "Swat");
    EXPECT_GT(hostile->redLight->color.r, hostile->redLight->color.g);
    Seconds(2);
    EXPECT_GT(member->hits, 0);
    EXPECT_FLOAT_EQ(gunmanHealth.health, gunmanHealth.defaultHealth);
    Destroy(&hostile->object());

    // The count so far is kept, since the same member stays in front of the second turret and must
    // take no further hits.
    int memberHits = member->hits;
    Sentry* friendly = Turret({-2, 0, -3}, 0, true);
    EXPECT_EQ(friendly->object().tag, "EveryonesEnemy");
    EXPECT_GT(friendly->redLight->color.g, friendly->redLight->color.r);
    Seconds(2);
    EXPECT_LT(gunmanHealth.health, gunmanHealth.defaultHealth);
    EXPECT_EQ(member->hits, memberHits);
}

TEST_F(SentryTest, TeamShotsThroughTheArmourDestroyItAndItsOwnSidesDoNot) {
    for (bool reprogrammed : {false, true}) {
        Sentry* turret = Turret({2, 0, -3}, 0, reprogrammed);
        DamageReciever& armour = Armour(*turret);
        // The ally copies the turret's current tag, so it is "Swat" in the first round and
        // "EveryonesEnemy" in the second.
        Object* ally = Thing("Ally", {0, 0, 0}, turret->object().tag);
        armour.GetDamage(DamageParams(ally, armour.object().position(), 20, 500));
        EXPECT_EQ(turret->health, 100);

        Object* team = Thing("Camera holder", {0, 0, 0}, "Player");
        armour.GetDamage(DamageParams(team, armour.object().position(), 20, 60.7f));
        // 100 - 60.7 is 39.3, and the health keeps only the whole 39, so the hit of 39 below
        // brings it to exactly zero, which is enough to destroy it.
        EXPECT_EQ(turret->health, 39);
        EXPECT_TRUE(turret->object().activeSelf());
        armour.GetDamage(DamageParams(team, armour.object().position(), 20, 39));
        EXPECT_FALSE(turret->object().activeSelf());
        // The wreck's time runs out before the next round puts a turret on the same spot.
        Seconds(Sentry::kWreckLifetime + 0.1f);
    }
    EXPECT_EQ(world().FindObjectOfType<Sentry>(), nullptr);
}

TEST_F(SentryTest, FourBackStabsOrTenFrontStabsDestroyAFreshTurret) {
    for (auto [message, needed] : {std::pair{"BackStab", 4}, std::pair{"FrontStab", 10}}) {
        Sentry* turret = Turret({2, 0, -3}, 0);
        Object* member = Thing("Stabber", {2, 0, -2}, "Player");
        // Sends one stab fewer than needed, 3 or 9, and the turret must still stand; the one after
        // the loop finishes it.
        for (int i = 1; i < needed; ++i) turret->object().SendMessage(message, Value(member), true);
        EXPECT_TRUE(turret->object().activeSelf()) << message;
        turret->object().SendMessage(message, Value(member), true);
        EXPECT_FALSE(turret->object().activeSelf()) << message;
    }
}

}  // namespace
