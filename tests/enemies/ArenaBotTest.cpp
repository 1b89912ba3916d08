// The shipped arena bots in the baked room: the chase and the strike, the
// multipliers, knife stabs from both sides under each stab reaction, death
// and the pool's revival.
#include "enemies/arena/ArenaBot.h"
#include "enemies/arena/ArenaHitGuy.h"
#include "engine/physics/Collider.h"
#include "level/runtime/EnemySpawner.h"
#include "tests/enemies/GunmanFixture.h"

using namespace eng;
using namespace game;

namespace {

// Both prefabs share a file name and differ by level folder. The Level3 one carries the
// ArenaHitGuy component, a kind of ArenaBot, so the same helpers serve both.
constexpr const char* kBot = "Prefabs/Enemies/Level2/NailMan";
constexpr const char* kHitGuy = "Prefabs/Enemies/Level3/NailMan";

// A test starts with one member that counts its hits, set as the player the bots chase, and two
// bare objects tagged Player: one is named as the source of shots, the other is moved next to a
// bot to stab it. Bots are made by the tests themselves.
class ArenaBotTest : public enemies_test::GunmanTest {
protected:
    void SetUp() override {
        GunmanTest::SetUp();
        LoadRoom();
        member = MakeTarget({-3, 0, 3});
        // Set before a bot is made, because a bot has picked its target and is chasing after the
        // single frame that Bot() runs.
        LevelControl::player = &member->object();
        shooter = Thing("Shooter", {4, 0, 4}, "Player");
        stabber = Thing("Stabber", {0, 0, 0}, "Player");
    }
    // Gives null if the prefab does not load. One frame of 0.02 s runs before the bot is handed
    // out, so a test can read its first action at once.
    ArenaBot* Bot(Vec3 at, const char* path = kBot, float yaw = 0) {
        Prefab bot = Prefab::Load(path);
        if (!bot) return nullptr;
        Object* made = world().Instantiate(*bot, at, math::Euler(0, yaw, 0));
        world().Frame(0.02f);
        return made->GetComponent<ArenaBot>();
    }
    void Shoot(ArenaBot& bot, float damage, const std::string& bone = "chest") {
        // The hit goes to the body part of that name and not to the main receiver, so the bot
        // takes it as it would a real shot. A name that matches no part does nothing and reports
        // nothing.
        for (auto* part : bot.object().GetComponentsInChildren<DamageReciever>(true))
            if (part->object().name == bone)
                part->GetDamage(DamageParams(shooter, part->object().position(), 20, damage));
    }
    /// A member a metre behind the bot (or in front of it) sends the stab.
    void Stab(ArenaBot& bot, bool fromBehind) {
        // Placed along the bot's own forward axis, so front and back hold for any yaw.
        Vec3 at = bot.object().position() + bot.object().forward() * (fromBehind ? -1.0f : 1.0f);
        stabber->SetPosition(at);
        bot.object().SendMessage(fromBehind ? "BackStab" : "FrontStab", Value(stabber), true);
    }
    bool Dead(ArenaBot& bot) { return bot.mainDamageRec->dead; }
    bool RunUntil(ArenaBot& bot, const std::string& action, int maxFrames) {
        // The action is compared before a frame is run, so one already under way costs no time. A
        // false result means that maxFrames went by without it.
        for (int i = 0; i < maxFrames && bot.currentAction.Name() != action; ++i) Frames(1);
        return bot.currentAction.Name() == action;
    }
    bool AgentOn(ArenaBot& bot) { return bot.navAgent->enabled(); }
    // Cut to whole frames plus one, so that at least the asked time passes: 0.5 s is 25 + 1 = 26
    // frames, or 0.52 s.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f) + 1); }

    enemies_test::Target* member = nullptr;
    Object* shooter = nullptr;
    Object* stabber = nullptr;
};

TEST_F(ArenaBotTest, ChasesMemberZeroAndStrikesItWhereItStands) {
    // About 7.8 m from the member, so the bot has to cross the room before its first blow.
    ArenaBot* bot = Bot({2, 0, -3});
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->currentAction.Name(), "Following");
    EXPECT_EQ(bot->targetObject.Get(), &member->object());
    EXPECT_FLOAT_EQ(bot->navAgent->speed, bot->runSpeed);

    Seconds(6);
    EXPECT_LT(math::Distance(bot->object().position(), member->object().position()), 1.5f);
    ASSERT_GE(member->hits, 2);
    // A blow takes 5, so the sum must match the count exactly: three hits make 15.
    EXPECT_FLOAT_EQ(member->taken, 5.0f * member->hits);
    // One blow a strike clip at most.
    EXPECT_LE(member->hits, 6);
}

TEST_F(ArenaBotTest, MultipliersScaleHealthAndCutTheBlowTowardZero) {
    ArenaBot* bot = Bot({-3, 0, 1.5f});
    bot->object().SendMessage("ApplyMultiplyers", Value::Record(Vec2(1.5f, 1.5f)), true);
    EXPECT_FLOAT_EQ(bot->mainDamageRec->health, 1.5f * bot->mainDamageRec->defaultHealth);
    // Damage is a whole number: 5 x 1.5 = 7.5 is cut to 7, not rounded to 8.
    EXPECT_EQ(bot->damage, 7);
    Seconds(2);
    ASSERT_GE(member->hits, 1);
    EXPECT_FLOAT_EQ(member->taken, 7.0f * member->hits);
}

