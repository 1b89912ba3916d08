// The shipped bosses in the melee room: the bar that shows only the top of the
// health, the fall, the recovery and getting up, bursts of three with the
// flash, the entrance, "Stop", the final boss's lines and mission trigger,
// and the revival of both.
#include "enemies/bosses/BigBoss.h"
#include "enemies/bosses/BigBossFinal.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "tests/enemies/BossFixture.h"

using namespace eng;
using namespace game;

namespace {

constexpr const char* kBoss = "Prefabs/Enemies/Level0/BigBossMasked";
constexpr const char* kChief = "Prefabs/Enemies/Level0/BigBossUnmasked01";

class BigBossTest : public enemies_test::BossTest {
protected:
    // The type parameter lets a test ask for the final boss or for the base that both share. The
    // check is an EXPECT because gtest's ASSERT can only be used in a function returning void.
    template <class Boss = BigBoss>
    Boss* Make(const char* path = kBoss) {
        Boss* boss = Place<Boss>(path, {0, 0, 0});
        EXPECT_NE(boss, nullptr) << path;
        return boss;
    }
    /// Health above the boss's fall line.
    float Part(GunBoss& boss) { return boss.mainDamageRec->health - (boss.defaultHealth - boss.healthToFall); }
    /// Hits until the health part is below the value; one hit at most of the part each.
    void HitTo(GunBoss& boss, float part) { HitBy(boss, Part(boss) - part); }
    // Half a point is left: below 1, where the boss falls, but above zero. With 1000 health and a
    // top part of 200, the line lies at 800 and the hit leaves 800.5.
    void Down(GunBoss& boss) { HitTo(boss, 0.5f); }
};

TEST_F(BigBossTest, TheBarShowsOnlyTheTopOfTheHealthAndTheBossFallsBelowOne) {
    BigBoss* boss = Make();
    EXPECT_TRUE(gui->shown);
    EXPECT_EQ(gui->name, "The Iron Mask");
    EXPECT_NE(gui->image, nullptr);
    EXPECT_FLOAT_EQ(boss->defaultHealth, 1000);
    // With true the boss fights at once; the entrance test sends false and gets the start clip
    // first.
    boss->object().SendMessage("makeInstantAttack", true, true);
    struct Case {
        float part;
        float fill;
        bool falls;
    };
    // The fill is the part over 200: 150 gives 0.75 and 1.5 gives 0.0075. At 0.6 the bar still
    // shows 0.003, yet the boss falls, as the part is below 1.
    for (Case c : {Case{150, 0.75f, false}, Case{1.5f, 0.0075f, false}, Case{0.6f, 0.003f, true}}) {
        HitTo(*boss, c.part);
        EXPECT_NEAR(gui->fill(), c.fill, 1e-3) << c.part;
        EXPECT_EQ(boss->currentAction.Name() == "FallProcess", c.falls) << c.part;
    }
    // The fall refills the health; hits while down change neither the bar nor the step.
    EXPECT_FLOAT_EQ(boss->mainDamageRec->health, 1000);
    // The number of updates is compared, since a repeated call with the same value would not show
    // in the last fill.
    size_t updates = gui->fills.size();
    HitBy(*boss, 50);
    EXPECT_EQ(gui->fills.size(), updates);
    EXPECT_EQ(boss->currentAction.Name(), "FallProcess");
}

TEST_F(BigBossTest, AFallenBossRefillsItsBarOverTheRecoveryStandsUpWholeAndChases) {
    BigBoss* boss = Make();
    boss->object().SendMessage("makeInstantAttack", true, true);
    ASSERT_TRUE(RunUntil(*boss, "FireProcess", 6));
    EXPECT_GT(boss->attackCount, 0);
    Down(*boss);
    // The fall clears the burst, so shots fired before it do not count toward the next one.
    EXPECT_EQ(boss->attackCount, 0);
    ASSERT_TRUE(RunUntil(*boss, "Recover", boss->fallAnimation->length + 0.1f));
    HitBy(*boss, 300);  // lying down: only the health goes
    Seconds(boss->timeToRecover / 2);
    // Half the time gives half the bar although 300 health was just lost: while the boss lies
    // down, the bar follows the recovery's clock and not its health.
    EXPECT_NEAR(gui->fill(), 0.5f, 0.02f);
    ASSERT_TRUE(RunUntil(*boss, "StandUp", boss->timeToRecover / 2 + 0.1f));
    EXPECT_NEAR(gui->fill(), 1, 0.01f);
    ASSERT_TRUE(RunUntil(*boss, "Following", boss->standUpAnimation->length + 0.1f));
    // Getting up restores the full 1000, so damage dealt to a boss on the ground does not last.
    EXPECT_FLOAT_EQ(boss->mainDamageRec->health, 1000);
    EXPECT_FALSE(Dead(*boss));
    // And it fights on.
    EXPECT_TRUE(RunUntil(*boss, "Reloading", 8));
}

TEST_F(BigBossTest, FiresBurstsOfThreeWithAFlashAndShotsStopAtTheLevel) {
    BigBoss* boss = Make();
    EXPECT_FLOAT_EQ(boss->customFireRate, boss->shootAnimation->length / 2);
    boss->object().SendMessage("makeInstantAttack", true, true);
    int most = 0;
    bool flashed = false;
    std::vector<double> shots;
    // Goes frame by frame until the reload, which ends the burst; the 10 s limit stops a boss that
    // never gets there.
    for (float t = 0; t < 10 && boss->currentAction.Name() != "Reloading"; t += kStep) {
        int before = boss->attackCount;
        Frames(1);
        // A rise in the count marks a shot; a drop to zero when the burst ends is not taken for
        // one.
        if (boss->attackCount > before) {
            shots.push_back(Time::time);
            // The light and the renderer must both be on in the very frame of a shot, and a tenth
            // of a second after the loop the light must be out.
            flashed = flashed || (boss->muzzleFlash->enabled() && boss->muzzleRenderer->enabled());
        }
        most = std::max(most, boss->attackCount);
    }
    EXPECT_EQ(most, GunBoss::kBurstLength);
    ASSERT_EQ(shots.size(), 3u);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_GT(shots[i] - shots[i - 1], boss->customFireRate);
    EXPECT_TRUE(flashed);
    Seconds(0.1f);
    EXPECT_FALSE(boss->muzzleFlash->enabled());
    EXPECT_GT(member->hits, 0);
    EXPECT_FLOAT_EQ(member->taken, static_cast<float>(boss->damage * member->hits));

    // The low wall at x = 2 stands between the boss and a member behind it.
    member->hits = 0;
    member->object().SetPosition({3, 0, 0});
    // Called directly, so the result depends neither on sight nor on the state of the burst. The
    // count was cleared first, so a single hit through the wall would show.
    boss->Fire(member->object().position() - boss->object().position());
    EXPECT_EQ(member->hits, 0);
}

TEST_F(BigBossTest, AnEntranceLeadsStraightIntoTheChaseWithoutSight) {
    BigBoss* boss = Make();
    member->object().SetPosition({0, 0, -6});  // behind the boss
    boss->object().SendMessage("makeInstantAttack", false, true);
    EXPECT_EQ(boss->currentAction.Name(), "PlayingStartAni");
    // The clip's end is closed in from both sides: still playing about 0.1 s before it, chasing
    // about 0.1 s after.
    Seconds(boss->startAnimation->length - 0.1f);
    EXPECT_EQ(boss->currentAction.Name(), "PlayingStartAni");
    Seconds(0.2f);
    EXPECT_EQ(boss->currentAction.Name(), "Following");
    // The member stands behind the boss, so the target is given by the end of the entrance and not
    // found by sight.
    EXPECT_EQ(boss->targetObject.Get(), &member->object());
}

TEST_F(BigBossTest, AStoppedBossWaitsWithItsBarHiddenUntilAHitSpendsItsPart) {
    BigBoss* boss = Make();
    boss->object().SendMessage("makeInstantAttack", true, true);
    boss->object().SendMessage("Stop", {}, true);
    EXPECT_FALSE(gui->shown);
    EXPECT_EQ(boss->currentAction.Name(), "Wait");
    // Takes 100 of the part of 200. The fill still goes to 0.5 while the bar is hidden, and the
    // hit alone does not wake the boss.
    HitTo(*boss, 100);
    Seconds(1);
    EXPECT_EQ(boss->currentAction.Name(), "Wait");
    EXPECT_NEAR(gui->fill(), 0.5f, 1e-3);
    // Spending the rest of the part ends the wait: the fall takes precedence over "Stop".
    Down(*boss);
    EXPECT_EQ(boss->currentAction.Name(), "FallProcess");
}

TEST_F(BigBossTest, ABossFromThePoolTakesUpTheChase) {
    for (const char* path : {kBoss, kChief}) {
        GunBoss* boss = Make<GunBoss>(path);
        boss->object().SendMessage("makeInstantAttack", true, true);
        boss->mainDamageRec->Kill();
        // Time for the dead boss to become ready for the pool, which is asserted before it is
        // revived.
        Seconds(2.5f);
        ASSERT_TRUE(boss->readyToRespawn) << path;
        // Straight into the chase: the revival plays no entrance, and no frame runs before the
        // action is read.
        boss->object().SendMessage("MainRevive", {}, true);
        EXPECT_FALSE(Dead(*boss));
        EXPECT_EQ(boss->currentAction.Name(), "Following") << path;
        EXPECT_TRUE(RunUntil(*boss, "FireProcess", 6)) << path;
        // A living boss told to revive keeps what it is doing.
        boss->object().SendMessage("MainRevive", {}, true);
        EXPECT_EQ(boss->currentAction.Name(), "FireProcess") << path;
        Destroy(&boss->object());
        Frames(1);
    }
}

// --- the final boss

TEST_F(BigBossTest, TheChiefSpeaksOneLineAHealthStepTheLastAsItFalls) {
    BigBossFinal* chief = Make<BigBossFinal>(kChief);
    ASSERT_EQ(chief->dialogLines.size(), 4u);
    // Four lines over a part of 200 make a step of 50. The first goal is 200 - 50 + 1 = 151, so a
    // part of 155 is still silent. Three more steps down from 151 lead to 1, where the boss falls,
    // and so the last line comes with the fall.
    EXPECT_FLOAT_EQ(chief->healthDialogPart, 50);
    EXPECT_FLOAT_EQ(chief->nextHealthGoal, 151);
    chief->object().SendMessage("makeInstantAttack", false, true);
    EXPECT_FLOAT_EQ(gui->fill(), 1);
    struct Case {
        float part;
        size_t lines;
    };
    // 160 to 40 in one hit speaks only the first; the next hit speaks the second.
    for (Case c : {Case{155, 0}, Case{40, 1}, Case{39, 2}, Case{30, 3}, Case{0.5f, 4}}) {
        HitTo(*chief, c.part);
        EXPECT_EQ(gui->lines.size(), c.lines) << c.part;
    }
    // Compares the order as well as the number of the lines.
    EXPECT_EQ(gui->lines, chief->dialogLines);
    EXPECT_EQ(gui->speaker, "Chief Rask");
    EXPECT_EQ(gui->sets.back(), "DIALOGSET01");
    EXPECT_FLOAT_EQ(gui->durations.back(), 2);
    EXPECT_EQ(chief->currentAction.Name(), "FallProcess");
    // Each line once in the boss's life.
    Seconds(chief->fallAnimation->length + chief->timeToRecover + chief->standUpAnimation->length + 0.5f);
    HitTo(*chief, 10);
    EXPECT_EQ(gui->lines.size(), 4u);
}

TEST_F(BigBossTest, TheChiefFiresItsTriggerOnceAfterItsFirstFallClip) {
    BigBossFinal* chief = Make<BigBossFinal>(kChief);
    auto* next = Thing("Next", {})->AddComponent<enemies_test::CountingTrigger>();
    chief->missionTrigger = next;
    chief->object().SendMessage("makeInstantAttack", true, true);
    Down(*chief);
    // Just short of the clip's end nothing has run yet; the trigger belongs to the step from the
    // fall into "Recover".
    Seconds(chief->fallAnimation->length - 0.1f);
    EXPECT_EQ(next->calls, 0);
    ASSERT_TRUE(RunUntil(*chief, "Recover", 0.3f));
    EXPECT_EQ(next->calls, 1);
    // The boss has to be up and chasing before it can be brought down a second time.
    ASSERT_TRUE(RunUntil(*chief, "Following", chief->timeToRecover + chief->standUpAnimation->length + 0.5f));
    Down(*chief);
    Seconds(chief->fallAnimation->length + 0.5f);
    EXPECT_EQ(next->calls, 1);
    // Nor does its death fire it again.
    chief->mainDamageRec->Kill();
    EXPECT_EQ(next->calls, 1);
}

TEST_F(BigBossTest, AChiefKilledBeforeItsFirstFallStillMovesTheMissionOn) {
    struct Case {
        bool fallFirst;
    };
    for (Case c : {Case{false}, Case{true}}) {
        BigBossFinal* chief = Make<BigBossFinal>(kChief);
        auto* next = Thing("Next", {})->AddComponent<enemies_test::CountingTrigger>();
        chief->missionTrigger = next;
        chief->object().SendMessage("makeInstantAttack", true, true);
        // The second case kills it with the trigger still pending, as the fall clip has not ended.
        if (c.fallFirst) Down(*chief);  // killed while the fall clip plays
        chief->mainDamageRec->Kill();
        // No frame has run since the kill, so the death itself runs the trigger and does not leave
        // it to a later step.
        EXPECT_EQ(next->calls, 1) << c.fallFirst;
        EXPECT_TRUE(chief->missionTriggerActivated);
        // Beyond the point where the fall clip would have ended, to show that the pending call
        // does not come on top.
        Seconds(chief->fallAnimation->length + 0.5f);
        EXPECT_EQ(next->calls, 1) << c.fallFirst;
        Destroy(&chief->object());
        Frames(1);
    }
}

TEST_F(BigBossTest, AChiefToldNotToRecoverStandsUpAndStaysPut) {
    BigBossFinal* chief = Make<BigBossFinal>(kChief);
    chief->recoverAfterFall = false;
    chief->object().SendMessage("makeInstantAttack", true, true);
    Down(*chief);
    // The flag stops neither the recovery nor the getting up: the bar fills as usual, and only the
    // return to the fight is left out.
    ASSERT_TRUE(RunUntil(*chief, "StandUp", chief->fallAnimation->length + chief->timeToRecover + 0.5f));
    EXPECT_NEAR(gui->fill(), 1, 0.01f);
    Vec3 place = chief->object().position();
    size_t updates = gui->fills.size();
    int hits = member->hits;
    // Three seconds past the clip, when other bosses are chasing again. The place, the bar updates
    // and the member's hits were noted before, so a step, a shot or a reaction to the hit below
    // would show.
    Seconds(chief->standUpAnimation->length + 3);
    HitBy(*chief, 100);
    Seconds(1);
    EXPECT_EQ(chief->currentAction.Name(), "StandUp");
    EXPECT_EQ(gui->fills.size(), updates);
    EXPECT_LT(math::Distance(chief->object().position(), place), 0.01f);
    EXPECT_EQ(member->hits, hits);
}

}  // namespace
