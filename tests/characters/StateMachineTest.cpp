// The member's action state on the shipped player: aiming and the two camera
// modes with their speeds, refused entry points, the reload lock, death in
// the middle of a scripted action and the scene change.
#include "characters/member/AnimationController.h"
#include "characters/member/PlayerDamageReciever.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/scene/Reflection.h"
#include "tests/characters/MemberFixture.h"

using namespace eng;
using namespace game;

namespace {

/// Stands in for a mission object that started an action on the member.
class ActionCaller : public Component {
public:
    int cancels = 0;
    Ref<Object> cancelledBy;
    void CancelAction(Object* member) {
        cancels++;
        cancelledBy = member;
    }
};
// The scene text in SetUp names this component, and the state machine cannot know a type private
// to this test, so both the creation and the CancelAction call depend on this registration.
COMPONENT(ActionCaller, Component) { MESSAGE(CancelAction); }

// Loads a range with a Caller object next to the member and arms the player. The three raw
// pointers belong to that range, so a test that loads another one must not use them afterwards.
class StateMachineTest : public member_test::MemberTest {
protected:
    void SetUp() override {
        MemberTest::SetUp();
        // A failed load ends SetUp here with the pointers still null; gtest then skips the test
        // body.
        ASSERT_TRUE(LoadRange("- name: Caller\n  ActionCaller: {}\n"));
        Frames(3);
        machine = Machine();
        motor = Player()->GetComponent<CharacterMotor>();
        weapons = Arm(Player(), 30);
    }
    // Packs the three limits as x forward, y sideways, z backwards, so Vec3(5) means full speed in
    // every direction and (5, 2.5, 2.5) slows all but forward.
    Vec3 Speeds() const {
        return {motor->movement.maxForwardSpeed, motor->movement.maxSidewaysSpeed, motor->movement.maxBackwardsSpeed};
    }
    PlayerStateMachine* machine = nullptr;
    CharacterMotor* motor = nullptr;
    WeaponController* weapons = nullptr;
};

TEST_F(StateMachineTest, AimingInFarModeSlowsTheMemberAndReleasingRunsFreeAgain) {
    EXPECT_EQ(Speeds(), Vec3(5));
    machine->AimCamera();
    EXPECT_TRUE(machine->aimed);
    EXPECT_TRUE(Motion()->zoomed);
    EXPECT_EQ(Speeds(), Vec3(1.5f));
    EXPECT_TRUE(machine->aniCont->currentAnimation == ACTION_OF(machine->aniCont, SideWalks));
    machine->CameraDisaim();
    EXPECT_FALSE(machine->aimed);
    EXPECT_EQ(Speeds(), Vec3(5));
    EXPECT_TRUE(machine->aniCont->currentAnimation == ACTION_OF(machine->aniCont, Free));
}

TEST_F(StateMachineTest, CloseModeKeepsForwardSpeedAndAimingThereChangesNoSpeed) {
    machine->CloseCameraMode();
    EXPECT_EQ(Speeds(), Vec3(5, 2.5f, 2.5f));
    machine->AimCamera();
    EXPECT_TRUE(machine->aimed);
    // In far mode the same call brings all three limits down to 1.5; here close mode's limits
    // stay.
    EXPECT_EQ(Speeds(), Vec3(5, 2.5f, 2.5f));
    machine->CameraDisaim();
    EXPECT_FALSE(machine->aimed);
    EXPECT_FALSE(Motion()->zoomed);
    EXPECT_TRUE(machine->aniCont->currentAnimation == ACTION_OF(machine->aniCont, NonTriggerWalks));
    // A bot-style return to full speed undoes close mode's limits until it is chosen again.
    machine->SetSpeed(machine->maxRunSpeed);
    EXPECT_EQ(Speeds(), Vec3(5));
    machine->FarCameraMode();
    EXPECT_FALSE(machine->cameraIsLocked);
    EXPECT_FALSE(machine->aimed);
    EXPECT_TRUE(Motion()->zoomed);  // the next far request starts the way back
}

TEST_F(StateMachineTest, WeaponSwitchIsRefusedWhileAimingLockedOrWithoutControl) {
    Prefab pistol = Prefab::Load("Prefabs/Weapons/RivetPistol");
    weapons->LoadWeapon(World::Get().Instantiate(*pistol));
    ASSERT_EQ(weapons->currentWeapon, 2);
    struct Case {
        const char* what;
        // The first three rows each set a single obstacle. The last has none and must move from
        // slot 2 to slot 1, which shows that the refusals come from the flags and not from a
        // switch that never works.
        bool aimed, locked, control;
        int expected;
    } cases[] = {{"aiming", true, false, true, 2},
                 {"locked", false, true, true, 2},
                 {"no motor control", false, false, false, 2},
                 {"free", false, false, true, 1}};
    for (const Case& c : cases) {
        // Starts each row from slot 2, whatever the row before it selected.
        weapons->SelectWeapon(2);
        machine->aimed = c.aimed;
        machine->lockedState = c.locked;
        motor->canControl = c.control;
        machine->WeaponSwitchState();
        EXPECT_EQ(weapons->currentWeapon, c.expected) << c.what;
    }
}

TEST_F(StateMachineTest, AReloadLocksUntilTheClipEndsAndOneAskedDuringALockIsDropped) {
    ProtoWeapon* gun = Gun(Player());
    machine->AimCamera();
    machine->FireState();
    // The shot takes the magazine from 12 to 11, leaving one round for the later reload to put
    // back.
    ASSERT_EQ(gun->bulletsInMag, 11);
    machine->CameraDisaim();

    machine->LockState();  // as a stab does
    machine->TryToReload();
    EXPECT_FALSE(gun->reloading);
    machine->UnlockState();
    // Gives a reload that had been kept for later the time to start once the lock is gone.
    Frames(5);
    EXPECT_FALSE(gun->reloading) << "a refused reload is not queued";

    machine->TryToReload();
    EXPECT_TRUE(gun->reloading);
    EXPECT_TRUE(machine->lockedState);
    float clip = gun->reloadAnimation->length;
    // Stops about five frames short of the clip's end: a 2 s clip is 100 frames of 0.02 s, so 95
    // run here and the next ten pass the end.
    Frames(static_cast<int>(clip / 0.02f) - 5);
    EXPECT_TRUE(machine->lockedState);
    Frames(10);
    EXPECT_FALSE(machine->lockedState);
    EXPECT_EQ(gun->bulletsInMag, 12);
    // Of the 30 rounds, 12 were loaded and 18 pooled; one was fired and one moved into the
    // magazine, leaving 17.
    EXPECT_EQ(gun->totalBulletsOfType, 17);
    EXPECT_TRUE(weapons->JustReloaded());
}

TEST_F(StateMachineTest, DyingDuringAScriptedActionCancelsItWithoutGivingTheCorpseControl) {
    Object* caller = World::Get().Find("Caller");
    // Sets up by hand the state of a scripted action in progress: locked, without motor control
    // and tied to its caller.
    machine->LockState();
    motor->canControl = false;
    machine->externalCaller = caller;
    machine->PlaceRelativeExternal(caller, true, false);
    Object* gun = weapons->weapons[1].Get();
    gun->SetActive(false);  // the instant death hides the gun first

    machine->KillMain();
    auto* answer = caller->GetComponent<ActionCaller>();
    EXPECT_EQ(answer->cancels, 1);
    EXPECT_EQ(answer->cancelledBy.Get(), Player());
    EXPECT_FALSE(machine->externalCaller);
    // Ending the action must not undo the loss of control or, below, show the hidden gun again.
    EXPECT_FALSE(motor->canControl);
    EXPECT_FALSE(gun->activeSelf());
    EXPECT_FALSE(machine->updateExternalPosition);
    EXPECT_FALSE(machine->enabled());
    EXPECT_FALSE(weapons->enabled());
}

TEST_F(StateMachineTest, APendingKnifeOrGrenadeEndGivesADeadMemberNothingBack) {
    Object* gun = weapons->weapons[1].Get();
    machine->FrontMeleeAttack();  // no stab clip yet: it ends on the next delayed-call pass
    ASSERT_TRUE(machine->lockedState);
    // Death has to come before the frames run, so that the stab's delayed end finds a member
    // already dead.
    Player()->GetComponent<PlayerDamageReciever>()->Kill();
    Frames(3);
    EXPECT_FALSE(motor->canControl);
    EXPECT_FALSE(gun->activeSelf());
}

TEST_F(StateMachineTest, ALongActionStillRunningWhenTheSceneChangesIsDropped) {
    // Both actions are static and so outlive the scene, while what they hold is bound to this
    // range's machine. Loading the next range has to put the wait action back in each.
    PlayerStateMachine::currentAction = ACTION_OF(machine, FreeRun);
    PlayerStateMachine::cameraAction = ACTION_OF(machine, FreeRun);
    ASSERT_TRUE(LoadRange());
    EXPECT_TRUE(PlayerStateMachine::currentAction.get() == PlayerStateMachine::WaitAction());
    EXPECT_TRUE(PlayerStateMachine::cameraAction.get() == PlayerStateMachine::WaitAction());
}

}  // namespace
