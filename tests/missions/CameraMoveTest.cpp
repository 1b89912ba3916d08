// Scripted camera moves on the real player rig, and the camera-move trigger
// that starts them: the flight out, the hold, the return to the rig, the
// player's controls and HUD off meanwhile, the skip and the chain call.
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/ProtoWeapon.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"
#include "level/gui/notes/MessageItems.h"
#include "missions/camera/CameraMoveTrigger.h"
#include "tests/missions/ActionFixture.h"
#include "tests/missions/MissionStandIns.h"

#include <filesystem>

using namespace eng;
using namespace game;

namespace {

constexpr float kNear = 1e-3f;
constexpr float kLastFrameShort = 0.05f;  // metres

class CameraMoveTest : public action_test::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        namespace fs = std::filesystem;
        // The pause menu's message entries, for the trigger's note.
        fs::create_directories(resourceRoot() / "Prefabs/Gui");
        fs::create_directory_symlink(fs::absolute("resources/Prefabs/Gui/GameMenu"),
                                     resourceRoot() / "Prefabs/Gui/GameMenu");
        CopyShipped("Textures/Gui/MessageIcon.png");
        CopyShipped("Textures/Gui/PauseIcon.png");
    }

    /// The playground with a camera target up and behind the player, looking down at it.
    void LoadWithTarget(const std::string& extra = "") {
        LoadPlayground(R"(
- name: Lookout
  position: [4, 6, -8]
  rotation: [30, -20, 0]
)" + extra);
    }

    Object* Camera() { return MotorMotionInput::cameraObject.get().Get(); }
    Object* Holder() { return MotorMotionInput::cameraHolder.get().Get(); }
    Object* Lookout() { return world().Find("Lookout"); }
    bool HudShown() { return world().Find("/_global/GuiCanvas/OnScreen")->activeSelf(); }
    bool CameraOnRig() { return Camera()->parent() == Holder(); }

    static float Apart(Vec3 a, Vec3 b) { return glm::length(a - b); }
    static float Turn(Quat a, Quat b) { return math::Angle(a, b); }
    /// At the destination's pose; a flight ends on the pose of its last frame,
    /// a frame short of the curve's end, hence the looser default.
    bool AtLookout(float within = kLastFrameShort) {
        return Apart(Camera()->position(), Lookout()->position()) < within &&
               Turn(Camera()->rotation(), Lookout()->rotation()) < within * 10;
    }
    bool AtHolder() {
        return CameraOnRig() && Apart(Camera()->position(), Holder()->position()) < kNear &&
               Turn(Camera()->rotation(), Holder()->rotation()) < 0.1f;
    }
    /// The player has control again: unlocked, motor on, motion input on, HUD shown.
    void ExpectControlBack() {
        EXPECT_FALSE(state->lockedState);
        EXPECT_TRUE(state->IsFree());
        EXPECT_TRUE(motion->enabled());
        EXPECT_TRUE(HudShown());
        EXPECT_TRUE(PlayerStateMachine::cameraAction.get() == PlayerStateMachine::WaitAction());
    }
};

TEST_F(CameraMoveTest, FliesOutHoldsAndReturnsToTheRigWithTheControlsOff) {
    LoadWithTarget();
    ASSERT_FALSE(state->cameraMoveCurve.Keys().empty()) << "the member template gives the easing curve";
    const Vec3 start = Camera()->position();
    const Vec3 standing = Player()->position();
    const Vec3 look = motion->cameraVector;

    PlayerStateMachine::MoveCameraTo(Lookout(), 1, 1);
    EXPECT_EQ(Camera()->parent(), nullptr);
    EXPECT_TRUE(state->lockedState);
    EXPECT_FALSE(state->IsFree());
    EXPECT_FALSE(motion->enabled());
    EXPECT_FALSE(HudShown());

    // Walking, looking and shooting do nothing while the camera is away.
    const int rounds = weapons->currentWeaponScript->bulletsInMag;
    Input::Push(InputEvent::KeyDown(KeyCode::W));
    Input::Push(InputEvent::MouseMove({700, 400}, {60, 20}));
    Input::Push(InputEvent::MouseButton(1, true));
    Input::Push(InputEvent::MouseButton(0, true));
    Seconds(0.5f);
    Input::Push(InputEvent::MouseButton(0, false));
    Input::Push(InputEvent::MouseButton(1, false));
    EXPECT_EQ(weapons->currentWeaponScript->bulletsInMag, rounds);
    EXPECT_FALSE(state->aimed);
    const Vec3 halfway = Camera()->position();
    EXPECT_GT(Apart(halfway, start), 0.5f);
    EXPECT_GT(Apart(halfway, Lookout()->position()), 0.5f);
    EXPECT_LT(Apart(halfway, Lookout()->position()), Apart(start, Lookout()->position()));

    Seconds(0.6f);  // out, and into the hold
    EXPECT_TRUE(AtLookout());
    Seconds(0.8f);
    EXPECT_TRUE(AtLookout()) << "held at the destination";
    EXPECT_FALSE(HudShown());

    Seconds(0.4f);  // the hold is over: flying back, on the rig again
    EXPECT_TRUE(CameraOnRig());
    EXPECT_FALSE(AtHolder());
    EXPECT_TRUE(state->lockedState);
    EXPECT_LT(Apart(Player()->position(), standing), 0.05f);
    EXPECT_NEAR(motion->cameraVector.x, look.x, 1e-4f);

    Seconds(1.0f);
    EXPECT_TRUE(AtHolder());
    ExpectControlBack();
    // The held key walks the member now.
    Seconds(0.5f);
    Input::Push(InputEvent::KeyUp(KeyCode::W));
    EXPECT_GT(Apart(Player()->position(), standing), 0.3f);
}

