// The shipped nail gunner in the melee room: bursts of eleven nails and the
// reload, the close blow, the two loads and the burn, and the revival.
#include "enemies/bosses/NailMan.h"
#include "enemies/bosses/NailManLoad.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "missions/camera/CameraMoveTrigger.h"
#include "tests/enemies/BossFixture.h"

using namespace eng;
using namespace game;

namespace {

constexpr const char* kGunners[] = {"Prefabs/Enemies/Level0/NailMan", "Prefabs/Enemies/Level1/NailMan"};

class NailManTest : public enemies_test::BossTest {
protected:
    NailMan* Gunner(const char* path = kGunners[0]) {
        NailMan* bot = Place<NailMan>(path, {0, 0, 0});
        EXPECT_NE(bot, nullptr) << path;
        return bot;
    }
    /// Runs until the gunner's burst ends and tells how many nails it fired.
    int Burst(NailMan& bot) {
        int most = 0;
        for (float t = 0; t < 15 && bot.currentAction.Name() != "Reloading"; t += kStep) {
            Frames(1);
            most = std::max(most, bot.attackCount);
        }
        return most;
    }
    float Burn(NailMan& bot) { return bot.newMat ? bot.newMat->GetFloat("_Burn") : -1; }
};

TEST_F(NailManTest, FiresBurstsOfElevenNailsThatIgnoreTheDamageMultiplierAndReloads) {
    for (const char* path : kGunners) {
        NailMan* bot = Gunner(path);
        ASSERT_NE(bot, nullptr);
        bot->damageMultiplier = 3;
        member->hits = 0;
        member->taken = 0;
        bot->object().SendMessage("makeInstantAttack", true, true);
        ASSERT_TRUE(RunUntil(*bot, "InAiming", 5)) << path;
        EXPECT_EQ(Burst(*bot), NailMan::kBurstLength) << path;
        EXPECT_EQ(bot->currentAction.Name(), "Reloading");
        EXPECT_EQ(bot->attackCount, 0);
        // Nails reach a member who stands still 4 m away, each for the bare damage.
        EXPECT_GE(member->hits, 3) << path;
        EXPECT_FLOAT_EQ(member->taken, static_cast<float>(bot->damage * member->hits)) << path;
        // After the reload it aims again at the member it still sees.
        EXPECT_TRUE(RunUntil(*bot, "InAiming", bot->reloadAnimation->length + 3)) << path;
        Destroy(&bot->object());
        Frames(1);
    }
}

TEST_F(NailManTest, ClubsATargetStrictlyWithinTwoMetresEvenOutOfSight) {
    struct Case {
        float distance;
        const char* step;
    };
    for (Case c : {Case{2.05f, "InAiming"}, Case{1.9f, "MakingCloseAttack"}}) {
        NailMan* bot = Gunner();
        bot->object().SendMessage("makeInstantAttack", true, true);
        ASSERT_TRUE(RunUntil(*bot, "InAiming", 5));
        // Straight behind the gunner, where it cannot see.
        member->object().SetPosition({0, 0, -c.distance});
        member->hits = 0;
        member->taken = 0;
        Frames(1);
        if (std::string(c.step) == "InAiming") {
            EXPECT_NE(bot->currentAction.Name(), "MakingCloseAttack") << c.distance;
        } else {
            EXPECT_EQ(bot->currentAction.Name(), c.step) << c.distance;
            // The blow lands at the clip's event, through the melee strike.
            Seconds(bot->closeHitAnimation->length);
            EXPECT_EQ(member->hits, 1);
            EXPECT_FLOAT_EQ(member->taken, static_cast<float>(bot->damage) * bot->damageMultiplier);
            EXPECT_NE(bot->currentAction.Name(), "MakingCloseAttack");
        }
        Destroy(&bot->object());
        member->object().SetPosition({0, 0, 4});
        Frames(1);
    }
}

TEST_F(NailManTest, TheFirstLoadStaggersTheSecondBurnsItThroughAndKillsIt) {
    NailMan* bot = Gunner();
    bot->object().SendMessage("makeInstantAttack", true, true);
    ASSERT_TRUE(RunUntil(*bot, "InAiming", 5));
    NailManLoad& left = *bot->leftLoad;
    NailManLoad& right = *bot->rightLoad;
    float health = bot->mainDamageRec->health;
    auto* shown = Thing("AfterTheMove", {})->AddComponent<enemies_test::CountingTrigger>();
    bot->cameraMoveTrigger->activateMissionTrigger = shown;

    // Its whole health leaves a load standing; the load's hits spare the body.
    HitLoad(left, left.totalHealth);
    EXPECT_FLOAT_EQ(left.loadHealth, 0);
    EXPECT_TRUE(left.object().activeInHierarchy());
    EXPECT_EQ(bot->loadsDestroyed, 0);
    EXPECT_FLOAT_EQ(bot->mainDamageRec->health, health);
    HitLoad(left, 1);
    EXPECT_FALSE(left.object().activeInHierarchy());
    EXPECT_EQ(bot->loadsDestroyed, 1);
    EXPECT_EQ(bot->currentAction.Name(), "WaitForLoadDestruction");
    Seconds(bot->firstHitAni->length);
    EXPECT_EQ(bot->currentAction.Name(), "Following");

    EXPECT_EQ(shown->calls, 0);
    HitLoad(right, right.totalHealth + 1);
    EXPECT_EQ(bot->loadsDestroyed, 2);
    EXPECT_EQ(bot->currentAction.Name(), "WaitForAnimationEnd");
    EXPECT_TRUE(bot->smokeParticles->isPlaying());
    EXPECT_EQ(shown->calls, 1);  // the camera move has begun
    // Unburnt for a second, burnt through a second later, dead at the clip's end.
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(Burn(*bot), 0);
    Seconds(0.5f);
    EXPECT_GT(Burn(*bot), 0);
    EXPECT_LT(Burn(*bot), 1);
    Seconds(0.8f);
    EXPECT_FLOAT_EQ(Burn(*bot), 1);
    EXPECT_FALSE(Dead(*bot));
    Seconds(bot->secondHitAni->length - 2.2f + 0.1f);
    EXPECT_TRUE(Dead(*bot));
    EXPECT_EQ(bot->currentAction.Name(), "Wait");
    ASSERT_EQ(level->exp.size(), 1u);
    EXPECT_EQ(level->exp[0], bot->mainDamageRec->globalExpCost);
}

TEST_F(NailManTest, BottlesStillBurstOnADeadGunnerAndTheLastStillShowsIt) {
    NailMan* bot = Gunner();
    auto* shown = Thing("AfterTheMove", {})->AddComponent<enemies_test::CountingTrigger>();
    bot->cameraMoveTrigger->activateMissionTrigger = shown;
    bot->mainDamageRec->Kill();
    ASSERT_TRUE(Dead(*bot));
    HitLoad(*bot->leftLoad, 1000);
    HitLoad(*bot->rightLoad, 1000);
    EXPECT_EQ(bot->loadsDestroyed, 2);
    EXPECT_EQ(shown->calls, 1);
    EXPECT_TRUE(bot->smokeParticles->isPlaying());
    // The body pays once, at its death.
    Seconds(bot->secondHitAni->length + 0.5f);
    EXPECT_EQ(level->exp.size(), 1u);
}

TEST_F(NailManTest, ALoadClanksAtMostOnceASecond) {
    NailMan* bot = Gunner();
    NailManLoad& load = *bot->leftLoad;
    Seconds(1.1f);
    int clanks = 0;
    for (int i = 0; i < 10; ++i) {
        double before = load.lastHitSound.lastTimerReset;
        HitLoad(load, 10);
        if (load.lastHitSound.lastTimerReset != before) ++clanks;
        Seconds(0.25f);
    }
    // Hits over about 2.5 s: the first clanks, then one a second.
    EXPECT_GE(clanks, 2);
    EXPECT_LE(clanks, 3);
}

TEST_F(NailManTest, AGunnerFromThePoolIsWholeUnburntAndFightsAgain) {
    NailMan* bot = Gunner();
    bot->object().SendMessage("makeInstantAttack", true, true);
    HitLoad(*bot->leftLoad, 700);
    HitLoad(*bot->rightLoad, 700);
    Seconds(bot->secondHitAni->length + 2.5f);
    ASSERT_TRUE(Dead(*bot));
    ASSERT_TRUE(bot->readyToRespawn);
    ASSERT_FLOAT_EQ(Burn(*bot), 1);

    bot->object().SetPosition({0, 0, 0});
    bot->object().SendMessage("MainRevive", {}, true);
    EXPECT_FALSE(Dead(*bot));
    EXPECT_EQ(bot->currentAction.Name(), "Following");
    EXPECT_FLOAT_EQ(bot->burnAmount, 0);
    EXPECT_FLOAT_EQ(Burn(*bot), 0);
    EXPECT_EQ(bot->loadsDestroyed, 0);
    for (NailManLoad* load : {bot->leftLoad.Get(), bot->rightLoad.Get()}) {
        EXPECT_TRUE(load->object().activeInHierarchy());
        EXPECT_FLOAT_EQ(load->loadHealth, load->totalHealth);
    }
    member->hits = 0;
    EXPECT_GE(Burst(*bot), 1);
    EXPECT_GT(member->hits, 0);
    // Both loads must burst again before it burns.
    HitLoad(*bot->leftLoad, 700);
    EXPECT_EQ(bot->currentAction.Name(), "WaitForLoadDestruction");
}

}  // namespace
