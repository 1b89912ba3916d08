// The mission's scripted characters on the real engine: clips from the
// shipped scripted and member clip files, a navigation agent on the baked
// playground floor, and the head turning towards the real player.
#include "engine/animation/Animation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "missions/characters/EnemyHeadTracker.h"
#include "missions/characters/HeadTracking.h"
#include "missions/characters/MachinegunAction.h"
#include "missions/characters/RirivBoxAction.h"
#include "missions/characters/RirivDoorAction.h"
#include "missions/characters/RirivRunAction.h"
#include "missions/characters/RirivStealAction.h"
#include "missions/characters/VantarCharAction.h"
#include "tests/missions/CutsceneFixture.h"

using namespace eng;
using namespace game;

namespace {

// Holds the head at its rest rotation, as a character's idle would.
constexpr const char* kHeadPose = R"(
length: 1
wrap: loop
curves:
  - {path: Head, property: euler, keys: [[0, 0, 0, 0], [1, 0, 0, 0]]}
)";

class ScriptedCharactersTest : public cutscene_test::CutsceneTest {
protected:
    // The pose clip is written here because the watcher's scene names it, so it must exist before
    // a level is loaded.
    void SetUp() override {
        CutsceneTest::SetUp();
        WriteResource("TestClips/HeadPose.yaml", kHeadPose);
    }

