#pragma once
// What the player's route verbs share: the pad and the fingers they use, the
// touch controls' rectangles, and the member under control.
#include "engine/core/Maths.h"
#include "engine/core/Rect.h"
#include "engine/input/KeyCode.h"
#include "tests/playtest/Route.h"

#include <cstdint>
#include <optional>

namespace eng {
class Object;
}

namespace playtest {

/// The route player's own gamepad: plugged in on first use, and again after a restart.
inline constexpr int kPlayerPad = 3;
void EnsurePad(RouteContext& context);
void PadAxis(int axis, float value);
void PadButton(int button, bool down);

/// A finger id that no other touch of the route uses.
std::int64_t NextFinger();
/// The screen rectangle the touch controls hit-test for that object.
std::optional<eng::Rect> ControlRect(const char* path, const RouteLine& line, RouteContext& context);
eng::Vec2 Point(const eng::Rect& r, float fx, float fy);

/// One press of a control with the route's input kind: its key, its pad
/// button, or a tap on its touch control.
void PressWithInput(eng::KeyCode key, int padButton, const char* touchControl, const RouteLine& line,
                    RouteContext& context);

/// The member the player controls now: the team's current one, or "Player".
eng::Object* ControlledMember();

namespace controls {
inline const char* const kJoystickArea = "/_global/GuiCanvas/Controls/JoystickArea";
inline const char* const kAimArea = "/_global/GuiCanvas/Controls/AimArea";
inline const char* const kAimButton = "/_global/GuiCanvas/Controls/AimArea/AimButton";
inline const char* const kActionButton = "/_global/GuiCanvas/Controls/ActionArea/ActionButton";
inline const char* const kWeaponButton = "/_global/GuiCanvas/OnScreen/WeaponButton";
inline const char* const kMenuButton = "/_global/GuiCanvas/OnScreen/MenuButton";
}  // namespace controls

}  // namespace playtest
