// The gunman's behaviour in the baked room: patrol, hearing, pursuit and
// fire at a stand-in member, and the cases where its target goes away.
#include "enemies/gunmen/UbotWeapon.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "level/common/SoundParemeters.h"
#include "tests/enemies/GunmanFixture.h"

#include <cstring>

using namespace eng;
using namespace game;
using enemies_test::GunmanTest;
using enemies_test::Target;

namespace {

class Behaviour : public GunmanTest {
protected:
    void SetUp() override {
        GunmanTest::SetUp();
        LoadRoom();
    }
    // Hands the bot the sound directly, so no real noise has to be made. The source object is what
    // tells a new noise from a repeat.
    void Noise(Ubot& bot, Object* source) {
        bot.object().SendMessage("HearSound", Value::Record(SoundParemeters(source, 1)));
    }
};

TEST_F(Behaviour, IdlesThenWalksToAPointOfTheNearestGroup) {
    Ubot* bot = Spawn({0, 0, 2});
    ASSERT_NE(bot, nullptr);
    // The idle time is drawn at random, so only its limits can be checked.
    EXPECT_GE(bot->randomTime, Ubot::kMinIdleSeconds);
    EXPECT_LE(bot->randomTime, Ubot::kMaxIdleSeconds);
    EXPECT_EQ(bot->patrolPoints.Get(), Find("/Patrol/0/Group"));
    ASSERT_TRUE(RunUntilAction(*bot, "Patroling", 600));
    Object* point = bot->targetObject.Get();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->parent(), Find("/Patrol/0/Group"));
    float start = glm::distance(bot->object().position(), point->position());
    Frames(150);
    // 150 frames are 3 s; more than a metre gained shows that it walks to the point and does not
    // merely aim for it.
    EXPECT_LT(glm::distance(bot->object().position(), point->position()), start - 1);
}

TEST_F(Behaviour, ACalmGunmanStartlesThenTurnsToASeenNoiseAndIgnoresItsRepeat) {
    Ubot* bot = Spawn({0, 0, 0});
    Object* noise = Thing("Noise", {-3, 0, 0});
    Noise(*bot, noise);
    EXPECT_EQ(bot->currentAction.Name(), "Confusion");
    EXPECT_FALSE(bot->completelyCalm);
    EXPECT_EQ(bot->targetObject.Get(), noise);
    Frames(10);
    Noise(*bot, noise);  // the same source again: nothing new
    EXPECT_EQ(bot->currentAction.Name(), "Confusion");
    ASSERT_TRUE(RunUntilAction(*bot, "TurningToTarget", 150));  // after the startle clip, in the open
    // The agent is off while the bot turns on the spot, and must be on again before it can follow
    // a path.
    EXPECT_FALSE(bot->navAgent->enabled());
    ASSERT_TRUE(RunUntilAction(*bot, "TurningToPath", 100));  // then back to a patrol
    EXPECT_TRUE(bot->navAgent->enabled());
}

TEST_F(Behaviour, ANoiseBehindAWallIsRunTo) {
    Ubot* bot = Spawn({0, 0, 0}, "Level0", 90);
    bot->level = 0;                             // the template's own mask plays no part in this line of sight
    Object* noise = Thing("Noise", {4, 0, 0});  // behind the low wall at x = 2
    Noise(*bot, noise);
    ASSERT_TRUE(RunUntilAction(*bot, "RunningToSoundSource", 200));
    EXPECT_FLOAT_EQ(bot->navAgent->speed, bot->runSpeed);
    Frames(100);
    // Either outcome will do, as the time taken depends on the way round the wall: the run has
    // ended, or the bot is within 3.5 m of a noise that began 4 m away.
    EXPECT_TRUE(bot->currentAction.Name() != "RunningToSoundSource" ||
                glm::distance(bot->object().position(), noise->position()) < 3.5f);
}

