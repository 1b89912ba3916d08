// Route verbs for playing a member, each worked with the route's input kind:
// keys and the mouse, the gamepad's sticks, triggers and buttons, or fingers
// on the touch controls' rectangles.
//
//     move forward for 2      # forward, back, left or right
//     turn right 90           # right, left, up or down, in degrees of the camera
//     aim for 0.5             # the gun raised, then lowered
//     fire for 0.4            # raised and fired (a touch on the aim button does both)
//     fire until enemy NailMan dead == true for 3
//                             # ...until a checking line holds, for at most that long
//     stab                    # the fire control without aiming: the knife on whoever
//                             # (or whatever) is in reach; a tap on the aim button
//     reload
//     next weapon
//     next weapon to 1        # ...pressed until that slot is in hand
//     pause                   # the menu control: opens the pause menu, or closes it
//     player clip < 12        # the controlled member's state: health, dead, aimed,
//                             # weapon (slot), clip (rounds in the magazine), reloading, paused,
//                             # stab (front, back or none: the knife clip playing now)
#include "characters/controls/ResizeRect.h"
#include "characters/member/AnimationController.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/ProtoWeapon.h"
#include "characters/weapons/WeaponController.h"
#include "engine/animation/Animation.h"
#include "engine/core/Text.h"
#include "engine/input/ControllerLayout.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "tests/playtest/Controls.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>

namespace playtest {
namespace {

using eng::InputEvent;
using eng::InputEventType;
using eng::Input::Push;
namespace pad = eng::controller;
using namespace controls;

constexpr int kMouseFire = 0;
constexpr int kMouseAim = 1;
/// How far a finger pushes the floating stick: past full speed.
constexpr float kStickFingerPixels = 160;
/// Per-frame look input while turning: mouse pixels, stick deflection, finger pixels.
constexpr float kMouseTurnPixels = 8;
constexpr float kStickTurn = 0.6f;
constexpr float kFingerTurnPixels = 6;
constexpr int kMaxTurnFrames = 800;
/// A turn this close to its angle has arrived, degrees.
constexpr float kTurnToleranceDegrees = 0.05f;
/// The least share of a frame's look input a turn gives.
constexpr float kLeastTurnShare = 0.02f;

/// The share of a frame's full look input that a turn gives next: all of it
/// until the next step would pass the angle, then what is left of the way.
/// The degrees a share turns are measured, not assumed: a stick's dead zone
/// makes a small deflection turn less than its part, or nothing.
struct TurnShare {
    float now = 1;
    float degreesPerShare = 0;

