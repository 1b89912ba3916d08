/*
 * Plays touch and controller events into a small scene and lets tests read what the input
 * component made of them. SetUp puts the shipped files in place and hooks the intake of events
 * into each frame; LoadLevel or LoadScene then loads the scene, runs one frame and fills the
 * pointers that tests work with. After that a test presses, moves and lifts fingers, or pushes
 * controller events and runs the frame itself. Input and screen state are static and outlive a
 * test, so they are set back at both ends.
 */
#pragma once
// A small level around the player's input: "_global" with the input
// component, the motion input, the GUI service and the level controller (the
// last two kept from running their own frame steps), the shipped touch layout
// and axis file, and a "Player" with its camera rig. Input reaches the game
// only as pushed events, one frame at a time.
#include "characters/controls/VantarGamepad.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/WeaponController.h"
#include "engine/input/AxisConfig.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiScreen.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "tests/level/LevelFixture.h"

#include <fstream>
#include <sstream>
#include <string>

namespace controls_test {

/// Stands in for the camera's screen reflections, which the GUI switches by message.
class ControlsTestReflections : public eng::Component {
public:
    void TurnSSR(bool) {}
};

class ControlsTest : public level_test::LevelTest {
protected:
    // Forty frames make one second.
    static constexpr float kFrame = 0.025f;

    // The base comes first, since the world and the resource writer used below belong to it.
    void SetUp() override {
        LevelTest::SetUp();
        eng::Input::Reset();
        // The same size as the canvas's reference resolution in kScene, so the canvas scale is 1
        // and layout units are pixels. The health button, for example, is centred at x 640 - 150 =
        // 490 and spans 444 to 536.
        eng::Screen::SetHeadlessSize(1280, 800);
        CopyShipped("Prefabs/Gui/TouchControls.yaml");
        CopyShipped("Settings/Difficulty.txt");
        CopyShipped("Settings/Upgrades.txt");
        for (const char* picture : {"JoystickFrame", "AimButton", "StabButton", "GrenadeButton", "ActionButton"})
            CopyShipped(std::string("Textures/Gui/") + picture + ".png");
        // The buttonAxis names in kScene, such as Fire or Reload, refer to axes from this file.
        eng::Input::ConfigureAxes(eng::ReadAxisConfig(Shipped("Settings/InputAxes.yaml"), "InputAxes.yaml"));
        // As the game loop does: each frame starts by taking in the pushed events.
        inputHook_ = world().AddHook(eng::Phase::Input, [] { eng::Input::BeginFrame(eng::Time::unscaledDelta); });
    }
    void TearDown() override {
        // Must happen before the base's TearDown, while the world that holds the hook is still
        // there to ask.
        world().RemoveHook(inputHook_);
        eng::UiScreen::SetSize({0, 0});
        eng::Input::Reset();
        LevelTest::TearDown();
    }

