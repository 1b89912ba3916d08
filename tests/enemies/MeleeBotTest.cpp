// The shipped melee bot in the baked room: watching and the chase, the blow
// and its reach, flinching, the walk and run blend, death and the pool.
#include "enemies/gunmen/AISoundManager.h"
#include "engine/animation/Animation.h"
#include "level/runtime/EnemySpawner.h"
#include "tests/enemies/MeleeFixture.h"

using namespace eng;
using namespace game;

namespace {

// Two tiers of the same bot. The chase test runs on both; the other tests that place a bot by path
// take this one.
constexpr const char* kBot = "Prefabs/Enemies/Level2/BeatGuy";
constexpr const char* kTopBot = "Prefabs/Enemies/Level3/BeatGuy";

// Gives each test a living team of one. The team is held in static fields of LevelControl, so
// setting it here also replaces whatever an earlier test left there.
class MeleeBotTest : public enemies_test::MeleeTest {
protected:
    void SetUp() override {
        MeleeTest::SetUp();
        member = MakeTarget({-3, 0, 3});
        Team({member});
    }
    // The state is looked up by the clip's name, so the clip must be one that the bot's animation
    // holds.
    float Weight(SimpleBot& bot, const ClipPtr& clip) { return bot.thisAnimation->GetState(clip->name)->weight(); }

