// The melee gunman variants in the baked room on their shipped templates:
// the brawler's blow, the raging brute's rage and the crusher's leap, each
// against a stand-in member that stands still.
#include "characters/member/PlayerDamageReciever.h"
#include "enemies/brutes/Bulldozer.h"
#include "enemies/brutes/CrushGuy.h"
#include "engine/animation/Animation.h"

#include <functional>
#include "tests/enemies/GunmanFixture.h"

using namespace eng;
using namespace game;
using enemies_test::GunmanTest;
using enemies_test::Target;

namespace {

class Brutes : public GunmanTest {
protected:
    void SetUp() override {
        GunmanTest::SetUp();
        LoadRoom();
    }
    // Spawn hands back the general Ubot pointer, and the cast narrows it to the kind under test. A
    // prefab that fails to load and one that carries another brain both end as null, which is
    // recorded as a failure naming the kind.
    template <class Kind>
    Kind* SpawnKind(const char* kind, Vec3 at, float yaw = 0) {
        auto* bot = dynamic_cast<Kind*>(Spawn(at, "Level0", yaw, kind));
        EXPECT_NE(bot, nullptr) << kind;
        return bot;
    }
    /// Makes the stand-ins the living team, as the level's team spawn does.
    void Team(const std::vector<Target*>& members) {
        std::vector<Ref<Object>> team;
        std::vector<Ref<PlayerDamageReciever>> vitals;
        for (Target* m : members) {
            team.emplace_back(&m->object());
            vitals.emplace_back(Thing("Vitals", {})->AddComponent<PlayerDamageReciever>());
        }
        LevelControl::staticTeam = team;
        LevelControl::teamDamage = vitals;
    }
    // Returns how many frames passed before the condition held: 0 if it already did, maxFrames if
    // only the last frame brought it about, and -1 if it never came. Callers therefore check for
    // at least 0, not for a true value.
    int FramesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return i;
            Frames(1);
        }
        return done() ? maxFrames : -1;
    }
};

TEST_F(Brutes, TheBrawlerRunsAtAMemberAndStrikesFromCloseRange) {
    auto* bot = SpawnKind<BeatGuy>("BeatGuy", {0, 0, -3});
    Target* member = MakeTarget({0, 0, 3});
    ASSERT_TRUE(RunUntilAction(*bot, "Pursuiting", 20));
    EXPECT_FLOAT_EQ(bot->navAgent->speed, bot->runSpeed);
    ASSERT_TRUE(RunUntilAction(*bot, "MakingSimpleAttack", 300));
    EXPECT_LT(glm::distance(bot->object().position(), member->object().position()), BeatGuy::kAttackReach + 0.1f);
    EXPECT_TRUE(bot->mute);  // deaf while striking
    ASSERT_GE(FramesUntil([&] { return member->hits > 0; }, 100), 0);
    // The wait above stops at the first frame with a hit, so the total is still that of a single
    // blow.
    EXPECT_FLOAT_EQ(member->taken, bot->closeAttackDamage * bot->damageMultiplier);
    ASSERT_TRUE(RunUntilAction(*bot, "Pursuiting", 100));  // every attack ends in a new pursuit
    EXPECT_FALSE(bot->mute);
}

