// Scripted and long actions on the shipped player: the answer to the caller,
// a newer action outliving an older one's pending end, the long action's
// lock and cancel, carrying an object and switching control off mid-run.
#include "characters/member/AnimationController.h"
#include "engine/animation/Animation.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/scene/Reflection.h"
#include "tests/characters/MemberFixture.h"

using namespace eng;
using namespace game;

namespace {

/// Counts the answers a mission object gets from the member.
class EndListener : public Component {
public:
    int ends = 0;
    void EndAction() { ends++; }
};
// The registration lets the level text in SetUp create the component by name and makes EndAction
// reachable as a message.
COMPONENT(EndListener, Component) { MESSAGE(EndAction); }

class ScriptedActionTest : public member_test::MemberTest {
protected:
    // Prepares two callers, A and B, so that a test can tell whose action was answered. The
    // ASSERTs are fatal: if the level or the clip fails to load, gtest does not run the test body.
    void SetUp() override {
        MemberTest::SetUp();
        ASSERT_TRUE(LoadRange("- name: A\n  EndListener: {}\n- name: B\n  EndListener: {}\n"));
        Frames(3);
        machine = Machine();
        weapons = Arm(Player(), 30);
        clip = AnimationClip::Load("Models/Characters/MemberClips#UseConsole");
        ASSERT_TRUE(clip);
    }
    EndListener* Listener(const char* name) { return World::Get().Find(name)->GetComponent<EndListener>(); }
    Object* Caller(const char* name) { return World::Get().Find(name); }
    // Counts in steps of 0.02 s. The cast cuts off the fraction and the added frame carries the
    // wait past the requested time: 0.5 s becomes 26 frames, or 0.52 s.
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f) + 1); }
    bool GunShown() { return weapons->weapons[1]->activeSelf(); }

    PlayerStateMachine* machine = nullptr;
    WeaponController* weapons = nullptr;
    ClipPtr clip;
};

TEST_F(ScriptedActionTest, AScriptedActionAnswersItsCallerOnceItsTimeIsUp) {
    machine->ExternalAction(clip, 0.5f, 0.1f, Caller("A"), true);
    EXPECT_TRUE(machine->lockedState);
    EXPECT_FALSE(machine->charMot->canControl);
    EXPECT_FALSE(GunShown());
    EXPECT_TRUE(machine->aniCont->thisAnimation->IsPlaying("UseConsole"));
    machine->ExternalAction(clip, 0.1f, 0.1f, Caller("B"), true);  // refused: locked
    // The two waits bracket the 0.5 s action: about 0.3 s in there is no answer, about 0.6 s in
    // there is exactly one. The refused action of B, at 0.1 s, would have answered within the
    // first wait.
    Seconds(0.3f);
    EXPECT_EQ(Listener("A")->ends, 0);
    Seconds(0.3f);
    EXPECT_EQ(Listener("A")->ends, 1);
    EXPECT_EQ(Listener("B")->ends, 0);
    EXPECT_FALSE(machine->lockedState);
    // The end of the time only unlocks the state and tells the caller. Control and the gun come
    // back with this call, which the test makes itself because the listener merely counts.
    machine->EndExternalAction(true);  // the caller's answer
    EXPECT_TRUE(machine->charMot->canControl);
    EXPECT_TRUE(GunShown());
    EXPECT_FALSE(machine->externalCaller);
}

TEST_F(ScriptedActionTest, ANewActionCancelsTheOlderOnesPendingEndAndNothingElse) {
    // The forced form replaces a running action, where the plain one is refused while locked. A
    // would end at 1 s; B starts at about 0.5 s and so is due at about 1.5 s.
    machine->ExternalActionForced(clip, 1, 0.1f, Caller("A"), false);
    // Due at 0.8 s, after B has started but before the check at about 1.1 s. If B's start dropped
    // every delayed call instead of A's end alone, the member would still be locked there.
    machine->CallAfter(0.8f, ACTION_OF(machine, UnlockState));  // another delayed call survives
    Seconds(0.5f);
    machine->ExternalActionForced(clip, 1, 0.1f, Caller("B"), false);
    EXPECT_TRUE(GunShown()) << "hideWeapon false shows the gun";
    Seconds(0.6f);
    EXPECT_EQ(Listener("B")->ends, 0) << "the older end would have ended this one early";
    EXPECT_FALSE(machine->lockedState) << "the unrelated delayed call still ran";
    Seconds(0.5f);
    EXPECT_EQ(Listener("B")->ends, 1);
    EXPECT_EQ(Listener("A")->ends, 0);
}

