#pragma once
#include "characters/controls/ControlKeys.h"
#include "engine/core/Maths.h"
#include "engine/input/Touch.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <memory>

namespace eng {
class ScreenTexture;
class Texture;
}  // namespace eng

namespace game {

class InGameGUI;
class MotorMotionInput;
class PlayerStateMachine;
class WeaponController;

/// The older input component for the player's member, built from legacy
/// screen textures under its own object: a stick frame shown where the stick
/// finger lands, a look area, aim, grenade and action buttons, and the HUD's
/// weapon icon. Keyboard, mouse and a fixed gamepad mapping are read beside
/// touch. It stays bound to the scene object "Player", whose motion input it
/// drives; the game's own scenes use VantarGamepad instead.
class UniversalJoystickOLD : public Component {
public:
    /// Stick value per axis at the frame's edge.
    static constexpr float kStickRange = 1.5f;
    static constexpr float kWalkSpeed = 1.5f;
    /// Alpha of the aim and grenade buttons once any finger lands.
    static constexpr float kTouchedButtonAlpha = 0.5f;
    static constexpr float kDegreesPerScreenWidth = 360;
    static constexpr float kMouseLookScale = 3;
    static constexpr float kPadLookScale = 2;
    static constexpr float kPadPressed = 0.3f;
    static constexpr float kDpadPressed = 0.5f;
    static constexpr float kDpadReleased = 0.2f;
    static constexpr int kSwipeDivisor = 100;

    // --- Fields, in declared order.
    Ref<WeaponController> weaponScript;
    Ref<PlayerStateMachine> state;
    Ref<Object> player;
    Ref<Object> joystickButton;
    Ref<Object> joystickArea;
    Ref<Object> aimArea;
    Ref<Object> aimButton;
    Ref<ScreenTexture> aimButtonGui;
    float aimButtonDefaultPosX = 0;  // pixels
    float aimButtonDefaultPosY = 0;
    std::shared_ptr<Texture> aimButtonAimTexture;
    std::shared_ptr<Texture> aimButtonStabTexture;
    /// Picture on the aim button: 1 aim, 0 stab, 10 none yet.
    int lastAimButtonStatus = 10;
    Ref<Object> actionButton;
    Ref<Object> actionArea;
    Ref<ScreenTexture> actionButtonGui;
    Ref<Object> grenadeButton;
    Ref<ScreenTexture> grenadeButtonGui;
    float grenadeButtonDefaultPosX = 0;  // pixels
    float grenadeButtonDefaultPosY = 0;
    Ref<Object> weaponChangeButton;
    Vec2 frameCenter{0};
    Vec2 buttonCenter{0};
    float joystickHalfsize = 0;  // pixels
    bool inActionAiming = false;
    bool touchTheScreen = false;
    bool changingWeapon = false;
    /// Sideways pixels in one frame that make a weapon-icon touch a swipe.
    float weaponChangeSensivity = 0;
    Vec2 direction{0};
    float sensivity = 2;
    float viewSensivity = 2;
    float aimSensivity = 1;
    bool joyTriggerAim = false;
    /// Look angles (yaw, pitch) the touch look writes into the camera vector.
    Vec2 aimingData{0};
    bool switchingWeapon = false;
    Ref<InGameGUI> mainGui;
    ControlKeys controlKeys;

    // --- Class-wide, one set for the whole run.
    static inline ClassWide<Ref<MotorMotionInput>> motionInput{};
    static inline ClassWide<Ref<Object>> joystickFrame{};
    static inline ClassWide<Ref<ScreenTexture>> joystickButtonGui{};
    static inline ClassWide<Vec2> joystickData{Vec2{0}};
    static inline ClassWide<bool> inMovement{false};
    static inline ClassWide<int> moveTouchId{-1};
    static inline ClassWide<bool> inTouchpad{false};
    static inline ClassWide<bool> inAiming{false};
    static inline ClassWide<int> aimTouchId{-1};

    // --- Steps and operations, in slot order.
    void OnCreate() override;
    void OnStart() override;
    virtual void SetAimingData();
    void OnFrame() override;
    virtual void SetAimButtonOffsetX(float v);
    virtual void SetAimButtonOffsetY(float v);
    virtual void LoadAimButtonOffset();
    virtual void OnScreenJoystick();
    virtual bool IsTouchInsideList(Vec2 position, Object* control);
    virtual void CalculateJoystickData();
    virtual Vec2 CalculateDelta(const Touch& touch);
    virtual void CalculateAimingData();
    virtual void KeyBoardInput();
    virtual void MouseInput();
    virtual void JoystickInput();
    virtual void AimButtonStatus();
    virtual void ActionButtonStatus();
    virtual void GrenadeButtonStatus();
    virtual void CheckBeforeAim();
    virtual void SetLookSensivity(float v);
    virtual void SetAimSensivity(float v);
    virtual void CommitAction();
    virtual void HealAction();
    void OnDisable() override;
    virtual void LookByPlayerSight();
    virtual void TryToDisaim();

    static void StopJoystick();

private:
    void TouchBegan(const Touch& touch);
    void TouchMoved(const Touch& touch);
    void TouchEnded(const Touch& touch);
    void StartGrenadeAim();
    void EndGrenadeAimAndThrow();
    void StartWeaponAim();
    void EndWeaponAim();
    void SetAimAndGrenadeAlpha(float alpha);
    bool GunInHand();
    bool GrenadeAimRunning();
    Ref<ScreenTexture> TextureOf(const Ref<Object>& control);
};

}  // namespace game
