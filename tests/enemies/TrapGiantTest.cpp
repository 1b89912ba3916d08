// The shipped giant in the baked room: its rhythm of roars, strikes and rests,
// the roar of impatience, body hits that only make it flinch, its two loads,
// the death they start, and the pool's revival.
#include "enemies/melee/TrapGiant.h"
#include "enemies/melee/TrapGiantLoad.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/EnemySpawner.h"
#include "missions/camera/CameraMoveTrigger.h"
#include "tests/enemies/MeleeFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace eng;
using namespace game;

namespace {

constexpr const char* kGiant = "Prefabs/Enemies/Level0/TrapGiant";

// Plays the giant's fight against one target standing 2.5 units ahead of the origin, where the
// giant is placed by default. Most tests start it with a makeInstantAttack message, true to chase
// and false to watch, and then compare the order of its actions, taking waiting times from the
// clips' own lengths. Loads are damaged either by a message to the load itself or through its
// hitbox part, and the tests follow how each break changes the giant's action and its count of
// destroyed loads.
class TrapGiantTest : public enemies_test::MeleeTest {
protected:
    void SetUp() override {
        MeleeTest::SetUp();
        member = MakeTarget({0, 0, 2.5f});
        Team({member});
    }
    void TearDown() override {
        // The time scale is static and the death scene leaves it at 0.1, so without this reset
        // later tests would run in slow motion.
        Time::timeScale = 1;
        MeleeTest::TearDown();
    }
    TrapGiant* Giant(Vec3 at = {0, 0, 0}, float yaw = 0) { return Place<TrapGiant>(kGiant, at, yaw); }
    /// The steps the giant goes through over that time, each change once,
    /// leaving out the chase between them.
    /// Stops early once `until` has been reached that many times.
    std::vector<std::string> Steps(TrapGiant& giant, float seconds, const std::string& until = "", int times = 1) {
        std::vector<std::string> seen;
        std::string last;
        for (float t = 0; t < seconds; t += kStep) {
            const std::string& now = giant.currentAction.Name();
            if (now != last && now != "Following") seen.push_back(now);
            // This is updated for Following too, so a strike, a chase and another strike give two
            // entries, while an action lasting many frames gives one.
            last = now;
            // The check comes before the next frame is run, so the giant is still in the awaited
            // step when this returns. An empty name never stops the loop early.
            if (!until.empty() && std::count(seen.begin(), seen.end(), until) == times) break;
            Frames(1);
        }
        return seen;
    }
    void HitLoad(TrapGiantLoad& load, float damage) {
        load.object().SendMessage("GetDamage",
                                  Value::Record(DamageParams(shooter, load.object().position(), 20, damage)), true);
    }
    /// A shot at the load's relay part, as a member's gun delivers it.
    void ShootLoad(TrapGiantLoad& load, float damage) {
        auto* part = load.object().Find("Hitbox")->GetComponent<DamageReciever>();
        part->GetDamage(DamageParams(shooter, part->object().position(), 20, damage));
    }