TEST_F(ScriptedActionTest, ALongActionRunsItsTimeUnderOneClassWideStepAndLeavesTheLockAsFound) {
    machine->StartLongAction(clip, 0.5f, Caller("A"), true, true);
    EXPECT_TRUE(machine->lockedState);
    EXPECT_TRUE(machine->semiLockedState);
    EXPECT_FALSE(machine->charMot->canControl) << "the controlled member stops";
    // The step is a static shared by all members, not a field of this one, so only one long action
    // can occupy it at a time.
    EXPECT_TRUE(PlayerStateMachine::currentAction.get() == ACTION_OF(machine, MakingLongAction));
    Seconds(0.6f);
    EXPECT_EQ(Listener("A")->ends, 1);
    EXPECT_FALSE(machine->semiLockedState);
    EXPECT_TRUE(machine->lockedState) << "locked until the caller ends the scripted state";
    EXPECT_TRUE(GunShown());
    EXPECT_TRUE(PlayerStateMachine::currentAction.get() == PlayerStateMachine::WaitAction());
    machine->EndExternalAction(true);
    EXPECT_FALSE(machine->lockedState);

    // Cancelling with no clip and no caller left (a quick or refused action) skips those steps.
    machine->actionAni.reset();
    // The caller was already cleared by EndExternalAction and the clip is dropped here, so only
    // the half-lock is left to undo. A's count staying at 1 shows that no second answer goes out.
    machine->semiLockedState = true;
    machine->CancelLongAction();
    EXPECT_FALSE(machine->semiLockedState);
    EXPECT_EQ(Listener("A")->ends, 1);
}

// Two members compete for the one shared step. The older action must still be answered on cancel,
// yet the step may be cleared only by the member that owns it.
TEST_F(ScriptedActionTest, CancellingOneMembersLongActionLeavesAnotherMembersNewerOneRunning) {
    Object* bot = World::Get().Instantiate(*Prefab::Load("Prefabs/Characters/Member"));
    bot->SetPosition(Vec3(3, 0, 0));
    Frames(3);
    auto* other = bot->GetComponent<PlayerStateMachine>();
    machine->StartLongAction(clip, 2, Caller("A"), true, false);
    other->StartLongAction(clip, 0.5f, Caller("B"), true, false);  // takes the class-wide step
    // If this cleared the step unconditionally, the bot's action would lose its update and B would
    // never be answered.
    machine->CancelLongAction();                                   // the player's point is pressed again
    EXPECT_EQ(Listener("A")->ends, 1);
    EXPECT_TRUE(PlayerStateMachine::currentAction.get() == ACTION_OF(other, MakingLongAction));
    Seconds(0.6f);
    EXPECT_EQ(Listener("B")->ends, 1) << "the bot's action ran to its own end";
    EXPECT_FALSE(other->semiLockedState);
}

TEST_F(ScriptedActionTest, CarryingAnObjectWalksSlowlyStillLockedUntilItIsPutDown) {
    auto lift = AnimationClip::Load("Models/Characters/MemberClips#BoxLift");
    auto drop = AnimationClip::Load("Models/Characters/MemberClips#BoxPutDown");
    ASSERT_TRUE(lift && drop);
    machine->StartPickObject(lift);
    EXPECT_FALSE(GunShown());
    EXPECT_FALSE(machine->charMot->canControl);
    // The end of the lift clip is a halfway state: the member may walk again, at speed 3, but
    // stays locked and without its gun.
    Seconds(lift->length + 0.05f);
    EXPECT_TRUE(machine->charMot->canControl);
    EXPECT_TRUE(machine->lockedState);
    EXPECT_EQ(machine->charMot->movement.maxForwardSpeed, 3);
    // Putting down undoes things in two stages: the running speed returns at once, the lock and
    // the gun only when the drop clip is over.
    machine->StartPutDownObject(drop);
    EXPECT_EQ(machine->charMot->movement.maxForwardSpeed, machine->maxRunSpeed);
    Seconds(drop->length + 0.05f);
    EXPECT_FALSE(machine->lockedState);
    EXPECT_FALSE(machine->semiLockedState);
    EXPECT_TRUE(GunShown());
}

TEST_F(ScriptedActionTest, SwitchingControlOffStopsAMemberThatWasRunning) {
    auto* motor = Player()->GetComponent<CharacterMotor>();
    Motion()->movementVector = Vec3(0, 1, 0);
    Frames(20);
    // Guards the test: without real motion beforehand, the standstill checked below would prove
    // nothing.
    ASSERT_GT(glm::length(motor->inputMoveDirection), 0.5f);
    machine->DisablePlayerAndCameraControl();
    // Checked before another frame runs, so the call itself must clear the direction. A value left
    // behind in the motor would keep the member walking.
    EXPECT_EQ(motor->inputMoveDirection, Vec3(0));
    // Gives the member time to brake; only the drift over the ten frames after that is measured.
    Frames(30);
    Vec3 stopped = Player()->position();
    Frames(10);
    EXPECT_LT(glm::distance(Player()->position(), stopped), 0.01f);
    machine->EnablePlayerAndCameraControl();
    EXPECT_TRUE(Motion()->enabled());
}

}  // namespace
