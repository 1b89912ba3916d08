/*
 * Turns a route's player actions into input events and finds the objects they concern. Events are
 * pushed to the engine's input and take effect as the driver runs frames, so a press spans several
 * frames of game time. PressWithInput picks key, pad or touch from the context's input kind, using
 * the pad and finger helpers here. A missing touch control fails the route line.
 */
#include "tests/playtest/Controls.h"

#include "characters/controls/ResizeRect.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "level/runtime/LevelControl.h"
#include "tests/playtest/Inspect.h"

namespace playtest {

using eng::InputEvent;
using eng::Input::Push;

// The launch number is remembered across calls: while it matches, nothing happens, and after a
// restart it differs and the pad is added again. The frame lets the game take in the new pad
// before its first button or axis event.
void EnsurePad(RouteContext& context) {
    static int pluggedInLaunch = 0;
    if (pluggedInLaunch == context.driver.launches()) return;
    Push(InputEvent::ControllerAdded(kPlayerPad, "Route player pad"));
    context.driver.Frames(1);
    pluggedInLaunch = context.driver.launches();
}

// Neither this nor PadButton plugs the pad in; call EnsurePad first.
void PadAxis(int axis, float value) { Push(InputEvent::ControllerAxis(kPlayerPad, axis, value)); }
void PadButton(int button, bool down) { Push(InputEvent::ControllerButton(kPlayerPad, button, down)); }

// Ids start at 901 and only go up, so a later touch is never mistaken for an earlier one.
std::int64_t NextFinger() {
    static std::int64_t finger = 900;
    return ++finger;
}

// Reports the failure itself, so a caller given nullopt only has to return.
std::optional<eng::Rect> ControlRect(const char* path, const RouteLine& line, RouteContext& context) {
    eng::Object* object = FindObject(path);
    auto* rect = object ? object->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) {
        context.Fail(line, std::string("no touch control at '") + path + "'");
        return std::nullopt;
    }
    return game::ResizeRect::RectTransformToScreenSpace(*rect);
}

// Fractions run from the rectangle's origin: x 100, width 80 and fx 0.25 give 120.
eng::Vec2 Point(const eng::Rect& r, float fx, float fy) { return {r.x + r.width * fx, r.y + r.height * fy}; }

void PressWithInput(eng::KeyCode key, int padButton, const char* touchControl, const RouteLine& line,
                    RouteContext& context) {
    constexpr float kTapSeconds = 0.1f;
    switch (context.input) {
        case InputKind::Keyboard:
            Push(InputEvent::KeyDown(key));
            // Keeps press and release in separate frames, so the game sees the key held.
            context.driver.Frames(1);
            Push(InputEvent::KeyUp(key));
            break;
        case InputKind::Gamepad:
            EnsurePad(context);
            PadButton(padButton, true);
            context.driver.Frames(1);
            PadButton(padButton, false);
            break;
        case InputKind::Touch: {
            auto button = ControlRect(touchControl, line, context);
            if (!button) return;
            std::int64_t finger = NextFinger();
            eng::Vec2 at = Point(*button, 0.5f, 0.5f);
            Push(InputEvent::Touch(eng::InputEventType::TouchBegan, finger, at));
            context.driver.Seconds(kTapSeconds);
            // Same finger id as the start, or the touch would stay down.
            Push(InputEvent::Touch(eng::InputEventType::TouchEnded, finger, at));
            break;
        }
    }
    // Lets the game take in the release before the next step.
    context.driver.Frames(1);
}

eng::Object* ControlledMember() {
    if (auto* level = eng::World::Get().FindObjectOfType<game::LevelControl>()) {
        int id = level->currentCharacterId;
        // An id out of range or an empty team slot falls through to the lookup by path.
        if (id >= 0 && id < static_cast<int>(level->characterTeam.size()) && level->characterTeam[id])
            return level->characterTeam[id].Get();
    }
    return FindObject("/Player");
}

}  // namespace playtest