    enemies_test::Target* member = nullptr;
};

TEST_F(MeleeBotTest, ChasesTheNearestMemberAndHurtsItWhereItStands) {
    for (const char* path : {kBot, kTopBot}) {
        SimpleBot* bot = Place(path, {2, 0, -3});
        ASSERT_NE(bot, nullptr) << path;
        EXPECT_EQ(bot->currentAction.Name(), "Wait");
        // A factor other than 1 shows in the sum: with a damage of 10, three hits must add up to
        // 45 and not 30.
        bot->damageMultiplier = 1.5f;
        // The first value picks the start: true sends the bot after a member at once, false leaves
        // it idling and watching. The action changes within the call, before a frame has run.
        bot->object().SendMessage("makeInstantAttack", true, true);
        EXPECT_EQ(bot->currentAction.Name(), "Following");
        EXPECT_EQ(bot->targetObject.Get(), &member->object());
        EXPECT_FLOAT_EQ(bot->navAgent->speed, bot->runSpeed);

        // Both bots strike the same member, so its counters start from zero for each.
        member->hits = 0;
        member->taken = 0;
        Seconds(6);
        EXPECT_LT(math::Distance(bot->object().position(), member->object().position()), bot->attackDistance + 0.2f);
        ASSERT_GE(member->hits, 2) << path;
        EXPECT_FLOAT_EQ(member->taken, static_cast<float>(bot->damage) * 1.5f * static_cast<float>(member->hits));
        // One blow a strike clip at most.
        EXPECT_LE(member->hits, 6);
        // The next bot must be alone with the member, or this one's blows would be counted as its
        // own.
        Destroy(&bot->object());
        Frames(1);
    }
}

TEST_F(MeleeBotTest, AWatchingBotChasesOnlyAMemberStrictlyInsideItsViewAngle) {
    SimpleBot* bot = Place(kBot, {0, 0, -2});
    member->object().SetPosition({3, 0, -2});  // straight to the right: 90 degrees off
    bot->object().SendMessage("makeInstantAttack", false, true);
    EXPECT_EQ(bot->currentAction.Name(), "Idling");
    Seconds(1);
    EXPECT_EQ(bot->currentAction.Name(), "Idling");
    EXPECT_TRUE(bot->navAgent->velocity() == Vec3(0));

    // Now 1 m to the side and 3 m ahead, about 18 degrees off. The distance is nearly the same as
    // before, 3.2 m against 3 m, so it is the angle that decides.
    member->object().SetPosition({1, 0, 1});
    Frames(1);
    EXPECT_EQ(bot->currentAction.Name(), "Following");
    EXPECT_EQ(bot->targetObject.Get(), &member->object());
}

// Two limits are tested: attackDistance for starting a blow and simpleAttackRadius for landing it.
// The bot's methods are called directly with no frame in between, so it stays at the origin and
// the member's z is the exact distance.
TEST_F(MeleeBotTest, BlowsStartAndLandOnlyStrictlyWithinTheirDistances) {
    SimpleBot* bot = Place(kBot, {0, 0, 0});
    bot->object().SendMessage("makeInstantAttack", true, true);
    struct Case {
        float distance;
        bool starts;
    };
    // A member exactly at the limit is out of reach; one centimetre nearer it is within.
    for (Case c : {Case{bot->attackDistance, false}, Case{bot->attackDistance - 0.01f, true}}) {
        member->object().SetPosition({0, 0, c.distance});
        EXPECT_EQ(bot->InAttackRadius(), c.starts) << c.distance;
    }
    for (Case c : {Case{bot->simpleAttackRadius, false}, Case{bot->simpleAttackRadius - 0.01f, true}}) {
        member->hits = 0;
        member->object().SetPosition({0, 0, c.distance});
        bot->HurtTarget();
        EXPECT_EQ(member->hits, c.starts ? 1 : 0) << c.distance;
    }
}

TEST_F(MeleeBotTest, AMemberOutOfSightIsChasedByPositionAndStruckOnlyWhenSeenAgain) {
    // Behind the low wall at x = 2 and turned away: the bot sees nobody.
    member->object().SetPosition({4, 0, 0});
    SimpleBot* bot = Place(kBot, {0, 0, 0}, 180);
    bot->object().SendMessage("makeInstantAttack", true, true);
    Frames(1);
    // The target is set although the bot has no view of it: choosing whom to chase does not depend
    // on sight.
    EXPECT_FALSE(bot->InStraightView());
    EXPECT_EQ(bot->targetObject.Get(), &member->object());
    Seconds(6);
    // It went round the wall, found its target and struck it.
    EXPECT_GE(member->hits, 1);
}

TEST_F(MeleeBotTest, EveryHitStunsAnewAndTheChaseResumesAfterTheFirstClip) {
    SimpleBot* bot = Place(kBot, {2, 0, -3});
    bot->object().SendMessage("makeInstantAttack", true, true);
    Seconds(0.3f);
    // The length of the first hit clip is taken as the length of the stun. With 1 s, the shots
    // below fall at 0 and 0.8 s, and the checks at about 1.6 and 1.9 s.
    float stun = bot->getHitAnimations[0]->length;
    Shoot(*bot, 5);
    EXPECT_EQ(bot->currentAction.Name(), "GettingHit");
    EXPECT_TRUE(bot->navAgent->isStopped());
    Seconds(stun * 0.8f);
    Shoot(*bot, 5);
    Seconds(stun * 0.8f);
    // Longer than one stun since the first hit, shorter since the latest.
    EXPECT_EQ(bot->currentAction.Name(), "GettingHit");
    // This makes 1.1 stuns since the latest hit, so the bot is free again.
    Seconds(stun * 0.3f);
    EXPECT_EQ(bot->currentAction.Name(), "Following");
    EXPECT_FALSE(bot->navAgent->isStopped());
}

TEST_F(MeleeBotTest, AHitDuringAStrikeLetsTheClipStillLandItsBlow) {
    member->object().SetPosition({0, 0, 1});
    SimpleBot* bot = Place(kBot, {0, 0, 0});
    bot->object().SendMessage("makeInstantAttack", true, true);
    ASSERT_TRUE(RunUntil(*bot, "MakingSimpleAttack", 1));
    // Shot again and again, it stays stunned; the blow still lands, once.
    for (float t = 0; t < bot->attackAniTime; t += 0.1f) {
        // One point of damage a shot keeps the bot alive through the whole strike.
        Shoot(*bot, 1);
        EXPECT_EQ(bot->currentAction.Name(), "GettingHit");
        // Seconds adds a frame, so each round lasts 0.12 s while t grows by 0.1. The loop
        // therefore runs past the end of the strike clip.
        Seconds(0.1f);
    }
    EXPECT_EQ(member->hits, 1);
}

TEST_F(MeleeBotTest, AnAmbushBotWithoutAStartMessageFindsItsTargetWhenHit) {
    SimpleBot* bot = Place(kBot, {2, 0, -3});
    EXPECT_EQ(bot->targetObject.Get(), nullptr);
    Shoot(*bot, 5);
    // The hit alone has to wake the bot: no message was sent, and it had no target before. The
    // wait covers the stun and a little more.
    Seconds(bot->getHitAnimations[0]->length + 0.1f);
    EXPECT_EQ(bot->currentAction.Name(), "Following");
    EXPECT_EQ(bot->targetObject.Get(), &member->object());
    EXPECT_FLOAT_EQ(bot->navAgent->speed, bot->runSpeed);
    Seconds(6);
    EXPECT_GE(member->hits, 1);
}

struct Pace {
    float agentSpeed;
    bool runs;
    // In both rows this is the agent's speed over the clip's own: 1 / 1 gives 1 for the walk, 2 /
    // 4 gives 0.5 for the run.
    float clipWeight;  // of the clip that plays
};

class MeleePaces : public MeleeBotTest, public testing::WithParamInterface<Pace> {};

TEST_P(MeleePaces, TheAgentsSpeedPicksAndPacesTheWalkOrRunClip) {
    const Pace& p = GetParam();
    // The bot has 9 m of straight way. At 2 m/s it covers 3 m at most before the measurement, so
    // it is still on the move then.
    member->object().SetPosition({0, 0, 4.5f});
    SimpleBot* bot = Place(kBot, {0, 0, -4.5f});
    bot->object().SendMessage("makeInstantAttack", true, true);
    // Set after the message, because starting the chase puts the agent at runSpeed and would
    // overwrite it.
    bot->navAgent->speed = p.agentSpeed;
    Seconds(1.5f);
    // The measured speed goes into the expected values below; the agent's nominal one would be too
    // coarse for a tolerance of 1e-4.
    float speed = glm::length(bot->horizontalVelocity);
    ASSERT_NEAR(speed, p.agentSpeed, 0.05f);
    const ClipPtr& playing = p.runs ? bot->runAnimation : bot->walkAnimation;
    const ClipPtr& resting = p.runs ? bot->walkAnimation : bot->runAnimation;
    EXPECT_NEAR(Weight(*bot, playing), p.clipWeight, 0.03f);
    EXPECT_NEAR(Weight(*bot, resting), 0, 0.01f);
    // Each clip is paced by the speed over its own full speed. The walk is the one that takes
    // runAnimationSpeedcorrection, with a further factor of 1.5.
    float pace = p.runs ? speed / bot->runSpeed * bot->animationSpeedcorrection
                        : bot->runAnimationSpeedcorrection * speed / bot->walkSpeed * 1.5f;
    EXPECT_NEAR(bot->thisAnimation->GetState(playing->name)->speed, pace, 1e-4f);
    EXPECT_TRUE(bot->soundManager->autoplaySteps);
    EXPECT_NEAR(bot->soundManager->stepDelay, bot->stepSoundSync.Evaluate(speed), 1e-4f);
}

// The shipped bot runs at 4 m/s and walks at 1 m/s.
INSTANTIATE_TEST_SUITE_P(Speeds, MeleePaces, testing::Values(Pace{1, false, 1}, Pace{2, true, 0.5f}));

TEST_F(MeleeBotTest, ADeadBotIgnoresEverythingUntilThePoolBringsItBackToFight) {
    // The counter is static and outlives a test, so it is cleared before the pool is used.
    LevelControl::enemiesWaitingForRespawn = 0;
    Object* point = Thing("Spawn", {2, 0, -3});
    auto* spawner = point->AddComponent<EnemySpawner>();
    spawner->generationType = gType::Level2;
    spawner->firstGeneration = firstGen::BeatGuy;
    spawner->enemyStartsFrom = startAction::Idle;
    Object* made = level->GenerateEnemyAtRuntime(spawner);
    ASSERT_NE(made, nullptr);
    auto* bot = made->GetComponent<SimpleBot>();
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->currentAction.Name(), "Idling");
    Frames(1);

