// The friendly marksman on the shipped template against still gunmen: its
// range, its rate, its choice of target and the walls that hide one.
#include "characters/ai/SniperAI.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/characters/SquadFixture.h"

using namespace eng;
using namespace game;
using squad_test::SquadTest;

namespace {

class SniperTest : public SquadTest {
protected:
    static constexpr float kToughHealth = 100000;

    /// The level with a marksman at z = -20 looking along +z and whatever
    /// `extra` adds; the team's bots keep out of it.
    SniperAI* LoadWithSniper(const std::string& extra = "") {
        if (!LoadSquad(R"(
- name: Sniper
  template: Prefabs/Characters/Sniper
  position: [0, 1.5, -20]
)" + extra))
            return nullptr;
        // The team stands aside, out of the line of fire.
        Member(0)->SetPosition(Vec3(-25, 0, -25));
        for (int slot : {1, 2}) {
            Ai(slot)->SetEnabled(false);
            Ai(slot)->navAgent->Warp(Vec3(-25 + 2 * slot, 0, -27));
        }
        Frames(1, kFrame);
        auto* sniper = world().Find("Sniper")->GetComponent<SniperAI>();
        sniper->disaccuracy = 0;  // every shot lands where it is aimed
        return sniper;
    }
    MainDamageReciever* Tough(Object* gunman) {
        auto* record = gunman->GetComponent<MainDamageReciever>();
        record->health = kToughHealth;
        return record;
    }
};

}  // namespace

TEST_F(SniperTest, AGunmanInSightIsShotEveryTwoSecondsWithinFortyMetres) {
    SniperAI* sniper = LoadWithSniper();
    ASSERT_TRUE(sniper);
    struct Case {
        float z;  // the sniper's muzzle stands 1.5 m up at z = -20
        bool inRange;
    };
    for (Case c : {Case{18.9f, true}, Case{21, false}}) {
        SCOPED_TRACE(c.z);
        Object* gunman = PlaceGunman(Vec3(0, 0, c.z), true);
        Frames(1, kFrame);
        MainDamageReciever* record = Tough(gunman);
        sniper->actionTimer.Reset();
        Seconds(4.1f);
        if (c.inRange) {
            EXPECT_EQ(sniper->targetObject.Get(), gunman);
            EXPECT_GT(record->health, 0);
            EXPECT_GE(kToughHealth - record->health, 2 * 0.5f * sniper->damage) << "two shots, at 2 and 4 s";
            EXPECT_LT(kToughHealth - record->health, 3 * 3 * sniper->damage) << "no more than two";
        } else {
            EXPECT_EQ(record->health, kToughHealth);
        }
        world().Destroy(gunman);
        Frames(1, kFrame);
    }
}

TEST_F(SniperTest, TheNearestVisibleGunmanIsTheTargetAndAWallHidesANearerOne) {
    SniperAI* sniper = LoadWithSniper(R"(
- name: Wall
  layer: Level
  position: [-6, 1.5, -8]
  BoxCollider: {size: [4, 3, 0.5]}
)");
    ASSERT_TRUE(sniper);
    Object* behindWall = PlaceGunman(Vec3(-6, 0, -4), true);
    Object* near = PlaceGunman(Vec3(4, 0, 0), true);
    Object* far = PlaceGunman(Vec3(0, 0, 10), true);
    Frames(2, kFrame);
    EXPECT_EQ(sniper->targetObject.Get(), near);
    world().Destroy(near);
    Frames(2, kFrame);
    EXPECT_EQ(sniper->targetObject.Get(), far) << "the one behind the wall is never chosen";
    EXPECT_NE(sniper->targetObject.Get(), behindWall);
}

TEST_F(SniperTest, WithoutAFigureTheSniperStillFiresAndTurnsNothing) {
    SniperAI* sniper = LoadWithSniper();
    ASSERT_TRUE(sniper);
    Object* figure = sniper->figure.Get();
    Quat standing = figure->rotation();
    sniper->figure.Reset();
    Object* gunman = PlaceGunman(Vec3(0, 0, 6), true);
    Seconds(1);
    MainDamageReciever* record = Tough(gunman);
    sniper->actionTimer.lastTimerReset = -sniper->fireRate;  // ready at once
    Seconds(0.5f);
    EXPECT_LT(record->health, kToughHealth);
    EXPECT_NEAR(std::abs(glm::dot(figure->rotation(), standing)), 1, 1e-5f);
}