TEST_F(ArenaBotTest, AMemberThatStepsBackBeforeTheBlowLandsTakesNothing) {
    ArenaBot* bot = Bot({-3, 0, 2});
    ASSERT_TRUE(RunUntil(*bot, "MakingSimpleAttack", 100));
    // The bot began a metre away. Moved in the middle of the strike, the member is 2.6 m from that
    // place when the blow is due.
    member->object().SetPosition({-3, 0, 4.6f});
    Seconds(0.6f);
    EXPECT_EQ(member->hits, 0);
    // The blow was spent on empty air. Without this check, no hits could also mean that its moment
    // had not come yet.
    EXPECT_TRUE(bot->damageDone);
    // The full strike clip passes before the bot chases again.
    EXPECT_EQ(bot->currentAction.Name(), "MakingSimpleAttack");
    Seconds(0.5f);
    EXPECT_NE(bot->currentAction.Name(), "MakingSimpleAttack");
}

TEST_F(ArenaBotTest, AnswersTheSpawnersStartMessageAndFlinchesWhenHit) {
    ArenaBot* bot = Bot({3, 0, -3});
    // The spawners require an answer; a missing one would log an error.
    bot->object().SendMessage("makeInstantAttack", false, true);
    EXPECT_EQ(bot->currentAction.Name(), "Following");
    Shoot(*bot, 10);
    EXPECT_EQ(bot->currentAction.Name(), "GettingHit");
    // A flinch halts the agent by its stopped flag, while the stab tests look for an agent that is
    // switched off.
    EXPECT_TRUE(bot->navAgent->isStopped());
    Seconds(bot->getHitAnimations[0]->length + 0.1f);
    EXPECT_EQ(bot->currentAction.Name(), "Following");
    EXPECT_FALSE(bot->navAgent->isStopped());
}

// One row of the stab table. Members are initialised in order, so chasesOn can be worked out from
// dies: a bot that lives chases on unless the row says otherwise in a fifth value.
struct StabCase {
    const char* path;
    StabReactions reaction;
    bool fromBehind;
    bool dies;
    bool chasesOn = !dies;
};

class ArenaStabs : public ArenaBotTest, public testing::WithParamInterface<StabCase> {};

TEST_P(ArenaStabs, TheStabPlaysThroughThenKillsOrLetsTheBotChaseOn) {
    const StabCase& c = GetParam();
    ArenaBot* bot = Bot({1, 0, -2}, c.path, 90);
    // Set over the prefab's own reaction, so one prefab can be run through several of them.
    bot->stabReaction = c.reaction;
    Stab(*bot, c.fromBehind);
    // The message acts at once: no frame has run since the stab, yet the bot already waits with
    // its agent off.
    EXPECT_EQ(bot->currentAction.Name(), "Wait");
    EXPECT_FALSE(AgentOn(*bot));
    Seconds(ArenaBot::kPullSeconds);
    // Pulled a metre from the stabber, back or face to it.
    EXPECT_NEAR(math::Distance(bot->object().position(), stabber->position()), 1.0f, 0.05f);
    Vec3 toStabber = glm::normalize(stabber->position() - bot->object().position());
    // The dot product of the bot's forward and the direction to the stabber: -1 with its back
    // turned, 1 face to face.
    EXPECT_NEAR(glm::dot(bot->object().forward(), toStabber), c.fromBehind ? -1.0f : 1.0f, 0.05f);
    // A deadly stab does not kill during the pull; the death comes later, within the next 1.5 s.
    EXPECT_FALSE(Dead(*bot));

    Seconds(1.5f);
    EXPECT_EQ(Dead(*bot), c.dies);
    // The root collider is off during the stab and must be back on afterwards, for a dead bot as
    // well as a living one.
    EXPECT_TRUE(bot->thisCollider->enabled());
    if (!c.dies) {
        EXPECT_TRUE(AgentOn(*bot));
        EXPECT_EQ(bot->currentAction.Name() != "Wait", c.chasesOn);
        // A survivor must still feel hits. For the hit guy left standing in "Wait", this is the
        // hit that wakes it.
        Shoot(*bot, 10);
        EXPECT_EQ(bot->currentAction.Name(), "GettingHit");
    }
}

// The reaction names the sides from which a stab kills. A back stab under FrontOnly is survived,
// so dies is false and chasesOn becomes true.
INSTANTIATE_TEST_SUITE_P(Reactions, ArenaStabs,
                         testing::Values(StabCase{kBot, StabReactions::BothSides, true, true},
                                         StabCase{kBot, StabReactions::BothSides, false, true},
                                         StabCase{kBot, StabReactions::FrontOnly, true, false},
                                         StabCase{kBot, StabReactions::BackOnly, false, false},
                                         StabCase{kBot, StabReactions::Ignore, true, false},
                                         StabCase{kHitGuy, StabReactions::BackOnly, true, true},
                                         // The hit guy survives a front stab standing, until a hit wakes it.
                                         StabCase{kHitGuy, StabReactions::BackOnly, false, false, false},
                                         StabCase{kHitGuy, StabReactions::FrontOnly, false, true}));