    void After(float stepped, float left) {
        if (stepped > 0) degreesPerShare = stepped / now;
        if (stepped <= 0 || degreesPerShare <= 0) {
            now = std::min(1.0f, now * 2);  // under a dead zone: push further
            return;
        }
        now = std::clamp(left / degreesPerShare, kLeastTurnShare, 1.0f);
    }
};
/// A horizontal swipe on the weapon button changes weapons; this is well past its threshold.
constexpr float kSwipePixels = 90;
constexpr int kSwipeSteps = 3;
/// A weapon change shows in the held slot within this long.
constexpr float kWeaponSwitchSeconds = 1;

const char* const kMotionInput = "/_global";

bool Number(const RouteLine& line, size_t index, float& out, RouteContext& context) {
    if (index >= line.words.size() || !eng::text::ParseFloat(line.words[index], out)) {
        context.Fail(line, "expected a number as word " + std::to_string(index + 1));
        return false;
    }
    return true;
}

/// "... for SECONDS" at the end of a line, or one frame.
float Duration(const RouteLine& line, RouteContext& context) {
    auto& w = line.words;
    for (size_t i = 0; i + 1 < w.size(); ++i) {
        float s = 0;
        if (w[i] == "for" && Number(line, i + 1, s, context)) return s;
    }
    return context.driver.frameTime();
}

game::MotorMotionInput* Motion() {
    eng::Object* global = FindObject(kMotionInput);
    return global ? global->GetComponent<game::MotorMotionInput>() : nullptr;
}

/// A finger laid on a point, held for `seconds`, lifted.
void Touch(eng::Vec2 at, float seconds, RouteContext& context) {
    std::int64_t finger = NextFinger();
    Push(InputEvent::Touch(InputEventType::TouchBegan, finger, at));
    context.driver.Seconds(seconds);
    Push(InputEvent::Touch(InputEventType::TouchEnded, finger, at));
    context.driver.Frames(1);
}

// ------------------------------------------------------------------ move

void Move(const RouteLine& line, RouteContext& context) {
    // move forward|back|left|right for S
    if (line.words.size() < 2) return context.Fail(line, "move forward|back|left|right for S");
    const std::string& way = line.words[1];
    eng::Vec2 dir = way == "forward" ? eng::Vec2(0, 1)
                    : way == "back"  ? eng::Vec2(0, -1)
                    : way == "left"  ? eng::Vec2(-1, 0)
                    : way == "right" ? eng::Vec2(1, 0)
                                     : eng::Vec2(0);
    if (dir == eng::Vec2(0)) return context.Fail(line, "'" + way + "' is not forward, back, left or right");
    float seconds = Duration(line, context);
    switch (context.input) {
        case InputKind::Keyboard: {
            eng::KeyCode key = dir.y > 0   ? eng::KeyCode::W
                               : dir.y < 0 ? eng::KeyCode::S
                               : dir.x < 0 ? eng::KeyCode::A
                                           : eng::KeyCode::D;
            Push(InputEvent::KeyDown(key));
            context.driver.Seconds(seconds);
            Push(InputEvent::KeyUp(key));
            break;
        }
        case InputKind::Gamepad:
            EnsurePad(context);
            PadAxis(pad::kAxisLeftX, dir.x);
            PadAxis(pad::kAxisLeftY, dir.y);
            context.driver.Seconds(seconds);
            PadAxis(pad::kAxisLeftX, 0);
            PadAxis(pad::kAxisLeftY, 0);
            break;
        case InputKind::Touch: {
            auto area = ControlRect(kJoystickArea, line, context);
            if (!area) return;
            eng::Vec2 start = Point(*area, 0.5f, 0.45f);
            eng::Vec2 pushed = start + dir * kStickFingerPixels;
            std::int64_t finger = NextFinger();
            Push(InputEvent::Touch(InputEventType::TouchBegan, finger, start));
            context.driver.Frames(1);
            Push(InputEvent::Touch(InputEventType::TouchMoved, finger, pushed));
            context.driver.Seconds(seconds);
            Push(InputEvent::Touch(InputEventType::TouchEnded, finger, pushed));
            break;
        }
    }
    context.driver.Frames(1);
}

// ------------------------------------------------------------------ turn

void Turn(const RouteLine& line, RouteContext& context) {
    // turn right|left|up|down DEGREES: looks until the camera has turned that far
    float degrees = 0;
    if (line.words.size() < 3 || !Number(line, 2, degrees, context))
        return context.Fail(line, "turn right|left|up|down DEGREES");
    const std::string& way = line.words[1];
    bool yaw = way == "right" || way == "left";
    if (!yaw && way != "up" && way != "down") return context.Fail(line, "'" + way + "' is not right, left, up or down");
    // Right and up are positive, as every device reports them (the mouse's
    // motion too: the platform turns its y upwards).
    float sign = way == "right" || way == "up" ? 1.0f : -1.0f;
    game::MotorMotionInput* motion = Motion();
    if (!motion) return context.Fail(line, "no motion input to turn");
    auto angle = [&] { return yaw ? motion->cameraVector.x : motion->cameraVector.y; };
    const float start = angle();

    std::int64_t finger = 0;
    eng::Vec2 fingerAt(0);
    if (context.input == InputKind::Touch) {
        auto area = ControlRect(kAimArea, line, context);
        if (!area) return;
        // Upper left of the look area: clear of the aim and grenade buttons.
        fingerAt = Point(*area, 0.25f, 0.75f);
        finger = NextFinger();
        Push(InputEvent::Touch(InputEventType::TouchBegan, finger, fingerAt));
        context.driver.Frames(1);
    }
    if (context.input == InputKind::Gamepad) EnsurePad(context);

    // Each device turns by its own step a frame. The mouse's is the finest
    // and the routes' angles are measured in it, so it turns whole steps as
    // ever; the pad's and the finger's last frames take only a share of theirs,
    // so that they stop at the angle asked rather than up to a coarser step past it.
    const bool trimmed = context.input != InputKind::Keyboard;
    TurnShare share;
    bool reached = false;
    for (int frame = 0; frame < kMaxTurnFrames && !reached; ++frame) {
        const float amount = sign * share.now;
        switch (context.input) {
            case InputKind::Keyboard: {
                eng::Vec2 delta =
                    yaw ? eng::Vec2(amount * kMouseTurnPixels, 0) : eng::Vec2(0, amount * kMouseTurnPixels);
                Push(InputEvent::MouseMove(eng::Vec2(640, 360), delta));
                break;
            }
            case InputKind::Gamepad: PadAxis(yaw ? pad::kAxisRightX : pad::kAxisRightY, amount * kStickTurn); break;
            case InputKind::Touch:
                fingerAt += yaw ? eng::Vec2(amount * kFingerTurnPixels, 0) : eng::Vec2(0, amount * kFingerTurnPixels);
                Push(InputEvent::Touch(InputEventType::TouchMoved, finger, fingerAt));
                break;
        }
        const float before = std::abs(angle() - start);
        context.driver.Frames(1);
        const float turned = std::abs(angle() - start);
        reached = turned >= degrees - (trimmed ? kTurnToleranceDegrees : 0);
        if (trimmed) share.After(turned - before, degrees - turned);
    }
    if (context.input == InputKind::Gamepad) PadAxis(yaw ? pad::kAxisRightX : pad::kAxisRightY, 0);
    if (context.input == InputKind::Touch) Push(InputEvent::Touch(InputEventType::TouchEnded, finger, fingerAt));
    context.driver.Frames(1);
    if (!reached) context.Fail(line, "the camera turned " + std::to_string(std::abs(angle() - start)) + " degrees");
}

// ------------------------------------------------------------ aim and fire

bool TriggerModeOn() {
    eng::Object* member = ControlledMember();
    auto* state = member ? member->GetComponent<game::PlayerStateMachine>() : nullptr;
    return state && state->triggerIsOn;
}

/// Holds the controls down for `seconds`, or, with a check, until it holds.
void HoldFor(float seconds, const std::vector<std::string>& until, const RouteLine& line, RouteContext& context) {
    if (until.empty()) return context.driver.Seconds(seconds);
    FramesUntil(until, seconds, line, context);
}

void AimOrFire(const RouteLine& line, RouteContext& context, bool fire) {
    float seconds = Duration(line, context);
    const std::vector<std::string> until = UntilCheck(line);
    switch (context.input) {
        case InputKind::Keyboard:
            Push(InputEvent::MouseButton(kMouseAim, true));
            context.driver.Frames(2);
            if (fire) Push(InputEvent::MouseButton(kMouseFire, true));
            HoldFor(seconds, until, line, context);
            if (fire) Push(InputEvent::MouseButton(kMouseFire, false));
            Push(InputEvent::MouseButton(kMouseAim, false));
            break;
        case InputKind::Gamepad:
            EnsurePad(context);
            PadAxis(pad::kAxisLeftTrigger, 1);
            context.driver.Frames(2);
            if (fire) PadAxis(pad::kAxisRightTrigger, 1);
            HoldFor(seconds, until, line, context);
            if (fire) PadAxis(pad::kAxisRightTrigger, 0);
            PadAxis(pad::kAxisLeftTrigger, 0);
            break;
        case InputKind::Touch: {
            // The aim button raises the gun and pulls its trigger while the
            // finger stays. In trigger mode it fires only once the target has
            // been under the cross for the reaction time, so the finger stays
            // that much longer to fire for as long as the other devices do.
            if (fire && TriggerModeOn()) seconds += game::WeaponController::kTriggerReactionSeconds;
            auto button = ControlRect(kAimButton, line, context);
            if (!button) return;
            const std::int64_t finger = NextFinger();
            const eng::Vec2 at = Point(*button, 0.5f, 0.5f);
            Push(InputEvent::Touch(InputEventType::TouchBegan, finger, at));
            HoldFor(seconds, until, line, context);
            Push(InputEvent::Touch(InputEventType::TouchEnded, finger, at));
            break;
        }
    }
    context.driver.Frames(1);
}

void Stab(const RouteLine& line, RouteContext& context) {
    switch (context.input) {
        case InputKind::Keyboard:
            Push(InputEvent::MouseButton(kMouseFire, true));
            context.driver.Frames(1);
            Push(InputEvent::MouseButton(kMouseFire, false));
            break;
        case InputKind::Gamepad:
            EnsurePad(context);
            PadAxis(pad::kAxisRightTrigger, 1);
            context.driver.Frames(2);
            PadAxis(pad::kAxisRightTrigger, 0);
            break;
        case InputKind::Touch:
            if (auto button = ControlRect(kAimButton, line, context)) Touch(Point(*button, 0.5f, 0.5f), 0.1f, context);
            return;
    }
    context.driver.Frames(1);
}

void Aim(const RouteLine& line, RouteContext& context) { AimOrFire(line, context, false); }
void Fire(const RouteLine& line, RouteContext& context) { AimOrFire(line, context, true); }

// ------------------------------------------------- reload, weapons, pause

void PressControl(eng::KeyCode key, int padButton, RouteContext& context) {
    if (context.input == InputKind::Keyboard) {
        Push(InputEvent::KeyDown(key));
        context.driver.Frames(1);
        Push(InputEvent::KeyUp(key));
    } else {
        EnsurePad(context);
        PadButton(padButton, true);
        context.driver.Frames(1);
        PadButton(padButton, false);
    }
    context.driver.Frames(1);
}

void Reload(const RouteLine& line, RouteContext& context) {
    if (context.input != InputKind::Touch) return PressControl(eng::KeyCode::R, pad::kButtonX, context);
    // A tap on the weapon button reloads; a swipe across it changes weapons.
    if (auto button = ControlRect(kWeaponButton, line, context)) Touch(Point(*button, 0.5f, 0.5f), 0.1f, context);
}

/// One press of the next-weapon control.
void PressNextWeapon(const RouteLine& line, RouteContext& context) {
    switch (context.input) {
        case InputKind::Keyboard: return PressControl(eng::KeyCode::Q, 0, context);
        case InputKind::Gamepad:
            // The d-pad's sideways axis, once per deflection.
            EnsurePad(context);
            PadAxis(pad::kAxisDpadX, 1);
            context.driver.Frames(2);
            PadAxis(pad::kAxisDpadX, 0);
            context.driver.Frames(1);
            return;
        case InputKind::Touch: {
            auto button = ControlRect(kWeaponButton, line, context);
            if (!button) return;
            eng::Vec2 at = Point(*button, 0.3f, 0.5f);
            std::int64_t finger = NextFinger();
            Push(InputEvent::Touch(InputEventType::TouchBegan, finger, at));
            context.driver.Frames(1);
            for (int step = 0; step < kSwipeSteps; ++step) {
                at.x += kSwipePixels / kSwipeSteps;
                Push(InputEvent::Touch(InputEventType::TouchMoved, finger, at));
                context.driver.Frames(1);
            }
            Push(InputEvent::Touch(InputEventType::TouchEnded, finger, at));
            context.driver.Frames(1);
            return;
        }
    }
}

game::WeaponController* HeldWeapons() {
    eng::Object* member = ControlledMember();
    return member ? member->GetComponent<game::WeaponController>() : nullptr;
}

/// "next weapon to SLOT": pressed until that slot is in hand, as a player
/// would whose last fight may have left another gun there.
void NextWeaponTo(const RouteLine& line, RouteContext& context) {
    float slot = 0;
    if (!Number(line, 3, slot, context)) return;
    game::WeaponController* weapons = HeldWeapons();
    if (!weapons) return context.Fail(line, "no controlled member");
    const int wanted = static_cast<int>(slot);
    const int switchFrames = static_cast<int>(kWeaponSwitchSeconds / context.driver.frameTime());
    for (size_t press = 0; press < weapons->weapons.size() && weapons->currentWeapon != wanted; ++press) {
        const int before = weapons->currentWeapon;
        PressNextWeapon(line, context);
        for (int frame = 0; frame < switchFrames && weapons->currentWeapon == before; ++frame) context.driver.Frames(1);
    }
    if (weapons->currentWeapon != wanted)
        context.Fail(line, fmt::format("slot {} never came to hand; slot {} is held", wanted, weapons->currentWeapon));
}

void NextWeapon(const RouteLine& line, RouteContext& context) {
    const auto& w = line.words;
    if (w.size() == 4 && w[1] == "weapon" && w[2] == "to") return NextWeaponTo(line, context);
    if (w.size() != 2 || w[1] != "weapon") return context.Fail(line, "next weapon [to SLOT]");
    PressNextWeapon(line, context);
}

void Pause(const RouteLine& line, RouteContext& context) {
    if (context.input != InputKind::Touch) return PressControl(eng::KeyCode::Escape, pad::kButtonStart, context);
    if (auto button = ControlRect(kMenuButton, line, context)) Touch(Point(*button, 0.5f, 0.5f), 0.1f, context);
}

// ---------------------------------------------------------------- checks

std::optional<std::string> MemberState(const std::string& name, std::string& problem) {
    auto text = [](auto v) {
        if constexpr (std::is_same_v<decltype(v), bool>)
            return std::string(v ? "true" : "false");
        else
            return eng::text::FormatFloat(static_cast<float>(v));
    };
    if (name == "paused") {
        auto* gui = eng::World::Get().FindObjectOfType<game::InGameGUI>();
        if (!gui) return problem = "no in-game GUI", std::nullopt;
        return text(gui->pauseStatus);
    }
    eng::Object* member = ControlledMember();
    auto* state = member ? member->GetComponent<game::PlayerStateMachine>() : nullptr;
    auto* damage = member ? member->GetComponent<game::PlayerDamageReciever>() : nullptr;
    auto* weapons = member ? member->GetComponent<game::WeaponController>() : nullptr;
    if (!state || !damage || !weapons) return problem = "no controlled member", std::nullopt;
    game::ProtoWeapon* gun = weapons->currentWeaponScript.Get();
    if (name == "health") return text(damage->health);
    if (name == "dead") return text(damage->dead);
    if (name == "aimed") return text(state->aimed);
    if (name == "stab") {
        eng::Animation* clips = state->aniCont ? state->aniCont->thisAnimation.Get() : nullptr;
        if (clips && clips->IsPlaying("FrontStab")) return std::string("front");
        if (clips && clips->IsPlaying("BackStab")) return std::string("back");
        return std::string("none");
    }
    if (name == "weapon") return text(weapons->currentWeapon);
    if (name == "clip" || name == "reloading") {
        if (!gun) return problem = "the member holds no gun", std::nullopt;
        return name == "clip" ? text(gun->bulletsInMag) : text(gun->reloading);
    }
    problem = "'" + name + "' is not health, dead, aimed, stab, weapon, clip, reloading or paused";
    return std::nullopt;
}

void Player(const RouteLine& line, RouteContext& context) {
    // player STATE OP VALUE
    auto& w = line.words;
    if (w.size() < 4) return context.Fail(line, "player STATE OP VALUE");
    std::string problem;
    auto actual = MemberState(w[1], problem);
    if (!actual) return context.Fail(line, problem);
    bool known = false;
    if (!Compare(*actual, w[2], w[3], known))
        context.Fail(line, known ? "the member's " + w[1] + " is " + *actual + ", expected " + w[2] + " " + w[3]
                                 : "can't compare '" + *actual + "' " + w[2] + " '" + w[3] + "'");
}

}  // namespace

KV_ROUTE_STEP(Move, "move", Move);
KV_ROUTE_STEP(Turn, "turn", Turn);
KV_ROUTE_STEP(Aim, "aim", Aim);
KV_ROUTE_STEP(Fire, "fire", Fire);
KV_ROUTE_STEP(Stab, "stab", Stab);
KV_ROUTE_STEP(Reload, "reload", Reload);
KV_ROUTE_STEP(NextWeapon, "next", NextWeapon);
KV_ROUTE_STEP(Pause, "pause", Pause);
KV_ROUTE_STEP(Player, "player", Player);

}  // namespace playtest