    Shoot(*bot, 1000, "Head");
    ASSERT_TRUE(Dead(*bot));
    EXPECT_EQ(bot->currentAction.Name(), "Wait");
    EXPECT_FALSE(bot->navAgent->enabled());
    // Remembered to show later that the revived bot was moved to its new spawn point.
    Vec3 lying = made->position();
    // Neither another hit nor a second kill may stir the body: it has to remain in "Wait".
    Shoot(*bot, 10);
    bot->object().SendMessage("KillMain", {}, true);
    Frames(10);
    EXPECT_EQ(bot->currentAction.Name(), "Wait");

    Seconds(MainDamageReciever::kRespawnDelay + 0.1f);
    // The bot must be ready before the level is asked for an enemy, since the checks below expect
    // this very bot back and not a new one.
    ASSERT_TRUE(bot->readyToRespawn);
    Object* again = Thing("Spawn again", {3, 0, -3});
    auto* respawner = again->AddComponent<EnemySpawner>();
    // Same type and kind as the first spawner, but no start action is set, and the bot comes back
    // chasing instead of idling.
    respawner->generationType = gType::Level2;
    respawner->firstGeneration = firstGen::BeatGuy;
    auto placed = level->ManualPlaceEnemies({respawner});
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].Get(), bot);
    EXPECT_FALSE(Dead(*bot));
    EXPECT_FLOAT_EQ(bot->mainDamageRec->health, bot->mainDamageRec->defaultHealth);
    EXPECT_TRUE(bot->navAgent->enabled());
    EXPECT_EQ(bot->currentAction.Name(), "Following");
    // The two spawn points lie 1 m apart, so half a metre is enough to tell them apart.
    EXPECT_GT(math::Distance(made->position(), lying), 0.5f);

    Seconds(6);
    EXPECT_GE(member->hits, 1);
}

}  // namespace