    /// A character 5 m ahead of the player facing it (`yaw` 180), with a
    /// head at eye height kept on its rest pose by its animation, and `component`.
    Object* LoadWatcher(const std::string& component, const std::string& clips = "", float yaw = 180) {
        // The component text lands at a fixed indent of two spaces, so it has to be a one-line
        // YAML entry. `clips` goes inside a flow list, comma-separated, and may be empty.
        LoadCutsceneLevel(R"(
- name: Watcher
  position: [0, 0, 5]
  rotation: [0, )" + std::to_string(yaw) +
                          R"(, 0]
  Animation: {clip: TestClips/HeadPose, clips: [)" +
                          clips + R"(]}
  )" + component + R"(
  children:
    - {name: Head, position: [0, 1.7, 0]}
)");
        return world().Find("/Watcher");
    }
    Object* Head() { return world().Find("/Watcher/Head"); }
    /// Degrees between the head's forward and the point 1.6 m above the player.
    float OffThePlayer() {
        Vec3 eye = Player()->position() + Vec3(0, HeadTracking::kEyeHeight, 0) - Head()->position();
        return math::Angle(Head()->forward(), eye);
    }
    /// Degrees from the animated rest pose (the watcher's own rotation).
    float OffThePose() { return math::Angle(Head()->rotation(), world().Find("/Watcher")->rotation()); }
    Animation* AnimationOf(const char* path) { return world().Find(path)->GetComponent<Animation>(); }
};

TEST_F(ScriptedCharactersTest, AHeadTurnsToAPlayerInFrontAndDriftsBackWhenHeIsBehind) {
    Object* watcher = LoadWatcher("EnemyHeadTracker: {head: /Watcher/Head}");
    // The scene gives the tracker only a head, so it must have found the player as its target by
    // itself.
    ASSERT_EQ(watcher->GetComponent<EnemyHeadTracker>()->headTarget.Get(), Player());
    Seconds(0.5f);
    EXPECT_LT(OffThePlayer(), 1.0f);
    // The correction rolls the head bone about its own forward, so the look stays.
    EXPECT_GT(OffThePose(), 20.0f);

    watcher->SetRotation(math::Euler(0, 0, 0));  // the player is behind him now
    Frame();
    const float firstStep = OffThePose();
    // The rest pose turned with the body at once, but the head may cover only part of the way in
    // one frame, so a clear angle is left.
    EXPECT_GT(firstStep, 10.0f) << "smoothly, not at once";
    // The angle to the player behind him is over this limit, and that is what makes the tracker
    // let go and return to the pose.
    EXPECT_GT(watcher->GetComponent<EnemyHeadTracker>()->headAngle, HeadTracking::kGiveUpAngle);
    Seconds(1);
    EXPECT_LT(OffThePose(), 1.0f);
}

TEST_F(ScriptedCharactersTest, AFriendTurnsHisHeadOnlyOnceCalledAndFromTheAnimatedPose) {
    // The player stands 40 degrees to his side.
    Object* watcher = LoadWatcher("VantarCharAction: {head: /Watcher/Head, activateMissionTrigger: /Link}", "", 220);
    auto* friendly = watcher->GetComponent<VantarCharAction>();
    const Vec3 eye = Player()->position() + Vec3(0, HeadTracking::kEyeHeight, 0) - Head()->position();
    // The look direction comes first and the bone correction is multiplied on the right, so it
    // applies in the head's own axes. The goal can be worked out before the call because the head
    // only rotates and the player stands still.
    const Quat goal = math::LookRotation(eye) * math::Euler(HeadTracking::kCrew.boneCorrection);
    Seconds(0.5f);
    // Unlike the enemy's tracker, which starts by itself, this one leaves the head alone for the
    // whole half second before MakeAction.
    EXPECT_LT(OffThePose(), 0.5f) << "uncalled, the head is the animation's";

    friendly->MakeAction();
    EXPECT_EQ(link->calls, 1);
    Frame();
    // Taking the 40-degree turn alone, an eighth is 5 degrees and leaves 35, so the first frame
    // clears both bounds: more than 30 still to go and more than 3 already done.
    EXPECT_GT(math::Angle(Head()->rotation(), goal), 30.0f) << "slow: an eighth of the way after a frame";
    EXPECT_GT(OffThePose(), 3.0f) << "but on its way from the animated pose";
    Seconds(2);
    EXPECT_LT(math::Angle(Head()->rotation(), goal), 1.0f);
}

// Path of the clip file up to the '#'; the name of a single clip is appended to it.
constexpr const char* kScripted = "Models/Characters/ScriptedClips#";

TEST_F(ScriptedCharactersTest, TheGunnerStopsWatchingTakesHisGunAndHoldsIt) {
    Object* watcher = LoadWatcher("MachinegunAction: {head: /Watcher/Head, activateMissionTrigger: /Link}",
                                  std::string(kScripted) + "MachinegunmanTook, " + kScripted + "MachinegunmanLoop");
    auto* gunner = watcher->GetComponent<MachinegunAction>();
    Seconds(0.5f);
    EXPECT_LT(OffThePlayer(), 1.0f);
    gunner->MakeAction();
    EXPECT_EQ(link->calls, 1);
    EXPECT_EQ(gunner->headTarget.Get(), nullptr) << "the watching stops for good";
    Animation* animation = AnimationOf("Watcher");
    // The length is read from the clip, so the timing below follows the shipped file if the clip
    // changes.
    const float take = animation->GetState("MachinegunmanTook")->length();
    // Stops 0.1 s short of the clip's end; the 0.2 s further down then carries the time 0.1 s past
    // it, so the change to the loop is caught between the two checks.
    Seconds(take - 0.1f);
    EXPECT_TRUE(animation->IsPlaying("MachinegunmanTook"));
    EXPECT_FALSE(animation->IsPlaying("MachinegunmanLoop"));
    Seconds(0.2f);
    EXPECT_TRUE(animation->IsPlaying("MachinegunmanLoop"));
    // The wait for the end of the taking clip is over once the loop has started.
    EXPECT_FALSE(gunner->checkHoldTime);
}

TEST_F(ScriptedCharactersTest, TheDoorManOpensOnceAndClosesOnEveryLaterCall) {
    // Opening and closing each get a counter of their own, so a call that fires the wrong link
    // shows up. Nothing plays automatically, so a playing clip can only come from a call.
    LoadCutsceneLevel(std::string(R"(
- name: Opened
  CountingLink: {}
- name: DoorMan
  Animation: {clips: [)") +
                      kScripted + "RirivOpen, " + kScripted + R"(RirivClose], playAutomatically: false}
  RirivDoorAction: {activateMissionTriggerOnOpen: /Opened, activateMissionTriggerOnClose: /Link}
)");
    auto* man = world().Find("DoorMan")->GetComponent<RirivDoorAction>();
    auto* opened = world().Find("Opened")->GetComponent<CountingLink>();
    Animation* animation = AnimationOf("DoorMan");
    struct Call {
        const char* clip;
        int opens, closes;
    };
    // The rows run in order on the same man and the counts are totals: after three calls there is
    // one opening and two closings.
    for (Call call : {Call{"RirivOpen", 1, 0}, Call{"RirivClose", 1, 1}, Call{"RirivClose", 1, 2}}) {
        man->MakeAction();
        Frame();
        EXPECT_TRUE(animation->IsPlaying(call.clip)) << call.clip;
        EXPECT_EQ(opened->calls, call.opens);
        EXPECT_EQ(link->calls, call.closes);
        // The flag marks that he has opened once and is not cleared by closing, which is why the
        // third call closes again instead of opening.
        EXPECT_TRUE(man->doorIsOpened);
    }
}

TEST_F(ScriptedCharactersTest, TheCarrierDropsHisBoxOnTheClipsEventAndCanGoBackToCarrying) {
    LoadCutsceneLevel(std::string(R"(
- name: Carrier
  position: [0, 0, 4]
  Animation: {clips: [)") +
                      kScripted + "RirivBoxLoop, " + kScripted + R"(RirivBoxActionDup], playAutomatically: false}
  RirivBoxAction: {box: /Carrier/Box, pills: Prefabs/Particles/Debris, blood: Prefabs/Particles/Blood,
                   activateMissionTrigger: /Link}
  children:
    - {name: Box, position: [0, 0.9, 0.4]}
)");
    Object* carrier = world().Find("Carrier");
    Animation* animation = AnimationOf("Carrier");
    // Sent before any start message, so the return to carrying must also work when no drop is
    // under way.
    carrier->SendMessage("CancelAction");
    Frame();
    EXPECT_TRUE(animation->IsPlaying("RirivBoxLoop"));

    // The action point's start message carries the point; it is not needed.
    carrier->SendMessage("StartAni", Value(static_cast<Component*>(link)));
    // The drop hangs on the clip's event, not on the start: at 0.3 s the box is still in his hands
    // and the link uncalled, and by 0.7 s both have changed.
    Seconds(0.3f);
    EXPECT_TRUE(animation->IsPlaying("RirivBoxActionDup"));
    EXPECT_TRUE(world().Find("/Carrier/Box")->activeSelf());
    EXPECT_EQ(link->calls, 0);
    Seconds(0.4f);  // past the "Fall" event
    EXPECT_FALSE(world().Find("/Carrier/Box")->activeSelf());
    // With the animation switched off at the drop, the clip does not play on.
    EXPECT_FALSE(animation->enabled());
    EXPECT_EQ(link->calls, 1);
}

class ScriptedRunnersTest : public ScriptedCharactersTest {
protected:
    /// A runner 4 m right of the player with an agent on the baked floor and
    /// `component`; his goal "Exit" 10 m further on.
    Object* LoadRunner(const std::string& component) {
        // The runner sits under "Yard" so that a component which detaches him can be seen to do
        // so. The component text continues the runner's own entry at its indent and must stay on
        // one line.
        LoadCutsceneLevel(R"(
- {name: Exit, position: [14, 0, 2]}
- name: Yard
  children:
    - name: Runner
      position: [4, 0, 2]
      NavMeshAgent: {speed: 3, acceleration: 20, radius: 0.35, height: 1.8}
      Animation:
        clips: [Models/Characters/MemberClips#RickPickUp, Models/Characters/MemberClips#RickDefaultWalk,
                Models/Characters/MemberClips#RickDefaultRun]
        playAutomatically: false
      )" + component + "\n");
        // Looked up by bare name, since the thief has already left "Yard" when the load returns
        // and a path through it would miss him.
        return world().Find("Runner");
    }
    // Height is left out, so a difference between the agent's level on the mesh and the marker's
    // does not count as distance.
    float ToExit(Object* runner) {
        Vec3 d = runner->position() - world().Find("Exit")->position();
        return glm::length(Vec2(d.x, d.z));
    }
};

// The three clips are the same ones that LoadRunner lists on the Animation; a clip changed here
// must be changed there as well.
constexpr const char* kThief =
    "RirivStealAction: {dest: /Exit, activateMissionTrigger: /Link, stealAnimation: "
    "Models/Characters/MemberClips#RickPickUp, walkAnimation: Models/Characters/MemberClips#RickDefaultWalk, "
    "runAnimation: Models/Characters/MemberClips#RickDefaultRun}";

TEST_F(ScriptedRunnersTest, TheThiefStealsThenRunsHisPathWithHisLegsFollowingHisSpeed) {
    Object* thief = LoadRunner(kThief);
    EXPECT_EQ(thief->parent(), nullptr) << "he leaves his parent at the start";
    auto* steal = thief->GetComponent<RirivStealAction>();
    Animation* animation = AnimationOf("Runner");
    steal->MakeAction();
    Frame();
    EXPECT_TRUE(animation->IsPlaying("RickPickUp"));
    const float stealSeconds = animation->GetState("RickPickUp")->length();
    Seconds(stealSeconds - 0.1f);
    // Neither the run nor the linked action may begin while the stealing clip still has 0.1 s to
    // go; both come together once it has ended.
    EXPECT_FALSE(steal->run);
    EXPECT_EQ(link->calls, 0);
    Seconds(0.2f);
    EXPECT_TRUE(steal->run);
    EXPECT_EQ(link->calls, 1);

    Seconds(1.5f);  // up to his speed of 3 m/s: a run at three quarters
    EXPECT_NEAR(glm::length(steal->horizontalVelocity), 3, 0.3f);
    // At 3 m/s, 0.75 corresponds to a run speed of 4, and the same ratio sets both the clip's
    // weight and its playback speed. With an acceleration of 20 he is at full speed after 0.15 s,
    // well within the wait.
    EXPECT_NEAR(animation->GetState("RickDefaultRun")->weight(), 0.75f, 0.1f);
    EXPECT_NEAR(animation->GetState("RickDefaultRun")->speed, 0.75f, 0.1f);
    EXPECT_LT(animation->GetState("RickDefaultWalk")->weight(), 0.05f);
    // The exit is 10 m away, and about 4.5 s of running at 3 m/s would cover 13.5 m, so there is
    // time to spare for starting and braking.
    Seconds(3);
    EXPECT_LT(ToExit(thief), 1.0f) << "he reached his goal along the mesh";
}

TEST_F(ScriptedRunnersTest, TheThiefsClipsFollowTheSpeedTable) {
    Object* thief = LoadRunner(kThief);
    auto* steal = thief->GetComponent<RirivStealAction>();
    Animation* animation = AnimationOf("Runner");
    // A row expects the playback speed of a clip that is not shown to keep its last value, so the
    // order of the rows matters: standing still has the 1.05 of the walk before it, and the final
    // slow walk has the 0.75 of the run.
    struct Case {
        float speed, walkWeight, walkSpeed, runWeight, runSpeed;
    };
    // Standing (at most 0.1 m/s) shows neither clip; up to the walk speed
    // plus 0.1 walks; above that runs at speed / runSpeed.
    for (Case c : {Case{1.05f, 1, 1.05f, 0, 1}, Case{0.05f, 0, 1.05f, 0, 1}, Case{3, 0, 1.05f, 0.75f, 0.75f},
                   Case{0.5f, 1, 0.5f, 0, 0.75f}}) {
        SCOPED_TRACE(c.speed);
        steal->run = false;  // the agent stands: the table is driven by hand
        // Weights fade over several frames, so a single pass would not reach the table's values.
        // The velocity is set again on each pass to make sure RunAnimation works from this row's
        // speed.
        for (int i = 0; i < 12; ++i) {
            steal->horizontalVelocity = Vec3(c.speed, 0, 0);
            steal->RunAnimation();
            Frame();
        }
        EXPECT_NEAR(animation->GetState("RickDefaultWalk")->weight(), c.walkWeight, 0.01f);
        EXPECT_NEAR(animation->GetState("RickDefaultWalk")->speed, c.walkSpeed, 0.01f);
        EXPECT_NEAR(animation->GetState("RickDefaultRun")->weight(), c.runWeight, 0.01f);
        EXPECT_NEAR(animation->GetState("RickDefaultRun")->speed, c.runSpeed, 0.01f);
    }
}

TEST_F(ScriptedRunnersTest, TheRunnerRunsOffCallsOnAndIsGoneLater) {
    Object* runner = LoadRunner("RirivRunAction: {dest: /Exit, destroyTime: 2, activateMissionTrigger: /Link}");
    runner->GetComponent<RirivRunAction>()->MakeAction();
    // His link fires within the call itself, whereas the thief's waits for a clip to finish.
    EXPECT_EQ(link->calls, 1);
    const float start = ToExit(runner);
    Seconds(1.5f);
    // At the agent's 3 m/s, 1.5 s allows up to 4.5 m, so 2 m leaves room for the start and for
    // bends in the path.
    EXPECT_LT(ToExit(runner), start - 2);
    // Brings the total to 2.1 s, just past the destroyTime of 2.
    Seconds(0.6f);
    // Asked of the world by name, because `runner` must not be used once the object is destroyed.
    EXPECT_EQ(world().Find("Runner"), nullptr);
}

}  // namespace
