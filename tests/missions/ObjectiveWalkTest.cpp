// The shipped player walking into an objective trigger, with and without an
// action animation, and the trigger's answer to a busy or cancelled actor.
#include "engine/physics/Collider.h"
#include "level/mission/MissionControl.h"
#include "level/runtime/LevelControl.h"
#include "missions/flow/MissionTrigger.h"
#include "tests/characters/MemberFixture.h"
#include "tests/missions/MissionStandIns.h"

using namespace eng;
using namespace game;

namespace {

// Walks the shipped player into a trigger volume and checks when the objective moves on: at once,
// after the action animation, or not at all if the animation is cancelled. LoadGate builds the
// mission and takes the trigger's extra fields as text, and WalkIn supplies the contact. A locked
// state machine is the sign that an animation is running or that the actor is busy, so the tests
// read it and also set it to choose the path.
constexpr float kFrame = 0.02f;

class ObjectiveWalk : public member_test::MemberTest {
protected:
    /// The player at the origin, facing the trigger volume 4 m ahead.
    void LoadGate(const std::string& triggerFields) {
        // `triggerFields` is spliced in before the closing brace of the trigger, so it must be a
        // bare list of fields or empty. A failed ASSERT leaves only this helper: the test would go
        // on with `mission` and `next` still null.
        ASSERT_TRUE(LoadRange(R"(
- name: _SceneParameters
  SceneParams: {sectorModules: [/Module]}
- name: Module
- name: Mission
  MissionControl: {doorLocks: /Mission/Locks, objectivePoints: [{objectiveName: Gate}, {objectiveName: Yard}, {objectiveName: Exit}]}
  children:
    - name: Locks
    - name: Gate
      position: [0, 1.2, 4]  # clear of the floor, which would touch it too
      BoxCollider: {isTrigger: true, size: [4, 2, 1]}
      MissionTrigger: {action: nextObjective, goToObjectiveId: 1, activateMissionTrigger: /Mission/Next, )" +
                                  triggerFields + R"(}
    - name: Next
      CountingLink: {}
)",
                              "  LevelControl: {enabled: false}\n"));
        Frames(1, kFrame);
        auto* level = Find("_global")->GetComponent<LevelControl>();
        // LevelControl is loaded disabled, so the team and the current member are filled in by
        // hand.
        level->characterTeam = {Player()};
        level->currentCharacterId = 0;
        mission = Find("/Mission")->GetComponent<MissionControl>();
        next = Find("/Mission/Next")->GetComponent<CountingLink>();
    }

    /// Walks forward until the trigger has acted or `seconds` have passed.
    void WalkIn(float seconds = 4) {
        // The y part of the input is forward; the player itself advances along z.
        Motion()->movementVector = Vec3(0, 1, 0);
        // A locked actor also ends the walk: with an animation the gate stays active until the
        // clip is over, so waiting for the gate alone would use up the whole time.
        for (float t = 0; t < seconds && Find("/Mission/Gate")->activeSelf() && !Machine()->lockedState; t += kFrame)
            Frames(1, kFrame);
        Motion()->movementVector = Vec3(0);
    }

    MissionControl* mission = nullptr;
    CountingLink* next = nullptr;
};

TEST_F(ObjectiveWalk, WalkingIntoTheVolumeAdvancesTheObjectiveOnce) {
    LoadGate("");
    WalkIn();
    EXPECT_EQ(mission->currentPoint, 1);
    EXPECT_EQ(next->calls, 1);
    EXPECT_FALSE(Find("/Mission/Gate")->activeSelf());
    // The volume begins at z 3.5, so a player still near the origin would mean that something else
    // had set the trigger off.
    EXPECT_GT(Player()->position().z, 2.0f);
}

TEST_F(ObjectiveWalk, TheAnimationPlaysFirstAndTheStepFollowsItsEnd) {
    LoadGate("actionAnimation: Models/Characters/MemberClips#RickPickUp");
    WalkIn();
    ASSERT_TRUE(Machine()->lockedState);
    EXPECT_EQ(mission->currentPoint, 0);
    const float length = Find("/Mission/Gate")->GetComponent<MissionTrigger>()->actionAnimation->length;
    // Stops two frames short of the clip's end, where nothing may have happened yet; the four
    // frames below carry it two past the end. A clip of 1 s would give 48 frames and then 52.
    Frames(static_cast<int>(length / kFrame) - 2, kFrame);
    EXPECT_EQ(mission->currentPoint, 0);
    EXPECT_TRUE(Find("/Mission/Gate")->activeSelf());
    Frames(4, kFrame);
    EXPECT_EQ(mission->currentPoint, 1);
    EXPECT_EQ(next->calls, 1);
    EXPECT_FALSE(Machine()->lockedState);
    EXPECT_FALSE(Find("/Mission/Gate")->activeSelf());
}

TEST_F(ObjectiveWalk, ABusyActorLetsTheStepRunAtOnce) {
    LoadGate("actionAnimation: Models/Characters/MemberClips#RickPickUp");
    // Locked before it touches the volume, the player cannot start the animation. The step must
    // then run without it, or the objective would be stuck behind a busy actor.
    Machine()->LockState();
    Player()->SetPosition(Vec3(0, 0, 4));
    Frames(5, kFrame);
    EXPECT_EQ(mission->currentPoint, 1);
    EXPECT_FALSE(Find("/Mission/Gate")->activeSelf());
}

TEST_F(ObjectiveWalk, ACancelledAnimationLeavesTheTriggerOpenForTheNextContact) {
    LoadGate("actionAnimation: Models/Characters/MemberClips#RickPickUp");
    WalkIn();
    ASSERT_TRUE(Machine()->lockedState);
    auto* gate = Find("/Mission/Gate")->GetComponent<MissionTrigger>();
    // The member dies during its animation: the action is cancelled, not ended.
    Machine()->KillMain();
    // Gives the cancellation a frame to be noticed. The point must still be 0, because only a clip
    // that ran to its end may advance the objective.
    Frames(1, kFrame);
    EXPECT_EQ(mission->currentPoint, 0);
    EXPECT_TRUE(gate->object().activeSelf());
    // A busy newcomer makes the step run at once.
    Machine()->LockState();
    // The player already stands at the volume, so the new contact is handed over directly. The
    // trigger must have dropped its cancelled action by now, or it would ignore this call.
    gate->OnTriggerEnter(Player()->GetComponent<Collider>());
    EXPECT_EQ(mission->currentPoint, 1);
}

}  // namespace