TEST_F(CameraMoveTest, NoFlightTimeCutsThereAndBack) {
    LoadWithTarget();
    PlayerStateMachine::MoveCameraTo(Lookout(), 0, 0.5f);
    Frame();
    EXPECT_TRUE(AtLookout(kNear));
    Seconds(0.4f);
    EXPECT_TRUE(AtLookout(kNear));
    Seconds(0.2f);
    EXPECT_TRUE(AtHolder());
    ExpectControlBack();
}

TEST_F(CameraMoveTest, SkipDuringTheFlightJumpsToTheTargetAndReturnsInHalfASecond) {
    LoadWithTarget();
    PlayerStateMachine::MoveCameraTo(Lookout(), 3, 3);
    Seconds(0.3f);
    PlayerStateMachine::ForceCameraBack();
    Frame();
    // The return starts from the destination's pose, whatever the camera showed.
    EXPECT_LT(Apart(Camera()->position(), Lookout()->position()), 0.1f);
    EXPECT_EQ(Camera()->parent(), nullptr) << "re-attached only at the end of the return";
    Seconds(0.3f);
    EXPECT_TRUE(state->lockedState);
    Seconds(0.25f);
    EXPECT_TRUE(AtHolder());
    ExpectControlBack();
}

TEST_F(CameraMoveTest, ASkipAfterTheMoveStillPlaysTheReturnFromTheLastDestination) {
    LoadWithTarget();
    PlayerStateMachine::MoveCameraTo(Lookout(), 0, 0);
    Frames(3, kFrame);
    ASSERT_TRUE(AtHolder());
    PlayerStateMachine::ForceCameraBack();
    Frame();
    EXPECT_LT(Apart(Camera()->position(), Lookout()->position()), 0.1f);
    Seconds(0.55f);
    EXPECT_TRUE(AtHolder());
    ExpectControlBack();
}

TEST_F(CameraMoveTest, AMissingDestinationReturnsTheCameraAtOnce) {
    LoadWithTarget();
    // No move has run in this scene: the skip has nothing to blend from.
    PlayerStateMachine::ForceCameraBack();
    Frame();
    EXPECT_TRUE(AtHolder());
    ExpectControlBack();

    // The destination destroyed in the middle of a move.
    PlayerStateMachine::MoveCameraTo(Lookout(), 2, 2);
    Seconds(0.5f);
    Destroy(Lookout());
    Frames(2, kFrame);
    EXPECT_TRUE(AtHolder());
    ExpectControlBack();
}

TEST_F(CameraMoveTest, AGrenadeInTheAimIsThrownAsTheMoveBegins) {
    LoadWithTarget();
    weapons->grenades = 1;
    Input::Push(InputEvent::KeyDown(KeyCode::G));
    Frames(5, kFrame);
    ASSERT_TRUE(pad->inActionAiming);
    PlayerStateMachine::MoveCameraTo(Lookout(), 1, 1);
    EXPECT_FALSE(pad->inActionAiming);
    EXPECT_EQ(weapons->grenades, 0);
    Input::Push(InputEvent::KeyUp(KeyCode::G));
    // The throw's own unlock comes while the camera is still away.
    for (int i = 0; i < 60; ++i) {
        Frame();
        ASSERT_FALSE(state->IsFree()) << "frame " << i;
    }
    Seconds(1.6f);
    ExpectControlBack();
}

