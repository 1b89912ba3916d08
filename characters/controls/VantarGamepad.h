#pragma once
#include "characters/controls/ControlKeys.h"
#include "engine/core/Maths.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/gui/OnScreenElements.h"

#include <memory>
#include <string>

namespace eng {
class Canvas;
class Object;
struct Sprite;
struct Touch;
}  // namespace eng

namespace game {

class InGameGUI;
class MotorMotionInput;
class PlayerStateMachine;
class WeaponController;

/// The player's input. Each frame it turns touches, the gamepad, the keyboard
/// axes and the mapped buttons into the motion input's move and look vectors
/// and into calls on the controlled member. Screen positions are pixels from
/// the bottom-left corner.
class VantarGamepad : public Component {
public:
    // ---- content
    ControlKeys controlKeys;
    OnScreenElements screenElements;
    std::shared_ptr<Sprite> aimButtonAimTexture;
    std::shared_ptr<Sprite> aimButtonStabTexture;
    Ref<Canvas> elementCanvas;  // not read
    /// Stick travel, in centimetres, for a stick value of 1.
    float cmToFullSpeed = 0.5f;

    // ---- state
    Vec2 referenceResolution{1280, 800};  // not read
    Rect aimButtonRect, grenadeButtonRect, aimAreaRect, walkAreaRect, actionButtonAreaRect, weaponButtonRect,
        menuButtonRect, healthButtonRect;
    Ref<Object> currentPlayer;
    Ref<Object> globalObj;
    Ref<WeaponController> weaponScript;
    Ref<PlayerStateMachine> state;
    /// Icon on the aim button: 1 aim, 0 stab, 10 none chosen yet.
    int lastAimButtonStatus = 10;
    float thisDPI = 0;
    float fullSpeedInPixels = 0;
    Vec2 fingerStartPosition{0};
    bool inAiming = false;
    bool inActionAiming = false;
    bool touchTheScreen = false;
    /// A touch began on the weapon (or menu) button and is not yet a tap or a swipe.
    bool changingWeapon = false;
    bool changingChar = false;
    /// Sideways pixels within one frame that make a swipe.
    float weaponChangeSensivity = 0;
    Vec2 direction{0};  // this frame's look drag, pixels
    float sensivity = 2;
    float viewSensivity = 2;
    float aimSensivity = 1;
    /// Drag, in pixels, for one degree at sensitivity 1.
    float oneDegreeInPixels = 1;
    bool joyTriggerAim = false;  // not read
    bool switchingWeapon = false;
    bool gamepadAim = false;
    bool gamepadGren = false;
    Ref<InGameGUI> mainGui;
    /// The per-frame step reads the gamepad ("UseGP").
    bool useGamepad = true;
    float aimButtonDefaultPosX = 0, aimButtonDefaultPosY = 0;
    float grenadeButtonDefaultPosX = 0, grenadeButtonDefaultPosY = 0;

    // ---- class-wide, kept across scenes
    static inline ClassWide<OnScreenElements> screenElementsStatic;  // not read
    static inline ClassWide<Ref<MotorMotionInput>> motionInput;
    /// The virtual stick: x strafe, y forward.
    static inline ClassWide<Vec2> joystickData{Vec2{0}};
    static inline ClassWide<bool> inMovement{false};
    static inline ClassWide<int> moveTouchId{-1};
    static inline ClassWide<bool> inTouchpad{false};
    static inline ClassWide<int> aimTouchId{-1};
    /// Yaw and pitch that the touch look writes into the camera vector.
    static inline ClassWide<Vec2> aimingData{Vec2{0}};
    /// The gamepad's use button was pressed once this run; hub menus then show their cursor.
    static inline ClassWide<bool> gamepadAction{false};

    // ---- the controlled member
    virtual void ConnectToPlayer();
    virtual void SwitchToNextPlayer();
    virtual void SetAimingData();
    /// Releases the stick and the look and stops the member.
    static void StopJoystick();

    // ---- touch
    virtual void LoadButtonRects();
    virtual void OnScreenJoystick();
    virtual bool IsTouchInsideList(Vec2 position, const Rect& rect);
    virtual void CalculateJoystickData(Vec2 position);
    virtual Vec2 CalculateDelta(const Touch& touch);
    virtual void CalculateAimingData();
    virtual void CommitAction();
    virtual void HealAction();
    virtual void CheckBeforeAim();
    virtual void AimButtonStatus();
    virtual void ActionButtonStatus();
    virtual void GrenadeButtonStatus();
    virtual void TryToDisaim();
    virtual void LookByPlayerSight();

    // ---- keyboard, mouse and gamepad
    virtual void KeyBoardInput();
    virtual void MouseInput();
    virtual void JoystickInput();
    virtual bool ButtonIsPressed(const ControlMapping& mapping);
    virtual bool ButtonIsPressedDown(const ControlMapping& mapping);
    virtual bool ButtonIsPressedDownAnyDir(const ControlMapping& mapping);
    virtual void PrintJoystickKeys();

    // ---- options
    virtual void SetLookSensivity(float value);
    virtual void SetAimSensivity(float value);
    /// Moves the aim and grenade buttons by a fraction of the screen width.
    virtual void SetAimButtonOffsetX(float value);
    virtual void SetAimButtonOffsetY(float value);
    virtual void LoadAimButtonOffset();

    // ---- gamepad profiles ("Settings/GamepadProfiles/<name>")
    virtual void LoadConfigByName(const std::string& name);
    virtual void LoadGamepadConfig(const std::string& text);
    /// False (after logging) when the cell is faulty; the mapping is then left as it was.
    virtual bool ConfigGamepadButton(ControlMapping& mapping, const std::string& cell);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    /// The touch rectangles and the speeds scaled by the screen follow a window that changed size.
    void FollowScreenSize();
    void TouchBegan(const Touch& touch);
    void TouchMoved(const Touch& touch);
    void TouchEnded(const Touch& touch);
    /// Give up the stick or the look role, as the finger's lifting does.
    void ReleaseStick();
    void ReleaseLook();
    /// The aim or the drawn grenade is kept up by its held pad or keyboard control.
    bool HeldByControl();
    void ShowAimAndGrenadeButtons(float alpha);
    /// Ends the old member's aim when control passes; an aimed grenade is put away.
    void EndAimForSwitch();
    bool GunInHand();
    /// One frame of the fire control held (gamepad or mouse).
    void ShootHeld();
    /// The weapon aim of the gamepad and the mouse, one frame of it.
    void AimGunThisFrame();

    glm::ivec2 laidOutFor_{0};  // the screen size the rectangles were taken at
    // The fingers that began on the weapon and menu buttons: only their own
    // drag makes a swipe, and their lifting ends the pending tap or swipe.
    int weaponTouchId_ = -1;
    int charTouchId_ = -1;
};

}  // namespace game