TEST_F(ArenaBotTest, ABotShotDeadDuringASurvivedStabStaysDown) {
    for (bool fromBehind : {true, false}) {
        for (const char* path : {kBot, kHitGuy}) {
            ArenaBot* bot = Bot({1, 0, -2}, path, 90);
            // With Ignore the stab cannot kill, so the death below comes from the shot alone.
            bot->stabReaction = StabReactions::Ignore;
            Stab(*bot, fromBehind);
            Seconds(0.6f);
            Shoot(*bot, 1000);
            ASSERT_TRUE(Dead(*bot));
            // Long enough for the stab to end, when a survivor would get its agent and its chase
            // back. A dead bot must get neither.
            Seconds(1.5f);
            EXPECT_FALSE(AgentOn(*bot)) << path;
            EXPECT_EQ(bot->currentAction.Name(), "Wait") << path;
            // The bot goes before the next one is placed on the same spot, and the frame lets the
            // removal take effect.
            Destroy(&bot->object());
            Frames(1);
        }
    }
}

TEST_F(ArenaBotTest, TheHitGuyHandsTheStabberItsOwnClips) {
    ArenaBot* bot = Bot({1, 0, -2}, kHitGuy);
    auto* guy = dynamic_cast<ArenaHitGuy*>(bot);
    ASSERT_NE(guy, nullptr);
    EXPECT_EQ(guy->ReturnFrontstabAnimation(0), guy->frontAni);
    EXPECT_EQ(guy->ReturnBackstabAnimation(3), guy->backAni);
    // Closes a gap in the checks above, where two null clips would also be equal.
    EXPECT_NE(guy->frontAni, nullptr);
    // The plain bot leaves the member its own stab.
    EXPECT_EQ(Bot({3, 0, -2})->ReturnFrontstabAnimation(0), nullptr);
}

TEST_F(ArenaBotTest, ADeadBotIgnoresEverythingUntilThePoolBringsItBackToFight) {
    for (const char* path : {kBot, kHitGuy}) {
        // The counter is static, so what an earlier pass or test left in it would carry over into
        // this one.
        LevelControl::enemiesWaitingForRespawn = 0;
        Object* point = Thing("Spawn", {2, 0, -3});
        auto* spawner = point->AddComponent<EnemySpawner>();
        // The generation type picks the prefab here, not the path: Level2 makes the plain bot and
        // Level3 the hit guy.
        spawner->generationType = path == kBot ? gType::Level2 : gType::Level3;
        spawner->firstGeneration = firstGen::NailMan;
        spawner->enemyStartsFrom = startAction::Run;
        Object* made = level->GenerateEnemyAtRuntime(spawner);
        ASSERT_NE(made, nullptr) << path;
        Frames(1);
        auto* bot = made->GetComponent<ArenaBot>();
        ASSERT_NE(bot, nullptr);

        // Killed in the middle of a stab: the root collider is off.
        Stab(*bot, true);
        Shoot(*bot, 1000, "head");
        ASSERT_TRUE(Dead(*bot));
        EXPECT_FALSE(AgentOn(*bot));
        // The place of the body, kept to show later that the revival moved it to the new spawn
        // point.
        Vec3 lying = made->position();
        // Neither a hit nor a stab may move a dead bot out of "Wait", start a flinch or pull it
        // about.
        Shoot(*bot, 10);
        Stab(*bot, false);
        Frames(10);
        EXPECT_EQ(bot->currentAction.Name(), "Wait");

        Seconds(MainDamageReciever::kRespawnDelay + 0.1f);
        ASSERT_TRUE(bot->readyToRespawn);
        Object* again = Thing("Spawn again", {3, 0, -3});
        auto* respawner = again->AddComponent<EnemySpawner>();
        respawner->generationType = spawner->generationType;
        respawner->firstGeneration = firstGen::NailMan;
        auto placed = level->ManualPlaceEnemies({respawner});
        ASSERT_EQ(placed.size(), 1u);
        // The pool must hand back the very same component. A newly made enemy would pass most of
        // the checks below.
        EXPECT_EQ(placed[0].Get(), bot);
        EXPECT_FALSE(Dead(*bot));
        // It died with this collider off, so the revival has to switch it on.
        EXPECT_TRUE(bot->thisCollider->enabled());
        EXPECT_TRUE(AgentOn(*bot));
        EXPECT_EQ(bot->currentAction.Name(), "Following");
        EXPECT_GT(math::Distance(made->position(), lying), 0.5f);

        // The member and its count outlive both passes of the loop, so only hits added from here
        // on prove that the revived bot fights.
        int before = member->hits;
        Seconds(6);
        EXPECT_GT(member->hits, before) << path;
        Destroy(made);
        Frames(1);
    }
}

}  // namespace