class CameraMoveTriggerTest : public CameraMoveTest {
protected:
    /// The shipped trigger 3 m ahead of the player, pointed at "Lookout",
    /// with a counting chain link and the given fields.
    CameraMoveTrigger* LoadWithTrigger(const std::string& fields) {
        LoadWithTarget(R"(
- name: Link
  CountingLink: {}
- name: Shot
  template: Prefabs/Level/CameraMove
  position: [0, 0, 3]
  CameraMoveTrigger: {destinationObj: /Lookout, activateMissionTrigger: /Link, )" +
                       fields + "}\n");
        auto* trigger = world().Find("Shot")->GetComponent<CameraMoveTrigger>();
        link = world().Find("Link")->GetComponent<CountingLink>();
        return trigger;
    }
    bool WalkIntoTrigger() {
        return WalkForwardUntil(
            [&] { return PlayerStateMachine::cameraAction.get() != PlayerStateMachine::WaitAction(); });
    }
    int Notes(const std::string& code) {
        int count = 0;
        for (auto* item : FindObjectsOfType<SmsItem>())
            if (item->objectiveCode == code) ++count;
        return count;
    }
    CountingLink* link = nullptr;
};

TEST_F(CameraMoveTriggerTest, ContactFliesOnceAndALaterCallFliesAgainWithoutTheChain) {
    auto* trigger = LoadWithTrigger("moveTime: 0.5, holdTime: 0.5");
    ASSERT_TRUE(WalkIntoTrigger()) << "a member walking into the box starts the move";
    EXPECT_EQ(link->calls, 1);
    EXPECT_TRUE(trigger->needToSkip);
    EXPECT_EQ(gui->dialogToSkip.Get(), trigger);
    EXPECT_FALSE(trigger->GetComponent<Collider>()->enabled()) << "later contacts are ignored";
    EXPECT_FLOAT_EQ(trigger->overallTime, 1.5f);
    Seconds(1.6f);
    EXPECT_FALSE(trigger->needToSkip) << "the skip button goes once the move is over";
    ExpectControlBack();

    trigger->MakeAction();
    EXPECT_EQ(Camera()->parent(), nullptr);
    Seconds(1.6f);
    EXPECT_TRUE(AtHolder());
    EXPECT_EQ(link->calls, 1);
}

TEST_F(CameraMoveTriggerTest, ChainIsCalledAtOnceBelowAFifthOfASecondAndLaterFromThere) {
    struct Case {
        float delay;
        int callsAtStart;
    };
    for (Case c : {Case{0.1f, 1}, Case{0.2f, 0}, Case{1.0f, 0}}) {
        SCOPED_TRACE(c.delay);
        auto* trigger = LoadWithTrigger("moveTime: 1, holdTime: 1, activationDelay: " + std::to_string(c.delay));
        trigger->MakeAction();
        EXPECT_EQ(link->calls, c.callsAtStart);
        EXPECT_TRUE(trigger->actionWasDone);
        Seconds(c.delay + 0.05f);
        EXPECT_EQ(link->calls, 1);
        Seconds(3);
        EXPECT_EQ(link->calls, 1);
    }
}

TEST_F(CameraMoveTriggerTest, SkipBringsTheCameraBackAndKeepsTheScheduledCalls) {
    auto* trigger = LoadWithTrigger("moveTime: 5, holdTime: 3, activationDelay: 2, messageCode: LOOKOUT");
    trigger->MakeAction();
    Seconds(1);
    gui->SkipCutscene();
    EXPECT_FALSE(trigger->needToSkip);
    EXPECT_EQ(link->calls, 0) << "a chain call scheduled at the start is not made again by the skip";
    Seconds(0.55f);
    EXPECT_TRUE(AtHolder());
    ExpectControlBack();
    Seconds(0.5f);
    EXPECT_EQ(link->calls, 1) << "the delayed call still comes at its time";

    // The note comes 2 x 5 + 3 s after the start, skip or not.
    Seconds(13 - 2.1f - 0.1f);
    EXPECT_EQ(Notes("LOOKOUT"), 0);
    Seconds(0.2f);
    EXPECT_EQ(Notes("LOOKOUT"), 1);
    EXPECT_EQ(link->calls, 1);
}

TEST_F(CameraMoveTriggerTest, SkipBeforeAnyChainCallMakesIt) {
    auto* trigger = LoadWithTrigger("canSkip: false");
    trigger->activateMissionTrigger = nullptr;
    trigger->MakeAction();
    EXPECT_FALSE(trigger->needToSkip);
    EXPECT_EQ(gui->dialogToSkip.Get(), nullptr) << "no skip button without canSkip";
    EXPECT_FALSE(trigger->actionWasDone) << "nothing to call yet";

    trigger->activateMissionTrigger = link;
    trigger->Skip();
    EXPECT_EQ(link->calls, 1);
    trigger->Skip();
    EXPECT_EQ(link->calls, 1);
}

}  // namespace