TEST_F(Brutes, ABlowWhoseTargetSteppedAwayLandsNothingAndTheAttackRunsOut) {
    auto* bot = SpawnKind<BeatGuy>("BeatGuy", {0, 0, -3});
    Target* member = MakeTarget({0, 0, -1.5f});
    ASSERT_TRUE(RunUntilAction(*bot, "MakingSimpleAttack", 100));
    // The member stays straight ahead of the bot, so distance and not direction is what makes the
    // blow miss.
    member->object().SetPosition(bot->object().position() + bot->object().forward() * 2.2f);
    float length = bot->animationTime;
    int frames = 0;
    // The cap of 200 frames turns an attack that never ends into a failed length check instead of
    // an endless loop.
    while (bot->currentAction.Name() == "MakingSimpleAttack" && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(member->hits, 0);
    // Frames are turned into seconds at 0.02 s each, so 50 frames would be 1 s. The tolerance of
    // 0.05 s allows two and a half frames.
    EXPECT_NEAR(frames * 0.02f, length, 0.05f);
}

TEST_F(Brutes, TheBruteRagesAtAQuarterOfItsHealthLostSinceItLastCalmed) {
    auto* bot = SpawnKind<Bulldozer>("Bulldozer", {0, 0, -3});
    Target* near = MakeTarget({3, 0, -3});
    Target* far = MakeTarget({-4, 0, 4});
    // The far member, about 8 m off, is listed first and the near one, 3 m off, second, so a brute
    // that simply took the first entry would fail the target check below.
    Team({far, near});
    float full = bot->mainDamageRec->defaultHealth;
    EXPECT_FLOAT_EQ(bot->rageHealth, full);
    EXPECT_EQ(bot->damage, bot->calmDamage);

    Object* shooter = Thing("Shooter", {0, 0, 4});
    // Writing the health directly bypasses GetDamage and its hit reaction. It leaves 24% lost; the
    // hit of 2% that follows, at a part factor of 1, makes it 26% and crosses the quarter.
    bot->mainDamageRec->health = full * 0.76f;  // not yet a quarter
    Frames(1);
    EXPECT_FALSE(bot->rageMode);
    Hit(*bot, "Hips", 0.02f * full, shooter);  // past it: rage at the next step
    Frames(1);
    EXPECT_TRUE(bot->rageMode);
    EXPECT_EQ(bot->currentAction.Name(), "ConfigRageMode");
    EXPECT_FALSE(bot->navAgent->enabled());

    Hit(*bot, "Hips", 5, shooter);  // the rage shrugs hits off
    EXPECT_EQ(bot->currentAction.Name(), "ConfigRageMode");
    ASSERT_TRUE(RunUntilAction(*bot, "RagePursuiting", 200));
    EXPECT_EQ(bot->targetObject.Get(), &near->object());  // the nearest member, not the shooter
    EXPECT_FLOAT_EQ(bot->navAgent->speed, bot->runSpeed);
    EXPECT_EQ(bot->damage, bot->rageDamage);

    ASSERT_GE(FramesUntil([&] { return near->hits > 0; }, 300), 0);
    EXPECT_FLOAT_EQ(near->taken, bot->rageDamage * bot->damageMultiplier);
    // The limit is the rage's length in frames plus 100 spare ones, or 2 s, for the brute to
    // finish what it is doing. A rage of 10 s would give 500 + 100.
    ASSERT_TRUE(RunUntilAction(*bot, "Idling", int(Bulldozer::kRageSeconds / 0.02f) + 100));
    EXPECT_FALSE(bot->rageMode);
    EXPECT_EQ(bot->damage, bot->calmDamage);
    EXPECT_FLOAT_EQ(bot->navAgent->speed, bot->walkSpeed);
    // The next rage counts from the health at this calming.
    EXPECT_FLOAT_EQ(bot->rageHealth, bot->mainDamageRec->health);
}

TEST_F(Brutes, ACalmBruteIsStunnedByEveryHitAndWalksAfterItsTarget) {
    auto* bot = SpawnKind<Bulldozer>("Bulldozer", {0, 0, -3});
    Object* shooter = Thing("Shooter", {0, 0, 4});
    Hit(*bot, "Hips", 5, shooter);
    EXPECT_EQ(bot->currentAction.Name(), "GettingHit");
    EXPECT_EQ(bot->targetObject.Get(), shooter);
    // The shooter is a bare object that cannot count blows, so a Target is added for the brute to
    // walk to and strike. It comes after the hit, so the check above sees the shooter as the only
    // choice.
    Target* member = MakeTarget({0, 0, 2});
    ASSERT_TRUE(RunUntilAction(*bot, "Pursuiting", 200));
    Frames(30);
    EXPECT_LE(bot->navAgent->speed, bot->walkSpeed + 0.01f);
    ASSERT_GE(FramesUntil([&] { return member->hits > 0; }, 500), 0);
    EXPECT_FLOAT_EQ(member->taken, bot->calmDamage * bot->damageMultiplier);
}

TEST_F(Brutes, AWaitingBruteStillStartsIdle) {
    // The written prefab takes everything from the shipped template and overrides the one field.
    // It is loaded by hand because Spawn looks only under Prefabs/Enemies.
    WriteResource("Placed/WaitingBrute.yaml",
                  "name: Bulldozer\ntemplate: Prefabs/Enemies/Level0/Bulldozer\nBulldozer: {waitAtStart: true}\n");
    Prefab brute = Prefab::Load("Placed/WaitingBrute");
    ASSERT_TRUE(brute);
    Object* made = world().Instantiate(*brute, Vec3(0, 0, -3), Quat(1, 0, 0, 0));
    // One step before the checks, as Spawn does, so the brute has had its first frame.
    world().Frame(0.02f);
    auto* bot = made->GetComponent<Bulldozer>();
    EXPECT_TRUE(bot->waitAtStart);
    EXPECT_EQ(bot->currentAction.Name(), "Idling");
}

TEST_F(Brutes, TheCrusherLeapsTheLastThreeMetresOfARunAndStrikesInTheAir) {
    // The two start 7.5 m apart, which leaves room for a run before the leap.
    auto* bot = SpawnKind<CrushGuy>("CrushGuy", {0, 0, -4});
    Target* member = MakeTarget({0, 0, 3.5f});
    EXPECT_TRUE(bot->inMoodToJump);
    ASSERT_TRUE(RunUntilAction(*bot, "AttackingInAir", 400));
    EXPECT_FALSE(bot->inMoodToJump);
    float gap = glm::distance(bot->object().position(), member->object().position());
    EXPECT_LT(gap, CrushGuy::kJumpReach + 0.2f);
    // The lower bound shows that the attack began beyond the range of an ordinary close blow, so
    // it was the leap that closed the gap.
    EXPECT_GT(gap, CrushGuy::kCloseReach);
    Vec3 start = bot->object().position();
    // Ten frames are 0.2 s, so the leap should cover about 0.6 m.
    Frames(10);
    // 3 m/s straight ahead, ignoring the path
    EXPECT_NEAR(glm::distance(start, bot->object().position()), 0.2f * CrushGuy::kLeapSpeed, 0.25f);
    ASSERT_GE(FramesUntil([&] { return member->hits > 0; }, 100), 0);
    EXPECT_FLOAT_EQ(member->taken, bot->closeAttackDamage * bot->damageMultiplier);
    // Out of the leap: on at the member, now from close range only.
    ASSERT_TRUE(RunUntilAction(*bot, "MakingSimpleAttack", 300));
}

TEST_F(Brutes, AHitDuringTheCrushersAttackLeavesTheClipRunning) {
    auto* bot = SpawnKind<CrushGuy>("CrushGuy", {0, 0, -2});
    // With the mood cleared, the crusher walks up and uses its ground attack; left set, it could
    // leap instead and never reach the action awaited below.
    bot->inMoodToJump = false;
    MakeTarget({0, 0, -0.8f});
    ASSERT_TRUE(RunUntilAction(*bot, "MakingSimpleAttack", 200));
    // The name is copied before the hit, so the check at the end looks at the clip that was
    // playing then, whatever the reaction does to the choice.
    std::string clip = bot->attackAnimations[size_t(bot->randomAni)]->name;
    Frames(5);
    // Part compares bone names exactly, and this model's bone is "hips" where the Bulldozer's is
    // "Hips".
    Hit(*bot, "hips", 5, Thing("Shooter", {0, 0, 4}));
    EXPECT_EQ(bot->currentAction.Name(), "GettingHit");
    // The action has changed to the reaction, yet a weight above one half means the attack clip
    // still dominates the pose.
    EXPECT_GT((*bot->aniManager->thisAnimation)[clip].weight(), 0.5f);
}

}  // namespace