    enemies_test::Target* member = nullptr;
};

// Steps can list equal strikes separately only when another action lies between them, and here
// that is the Following it leaves out.
const std::vector<std::string> kThreeStrikes = {"MakingSimpleAttack", "MakingSimpleAttack", "MakingSimpleAttack"};

// The first list is taken by value, so constants such as kThreeStrikes can be passed and stay
// unchanged.
std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(TrapGiantTest, AWatchingGiantRoarsStrikesThreeTimesRestsAndStrikesThreeMore) {
    TrapGiant* giant = Giant();
    ASSERT_NE(giant, nullptr);
    giant->object().SendMessage("makeInstantAttack", false, true);
    // The clips take turns: a roar, three strikes, a rest, three strikes, a roar.
    auto seen = Steps(*giant, 20);
    // Ten entries in all: idling, a roar, three strikes, a rest, three strikes, a roar.
    auto expected = Then(Then(Then(Then({"Idling", "WaitForAnger"}, kThreeStrikes), {"WaitForTireEnd"}), kThreeStrikes),
                         {"WaitForAnger"});
    ASSERT_GE(seen.size(), expected.size());
    // The 20 s may bring further steps, and only the first ten are compared.
    seen.resize(expected.size());
    EXPECT_EQ(seen, expected);
    EXPECT_GE(member->hits, 6);
    EXPECT_FLOAT_EQ(member->taken, static_cast<float>(giant->damage * member->hits));
}

TEST_F(TrapGiantTest, AGiantStartedAtOnceChasesAndRoarsOnlyAfterItsFirstThreeStrikes) {
    TrapGiant* giant = Giant();
    giant->object().SendMessage("makeInstantAttack", true, true);
    EXPECT_EQ(giant->currentAction.Name(), "Following");
    // The 7 s is only an upper limit; the run ends at the first roar.
    EXPECT_EQ(Steps(*giant, 7, "WaitForAnger"), Then(kThreeStrikes, {"WaitForAnger"}));
    // The roar leaves it tired: the next spent count is a rest.
    ASSERT_TRUE(RunUntil(*giant, "Following", giant->angerAnimation->length + 0.1f));
    EXPECT_TRUE(giant->tired);
    EXPECT_EQ(giant->attackCount, 0);
}

TEST_F(TrapGiantTest, AChaseThatNeverReachesItsTargetRoarsAfterEightSeconds) {
    TrapGiant* giant = Giant();
    giant->attackDistance = 0;  // never in reach
    giant->object().SendMessage("makeInstantAttack", true, true);
    // The two checks lie 0.2 s on either side of the limit: still chasing at 7.8 s, roaring at 8.2
    // s.
    Seconds(TrapGiant::kImpatience - 0.2f);
    EXPECT_EQ(giant->currentAction.Name(), "Following");
    Seconds(0.4f);
    EXPECT_EQ(giant->currentAction.Name(), "WaitForAnger");
    // The agent has to be stopped as well, or the giant would go on moving while it roars.
    EXPECT_TRUE(giant->navAgent->isStopped());
}

TEST_F(TrapGiantTest, BodyHitsOnlyMakeItFlinchAndWakeAWatchingGiantWithoutARoar) {
    member->object().SetPosition({3, 0, 0});  // straight to its side: unseen
    TrapGiant* giant = Giant();
    giant->object().SendMessage("makeInstantAttack", false, true);
    Frames(5);
    ASSERT_EQ(giant->currentAction.Name(), "Idling");
    Shoot(*giant, 10);
    // The hit leads straight to the chase, whereas a watching giant that sees its target roars
    // first.
    EXPECT_EQ(giant->currentAction.Name(), "Following");
    Frames(3);
    float flinch = 0;
    // The weights of all the hit clips are added up, so the test does not depend on which of them
    // was played.
    for (const ClipPtr& clip : giant->getHitAnimations) flinch += giant->thisAnimation->GetState(clip->name)->weight();
    EXPECT_GT(flinch, 0);

    // A hit in the middle of a strike does not stop it.
    ASSERT_TRUE(RunUntil(*giant, "MakingSimpleAttack", 5));
    Shoot(*giant, 10);
    EXPECT_EQ(giant->currentAction.Name(), "MakingSimpleAttack");
    // Its first roar comes after three strikes, this one the first.
    auto seen = Steps(*giant, 6);
    ASSERT_GE(seen.size(), 4u);
    seen.resize(4);
    EXPECT_EQ(seen, Then(kThreeStrikes, {"WaitForAnger"}));
}

TEST_F(TrapGiantTest, ALoadHoldsAtZeroBreaksBelowItAndTheFirstStaggersTheGiant) {
    TrapGiant* giant = Giant();
    giant->object().SendMessage("makeInstantAttack", true, true);
    ASSERT_TRUE(RunUntil(*giant, "MakingSimpleAttack", 3));
    TrapGiantLoad& load = *giant->leftLoad;
    EXPECT_EQ(load.giant.Get(), giant);
    EXPECT_FLOAT_EQ(load.loadHealth, load.totalHealth);
    // Damage equal to the load's whole health leaves it at exactly 0 and still standing. It breaks
    // only below zero, so one more point is needed, unlike the sentry, which falls at zero.
    ShootLoad(load, load.totalHealth);
    EXPECT_FLOAT_EQ(load.loadHealth, 0);
    EXPECT_TRUE(load.object().activeSelf());
    EXPECT_EQ(giant->loadsDestroyed, 0);
    // Load hits are not hits on the giant.
    EXPECT_FLOAT_EQ(giant->mainDamageRec->health, giant->mainDamageRec->defaultHealth);

    ShootLoad(load, 1);
    EXPECT_FALSE(load.object().activeSelf());
    EXPECT_EQ(giant->loadsDestroyed, 1);
    EXPECT_EQ(giant->currentAction.Name(), "WaitForLoadDestruction");
    EXPECT_TRUE(giant->navAgent->isStopped());
    // The stagger lasts as long as its clip and passes into a roar, which in turn leaves the giant
    // tired and chasing.
    Seconds(giant->firstHitAni->length + 0.05f);
    EXPECT_EQ(giant->currentAction.Name(), "WaitForAnger");
    ASSERT_TRUE(RunUntil(*giant, "Following", giant->angerAnimation->length + 0.1f));
    EXPECT_TRUE(giant->tired);
    EXPECT_FALSE(Dead(*giant));
}

TEST_F(TrapGiantTest, TheSecondLoadStartsTheDeathAndTheClipBlowsTheHeadOffInBulletTime) {
    auto* gui = Thing("Gui", {})->AddComponent<InGameGUI>();
    LevelControl::gameGui = gui;
    TrapGiant* giant = Giant();
    giant->object().SendMessage("makeInstantAttack", true, true);
    ASSERT_TRUE(RunUntil(*giant, "WaitForTireEnd", 12) || giant->currentAction.Name() == "WaitForTireEnd");
    // Both in quick succession, in the middle of a rest.
    HitLoad(*giant->rightLoad, 1000);
    // Only two frames separate the breaks, so the second load goes before the reaction to the
    // first has had time to play out.
    Frames(2);
    HitLoad(*giant->leftLoad, 1000);
    EXPECT_EQ(giant->loadsDestroyed, 2);
    EXPECT_EQ(giant->currentAction.Name(), "Wait");
    EXPECT_TRUE(giant->cameraMoveTrigger->needToSkip);
    // Losing both loads does not kill at once; the death waits for an event inside the clip that
    // has just started.
    EXPECT_FALSE(Dead(*giant));
    int exp = static_cast<int>(level->exp.size());

    // A clip without events gives 0 and fails the assert below, instead of calling front() on an
    // empty list.
    float blowAt = giant->secondHitAni->events.empty() ? 0 : giant->secondHitAni->events.front().time;
    ASSERT_GT(blowAt, 0);
    // Stops 0.1 s short of the event, where the giant must still live; the next 0.2 s carry it 0.1
    // s past, where it must be dead.
    Seconds(blowAt - 0.1f);
    EXPECT_FALSE(Dead(*giant));
    Seconds(0.2f);
    EXPECT_TRUE(Dead(*giant));
    // The death adds exactly one entry to the level's experience list.
    EXPECT_EQ(static_cast<int>(level->exp.size()), exp + 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    // The head is shrunk to almost nothing and not detached, so a revival has to restore its
    // scale.
    EXPECT_LT(giant->headDamage->object().localScale().x, 0.1f);
}

TEST_F(TrapGiantTest, ALoadOfADeadGiantStillRunsItsBreakAndTheCameraMove) {
    TrapGiant* giant = Giant();
    // This death comes from body damage with both loads intact, so the breaks below happen on a
    // giant that is already dead.
    Shoot(*giant, 100000);
    ASSERT_TRUE(Dead(*giant));
    HitLoad(*giant->leftLoad, 1000);
    HitLoad(*giant->rightLoad, 1000);
    EXPECT_EQ(giant->loadsDestroyed, 2);
    EXPECT_TRUE(giant->cameraMoveTrigger->needToSkip);
}

TEST_F(TrapGiantTest, APooledGiantComesBackWholeAndFightsWithoutAStartMessage) {
    // The count is static, so it is cleared of whatever earlier tests left in it.
    LevelControl::enemiesWaitingForRespawn = 0;
    Object* point = Thing("Spawn", {0, 0, 0});
    auto* spawner = point->AddComponent<EnemySpawner>();
    spawner->generationType = gType::Level0;
    spawner->firstGeneration = firstGen::TrapGiant;
    spawner->enemyStartsFrom = startAction::Run;
    Object* made = level->GenerateEnemyAtRuntime(spawner);
    ASSERT_NE(made, nullptr);
    auto* giant = made->GetComponent<TrapGiant>();
    ASSERT_NE(giant, nullptr);
    Frames(1);
    HitLoad(*giant->leftLoad, 1000);
    HitLoad(*giant->rightLoad, 1000);
    // The killing event lies within this clip, so waiting out its full length is enough for the
    // death.
    Seconds(giant->secondHitAni->length);
    ASSERT_TRUE(Dead(*giant));
    Seconds(MainDamageReciever::kRespawnDelay + 0.1f);
    ASSERT_TRUE(giant->readyToRespawn);

    Object* again = Thing("Spawn again", {-2, 0, -2});
    auto* respawner = again->AddComponent<EnemySpawner>();
    // Unlike the first point, this one leaves enemyStartsFrom at its default.
    respawner->generationType = gType::Level0;
    respawner->firstGeneration = firstGen::TrapGiant;
    auto placed = level->ManualPlaceEnemies({respawner});
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].Get(), giant);
    EXPECT_FALSE(Dead(*giant));
    EXPECT_EQ(giant->loadsDestroyed, 0);
    // Both loads were switched off when they broke, so the revival must activate them again as
    // well as refill their health.
    for (TrapGiantLoad* load : {giant->leftLoad.Get(), giant->rightLoad.Get()}) {
        EXPECT_TRUE(load->object().activeSelf());
        EXPECT_FLOAT_EQ(load->loadHealth, load->totalHealth);
    }
    // Undoes the shrinking done by the death clip.
    EXPECT_FLOAT_EQ(giant->headDamage->object().localScale().x, 1);
    // The pool sends no start message: the revival itself starts the chase.
    EXPECT_EQ(giant->currentAction.Name(), "Following");
    Seconds(6);
    EXPECT_GE(member->hits, 1);

    // And it takes both loads again to bring it down.
    HitLoad(*giant->leftLoad, 1000);
    // This is the reaction to a first load. Had the count of destroyed loads survived the pool,
    // the giant would not be staggering here as if it were fresh.
    EXPECT_EQ(giant->currentAction.Name(), "WaitForLoadDestruction");
}

}  // namespace
