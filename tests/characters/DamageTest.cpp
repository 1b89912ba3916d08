// A member's health on the shipped player: the hit scaled by where the
// shooter stands against the camera, the control mode and the difficulty;
// critical mode; death; and the instant revive.
#include "characters/ai/CharacterAI.h"
#include "characters/member/PlayerDamageReciever.h"
#include "engine/physics/CharacterMotor.h"
#include "tests/characters/MemberFixture.h"

using namespace eng;
using namespace game;

namespace {

class DamageTest : public member_test::MemberTest {
protected:
    void SetUp() override {
        MemberTest::SetUp();
        ASSERT_TRUE(LoadRange("- name: Shooter\n"));
        Frames(3);
        damage = Player()->GetComponent<PlayerDamageReciever>();
        damage->damageMultiplyer = 1;
        shooter = World::Get().Find("Shooter");
        camera = MotorMotionInput::cameraObject.get().Get();
    }
    /// A hit from a shooter standing 5 m from the camera along `direction`, in the camera's frame.
    void HitFrom(Vec3 direction, float amount) {
        shooter->SetPosition(camera->position() + camera->TransformDirection(direction) * 5.0f);
        damage->GetDamage(DamageParams(shooter, Player()->position(), 0, amount));
    }
    PlayerDamageReciever* damage = nullptr;
    Object* shooter = nullptr;
    Object* camera = nullptr;
};

TEST_F(DamageTest, AHitCountsByWhereTheShooterStandsAgainstTheView) {
    struct Case {
        Vec3 from;
        float overall, taken;
    } cases[] = {
        {{0, 0, 1}, 1, 40},     // straight ahead of the camera
        {{1, 0, 0}, 1, 20},     // at right angles
        {{0, 0, -1}, 1, 0},     // behind it
        {{0, 0, 1}, 0.5f, 20},  // a member under the team AI
    };
    for (const Case& c : cases) {
        damage->health = 100;
        damage->overallDamage = c.overall;
        HitFrom(c.from, 40);
        EXPECT_NEAR(100 - damage->health, c.taken, 0.05f) << c.from.x << "," << c.from.z;
    }
}

TEST_F(DamageTest, AHitBelowTheFloorOfHealthEntersCriticalModeOnce) {
    damage->health = 8;
    HitFrom({0, 0, 1}, 10);
    EXPECT_FLOAT_EQ(damage->health, 5);
    EXPECT_TRUE(damage->criticalDamageMode);
    EXPECT_TRUE(damage->temporaryInvincible);
    Frames(50);  // 1 s: still invincible, no regeneration yet
    HitFrom({0, 0, 1}, 50);
    EXPECT_FLOAT_EQ(damage->health, 5);
    Frames(75);  // past 2 s from the critical hit
    EXPECT_FALSE(damage->temporaryInvincible);
    EXPECT_GT(damage->health, 5);
    EXPECT_LT(damage->health, 20) << "not yet above the re-arm mark";
    HitFrom({0, 0, 1}, 50);
    EXPECT_TRUE(damage->dead) << "no second critical mode before health climbs back";
}

TEST_F(DamageTest, HealthAtZeroKillsOnceAndTheBodyStillTakesHits) {
    damage->allowCritMode = false;  // spent on an earlier hit
    damage->health = 30;
    HitFrom({0, 0, 1}, 30);
    ASSERT_TRUE(damage->dead);
    EXPECT_FALSE(Machine()->enabled());
    EXPECT_FALSE(Player()->GetComponent<CharacterMotor>()->canControl);
    EXPECT_EQ(Player()->layer, 15);
    HitFrom({0, 0, 1}, 30);
    EXPECT_TRUE(damage->dead);
}

TEST_F(DamageTest, AnInstantReviveEndsTheDeathsPendingStepsAndKeepsThePlayerInControl) {
    Vec3 standing = Player()->position();
    damage->allowCritMode = false;
    damage->health = 10;
    HitFrom({0, 0, 1}, 100);
    ASSERT_TRUE(damage->dead);
    EXPECT_NEAR(Player()->position().y, standing.y - 0.25f, 0.01f);
    damage->InstantRevive();
    EXPECT_FALSE(damage->dead);
    EXPECT_FLOAT_EQ(damage->health, 50);
    EXPECT_FALSE(damage->IsCallPending(ACTION_OF(damage, Laying)));
    EXPECT_FALSE(damage->IsCallPending(ACTION_OF(damage, SwitchPlayer)));
    EXPECT_FALSE(damage->needFallRotation);
    EXPECT_NEAR(Player()->up().y, 1, 1e-4f);
    EXPECT_NEAR(Player()->position().y, standing.y, 0.01f) << "the death's drop is undone";
    EXPECT_TRUE(Machine()->enabled());
    EXPECT_TRUE(Player()->GetComponent<CharacterMotor>()->canControl);
    EXPECT_FALSE(Player()->GetComponent<CharacterAI>()->enabled()) << "the player's member stays with the player";
    Frames(150);
    EXPECT_FALSE(damage->dead);
    EXPECT_TRUE(Player()->GetComponent<CharacterMotor>()->canControl);
}

TEST_F(DamageTest, TheDifficultyTableSetsTheFactorCeilingAndSpeed) {
    Settings::SetInt("Difficulty", 2);
    damage->OnCreate();
    EXPECT_FLOAT_EQ(damage->restoreHealthUpon, 15);
    EXPECT_FLOAT_EQ(damage->critModeUpon, 12);
    EXPECT_FLOAT_EQ(damage->healthRestoreSpeed, 1.5f);
    EXPECT_GT(damage->damageMultiplyer, 1);
}

}  // namespace