    // Reads a file relative to the working directory, in binary mode so that pictures keep their
    // bytes. A file that cannot be opened gives an empty string and no failure here.
    std::string Shipped(const std::string& path) {
        std::ifstream in("resources/" + path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void CopyShipped(const std::string& path) { WriteResource(path, Shipped(path)); }

    /// Loads the scene and runs its start steps (one frame).
    void LoadLevel() { LoadScene("Controls", kScene); }
    /// As LoadLevel, with a scene of the caller's that keeps kScene's "_global".
    void LoadScene(const std::string& name, const std::string& text) {
        // Written first, because the world loads a scene by name from the resources.
        WriteResource("Scenes/" + name + ".yaml", text);
        ASSERT_TRUE(world().LoadSceneNow(name));
        // The components find each other in their start steps, so the pointers are read only after
        // this frame.
        Frames(1, kFrame);
        pad = eng::FindObjectOfType<game::VantarGamepad>();
        // Everything below reads through the pad, so a scene without one stops here with the
        // remaining pointers unchanged.
        ASSERT_NE(pad, nullptr);
        motion = game::VantarGamepad::motionInput.get().Get();
        state = pad->state.Get();
        weapons = pad->weaponScript.Get();
        gui = pad->mainGui.Get();
    }

    // ---- input, each followed by one frame
    void Frame() { Frames(1, kFrame); }
    // Only queues the event. Several calls before one Frame() put several fingers, or several
    // phases, into the same frame.
    void Touch(eng::InputEventType phase, int finger, eng::Vec2 at) {
        eng::Input::Push(eng::InputEvent::Touch(phase, finger, at));
    }
    // The frame that follows takes the event in, so its effect can be checked as soon as the call
    // returns. Move and Up work the same way.
    void Down(int finger, eng::Vec2 at) {
        Touch(eng::InputEventType::TouchBegan, finger, at);
        Frame();
    }
    void Move(int finger, eng::Vec2 at) {
        Touch(eng::InputEventType::TouchMoved, finger, at);
        Frame();
    }
    void Up(int finger, eng::Vec2 at) {
        Touch(eng::InputEventType::TouchEnded, finger, at);
        Frame();
    }
    // Unlike Down, Move and Up, the controller calls run no frame; nothing changes until the test
    // calls Frame(), and all events pushed before it arrive together.
    void PadButton(int button, bool down) { eng::Input::Push(eng::InputEvent::ControllerButton(kPad, button, down)); }
    void PadAxis(int axis, float value) { eng::Input::Push(eng::InputEvent::ControllerAxis(kPad, axis, value)); }
    void ConnectPad() { eng::Input::Push(eng::InputEvent::ControllerAdded(kPad, "pad")); }

    static eng::Vec2 Centre(const eng::Rect& r) { return r.Center(); }

    // Null until a scene is loaded. The objects belong to the world, so loading again replaces
    // these pointers and old copies must not be kept.
    game::VantarGamepad* pad = nullptr;
    game::MotorMotionInput* motion = nullptr;
    game::PlayerStateMachine* state = nullptr;
    game::WeaponController* weapons = nullptr;
    game::InGameGUI* gui = nullptr;

    // One device id shared by the connection, button and axis events, so that they all speak for
    // the same controller.
    static constexpr int kPad = 1;
    int inputHook_ = 0;
    static constexpr const char* kScene = R"(
- name: _global
  LevelControl: {enabled: false}
  InGameGUI: {enabled: false}
  MotorMotionInput: {}
  VantarGamepad:
    controlKeys:
      healKey: {joystickKey: joystick button 3, buttonRect: GuiCanvas/OnScreen/HealthButton, buttonAxis: Heal}
      menuKey: {joystickKey: joystick button 7, buttonRect: GuiCanvas/OnScreen/MenuButton}
      resetView: {buttonAxis: Reset View}
      changeWeaponNext: {buttonAxis: Next Weapon}
      reloadWeaponButton: {buttonRect: GuiCanvas/OnScreen/WeaponButton, buttonAxis: Reload}
      aimButton: {buttonRect: GuiCanvas/Controls/AimArea/AimButton, buttonAxis: Aim}
      aimArea: {buttonRect: GuiCanvas/Controls/AimArea}
      walkArea: {buttonRect: GuiCanvas/Controls/JoystickArea}
      shootButton: {buttonAxis: Fire}
      grenadeButton: {buttonRect: GuiCanvas/Controls/AimArea/GrenadeButton, buttonAxis: Grenade}
      useButton: {buttonAxis: Use}
      useButtonArea: {buttonRect: GuiCanvas/Controls/ActionArea}
      switchPlayerButton: {buttonAxis: Switch Member}
      aimHorizontal: Look Horizontal
      aimVertical: Look Vertical
    aimButtonAimTexture: Textures/Gui/AimButton
    aimButtonStabTexture: Textures/Gui/StabButton
    screenElements:
      aimButton: GuiCanvas/Controls/AimArea/AimButton
      grenadeButton: GuiCanvas/Controls/AimArea/GrenadeButton
      actionButton: GuiCanvas/Controls/ActionArea/ActionButton
  children:
    - name: GuiCanvas
      Canvas: {scaleMode: ScaleWithScreenSize, referenceResolution: [1280, 800], matchWidthOrHeight: 1}
      children:
        - name: OnScreen
          RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
          children:
            - name: HealthButton
              RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [-150, -16], sizeDelta: [92, 92]}
            - name: WeaponButton
              RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], pivot: [0.5, 1], anchoredPosition: [40, -16], sizeDelta: [220, 92]}
            - name: MenuButton
              RectTransform: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], anchoredPosition: [-16, -16], sizeDelta: [92, 92]}
        - name: Controls
          template: Prefabs/Gui/TouchControls
- name: _SceneParameters
  SceneParams: {sectorModules: [/Sector0], levelPatrolPoints: /Patrols}
- name: Sector0
- name: Patrols
- name: Player
  CharacterController: {}
  CharacterMotor: {}
  PlayerDamageReciever: {}
  WeaponController: {}
  PlayerStateMachine: {}
  children:
    - name: PlayerCameraHolder
      children: [{name: PlayerCamera, ControlsTestReflections: {}}]
)";
};

}  // namespace controls_test