TEST_F(Behaviour, AMakerThatIsGoneEndsTheStartleInAPatrol) {
    Ubot* bot = Spawn({0, 0, 0});
    Object* grenade = Thing("Grenade", {-3, 0, 0});
    Noise(*bot, grenade);
    // The source goes while the startle still plays, so the bot finds no target when the clip ends
    // and must plan a patrol instead of turning to the noise.
    Destroy(grenade);
    ASSERT_TRUE(RunUntilAction(*bot, "TurningToPath", 150));
    EXPECT_EQ(bot->nextAction.Name(), "Patroling");
}

TEST_F(Behaviour, SeesPursuesAimsAndShootsAMemberThenReloads) {
    Ubot* bot = Spawn({0, 0, -2});
    UbotWeapon& gun = *bot->weaponScript;
    // Three rounds keep the way to a reload short; both the magazine and the rounds in it are set.
    gun.magazineSize = gun.bulletsLeft = 3;
    Target* member = MakeTarget({0, 0, 4});  // 6 m ahead, within the attack distance
    ASSERT_TRUE(RunUntilAction(*bot, "AimingProcess", 20));
    EXPECT_EQ(bot->targetObject.Get(), &member->object());
    float aimWait = Ubot::kAimWaitFactor * bot->aniManager->StateLength("Aim");
    int framesToAim = 0;
    // The cap of 500 frames makes a bot stuck in its aim fail the test instead of hanging it.
    while (bot->currentAction.Name() == "AimingProcess" && framesToAim < 500) {
        Frames(1);
        ++framesToAim;
    }
    // The wait is measured in whole frames of 0.02 s, so the tolerance is two and a half of them.
    EXPECT_NEAR(framesToAim * 0.02f, aimWait, 0.05f);
    EXPECT_EQ(member->hits, 0);  // no shot while the gun comes up
    ASSERT_TRUE(RunUntilAction(*bot, "Reloading", 200));
    EXPECT_EQ(gun.bulletsLeft, -1);  // three shots and one empty pull
    // Shots may miss, so one hit is enough, but the damage must match the number of hits.
    EXPECT_GE(member->hits, 1);
    EXPECT_FLOAT_EQ(member->taken, member->hits * gun.damage);
    ASSERT_TRUE(RunUntilAction(*bot, "AimingProcess", 300));  // reloaded, it sees the member again
    EXPECT_EQ(gun.bulletsLeft, 3);
}

TEST_F(Behaviour, AnEmptyGunReloadsWithItsAgentOnAfterATurnToTheTarget) {
    Ubot* bot = Spawn({0, 0, 0});
    Object* noise = Thing("Noise", {0, 0, -3});
    // Used for its side effect: turning to a target switches the agent off, the state from which
    // the reload has to recover.
    bot->TurnToTarget(noise);
    EXPECT_FALSE(bot->navAgent->enabled());
    bot->weaponScript->bulletsLeft = 0;
    bot->StartPursuit();
    EXPECT_EQ(bot->currentAction.Name(), "Reloading");
    EXPECT_TRUE(bot->navAgent->enabled());
}

TEST_F(Behaviour, SameSeedSameRun) {
    auto run = [this]() {
        // Both runs must start from the same state, so the world is emptied and set up anew. The
        // seed comes before the room is loaded, so random draws made during loading repeat as
        // well.
        world().Reset();
        SceneFiles::Install(world());
        Random::Seed(3);
        LoadRoom();
        Ubot* bot = Spawn({0, 0, 1});
        Target* member = MakeTarget({-4, 0, -4});
        std::vector<float> track;
        for (int i = 0; i < 600; ++i) {
            Frames(1);
            Vec3 p = bot->object().position();
            for (float v : {p.x, p.z, float(member->hits)}) track.push_back(v);
        }
        return track;
    };
    std::vector<float> first = run();
    std::vector<float> second = run();
    // Asserted first, because the comparison below reads as many bytes from the second track as
    // the first one holds.
    ASSERT_EQ(first.size(), second.size());
    // Compares bits, not values: the slightest drift in x, z or the hits in one of the 600 frames
    // fails, and even 0 against -0 would.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
