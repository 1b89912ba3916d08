// Route verbs for menus, worked as a person would with the route's input kind:
// the mouse, a finger, or the gamepad cursor steered by the left stick.
//
//     click "STARTNEWGAME"          # a visible control by its label's code, text or object name
//     slide "MUSICVOLUME" to 0.5    # the slider in the row captioned so, to a fraction of its length
//     pick "HARDTEXT" in "Difficulty" # opens a dropdown (by name or shown text) and clicks an option
//     stored Difficulty == 2        # a key of the save; "stored Language missing"
#include "characters/controls/VantarCursor.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/text/GetTranslate.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

using eng::InputEvent;
using eng::Input::Push;

constexpr int kCursorPad = 2;
constexpr int kPadSouthButton = 0;
constexpr int kStickX = 1;
constexpr int kStickY = 2;
/// The cursor counts as there within this many pixels.
constexpr float kCursorReach = 6;
constexpr int kMaxSteeringFrames = 600;

bool Matches(eng::Object* object, const std::string& wanted) {
    if (object->name == wanted) return true;
    eng::Text* label = object->GetComponentInChildren<eng::Text>();
    if (!label) return false;
    return label->text == wanted || label->text == game::GetTranslate::ByCode(wanted);
}

/// The first usable control of that class on an active object whose label or name matches.
template <class Control>
Control* FindControl(const std::string& wanted) {
    for (Control* control : eng::World::Get().FindObjectsOfType<Control>())
        if (control->IsInteractable() && Matches(&control->object(), wanted)) return control;
    return nullptr;
}

/// A point of the control's part on screen: a list can reach past the screen's edge.
eng::Vec2 Centre(eng::Object& object, float fraction = 0.5f) {
    auto* rect = object.GetComponent<eng::RectTransform>();
    if (!rect) return eng::Vec2(object.position());
    eng::Rect r = rect->ScreenRect();
    const float bottom = std::max(r.y, 0.0f);
    const float top = std::min(r.y + r.height, static_cast<float>(eng::Screen::height()));
    return {r.x + r.width * fraction, top > bottom ? (bottom + top) * 0.5f : r.y + r.height * 0.5f};
}

/// The cursor that moves now: a level holds one for the pause menu and another for the death panel.
game::VantarCursor* ActiveCursor() {
    for (game::VantarCursor* cursor : eng::World::Get().FindObjectsOfType<game::VantarCursor>())
        if (cursor->object().activeInHierarchy() && cursor->enabled()) return cursor;
    return nullptr;
}

/// Steers the gamepad cursor onto a point with the left stick; false when it can't get there.
bool SteerCursor(eng::Vec2 target, RouteContext& context) {
    // Plugged in once per launch: a restart forgets the devices.
    static int pluggedInLaunch = 0;
    if (pluggedInLaunch != context.driver.launches()) {
        Push(InputEvent::ControllerAdded(kCursorPad, "Route cursor pad"));
        context.driver.Frames(1);
        pluggedInLaunch = context.driver.launches();
    }
    game::VantarCursor* cursor = ActiveCursor();
    if (!cursor || !cursor->cursorObject) return false;
    eng::Vec2 sign(1, 1);
    bool signKnown = false;
    // Where the cursor stands on screen: a canvas scaled to the screen places
    // its children in canvas units, not pixels.
    auto cursorAt = [&] { return Centre(*cursor->cursorObject); };
    for (int frame = 0; frame < kMaxSteeringFrames; ++frame) {
        eng::Vec2 at = cursorAt();
        eng::Vec2 offset = target - at;
        if (std::abs(offset.x) <= kCursorReach && std::abs(offset.y) <= kCursorReach) {
            Push(InputEvent::ControllerAxis(kCursorPad, kStickX, 0));
            Push(InputEvent::ControllerAxis(kCursorPad, kStickY, 0));
            context.driver.Frames(1);
            return true;
        }
        // Slow down near the target, but stay well outside the stick's dead zone.
        auto drive = [](float d) {
            if (std::abs(d) <= kCursorReach) return 0.0f;
            float v = std::clamp(d / 120.0f, -1.0f, 1.0f);
            return std::copysign(std::max(std::abs(v), 0.35f), v);
        };
        eng::Vec2 push(drive(offset.x) * sign.x, drive(offset.y) * sign.y);
        Push(InputEvent::ControllerAxis(kCursorPad, kStickX, push.x));
        Push(InputEvent::ControllerAxis(kCursorPad, kStickY, push.y));
        context.driver.Frames(1);
        if (!signKnown) {
            eng::Vec2 moved = cursorAt() - at;
            if (push.x != 0 && moved.x != 0) sign.x = (moved.x > 0) == (push.x > 0) ? sign.x : -sign.x;
            if (push.y != 0 && moved.y != 0) sign.y = (moved.y > 0) == (push.y > 0) ? sign.y : -sign.y;
            signKnown = push.x != 0 || push.y != 0;
        }
    }
    return false;
}

/// Presses at a point for `frames` frames with the route's input kind.
bool PressAt(eng::Vec2 at, int frames, RouteContext& context) {
    switch (context.input) {
        case InputKind::Keyboard:
            Push(InputEvent::MouseMove(at, {0, 0}));
            context.driver.Frames(1);
            Push(InputEvent::MouseButton(0, true));
            context.driver.Frames(frames);
            Push(InputEvent::MouseButton(0, false));
            break;
        case InputKind::Touch: {
            static std::int64_t finger = 500;
            ++finger;
            Push(InputEvent::Touch(eng::InputEventType::TouchBegan, finger, at));
            context.driver.Frames(frames);
            Push(InputEvent::Touch(eng::InputEventType::TouchEnded, finger, at));
            break;
        }
        case InputKind::Gamepad:
            if (!SteerCursor(at, context)) return false;
            Push(InputEvent::ControllerButton(kCursorPad, kPadSouthButton, true));
            context.driver.Frames(frames);
            Push(InputEvent::ControllerButton(kCursorPad, kPadSouthButton, false));
            break;
    }
    context.driver.Frames(1);
    return true;
}

void Click(const RouteLine& line, RouteContext& context) {
    if (line.words.size() < 2) return context.Fail(line, "click \"CODE\"");
    context.driver.Frames(1);  // a panel shown by the last step is laid out in the next frame
    eng::Selectable* control = FindControl<eng::Selectable>(line.words[1]);
    if (!control) return context.Fail(line, "no usable control shows '" + line.words[1] + "'");
    if (!PressAt(Centre(control->object()), 1, context))
        context.Fail(line, "the gamepad cursor could not reach '" + line.words[1] + "'");
}

void Slide(const RouteLine& line, RouteContext& context) {
    float fraction = 0;
    if (line.words.size() < 4 || line.words[2] != "to" || !eng::text::ParseFloat(line.words[3], fraction))
        return context.Fail(line, "slide \"CODE\" to FRACTION");
    context.driver.Frames(1);
    eng::Slider* found = nullptr;
    for (eng::Slider* slider : eng::World::Get().FindObjectsOfType<eng::Slider>()) {
        eng::Object* row = slider->object().parent();
        if (slider->IsInteractable() && row && Matches(row, line.words[1])) found = slider;
    }
    if (!found) return context.Fail(line, "no slider in a row captioned '" + line.words[1] + "'");
    // A held press: the cursor picks the slider in its first frame and drags it after.
    if (!PressAt(Centre(found->object(), fraction), 3, context))
        context.Fail(line, "the gamepad cursor could not reach '" + line.words[1] + "'");
}

/// The row of an open dropdown list that shows the wanted text, in any language.
eng::Object* ListRow(eng::Dropdown& dropdown, const std::string& wanted) {
    eng::Object* list = dropdown.listObject();
    if (!list) return nullptr;
    for (eng::Text* label : list->GetComponentsInChildren<eng::Text>()) {
        if (label->text != wanted && label->text != game::GetTranslate::ByCode(wanted)) continue;
        return label->object().parent();
    }
    return nullptr;
}

void Pick(const RouteLine& line, RouteContext& context) {
    if (line.words.size() < 4 || line.words[2] != "in") return context.Fail(line, "pick \"OPTION\" in \"DROPDOWN\"");
    context.driver.Frames(1);
    eng::Dropdown* dropdown = FindControl<eng::Dropdown>(line.words[3]);
    if (!dropdown) return context.Fail(line, "no usable dropdown shows '" + line.words[3] + "'");
    if (!PressAt(Centre(dropdown->object()), 1, context))
        return context.Fail(line, "the gamepad cursor could not reach '" + line.words[3] + "'");
    context.driver.Frames(1);  // the list is laid out in the frame after it opens
    eng::Object* row = ListRow(*dropdown, line.words[1]);
    if (!row) return context.Fail(line, "the open list of '" + line.words[3] + "' has no '" + line.words[1] + "'");
    if (!PressAt(Centre(*row), 1, context))
        context.Fail(line, "the gamepad cursor could not reach '" + line.words[1] + "'");
}

void Stored(const RouteLine& line, RouteContext& context) {
    auto& w = line.words;
    if (w.size() == 3 && w[2] == "missing") {
        if (eng::Settings::HasKey(w[1])) context.Fail(line, "'" + w[1] + "' is stored");
        return;
    }
    if (w.size() < 4) return context.Fail(line, "stored KEY OP VALUE | stored KEY missing");
    std::optional<std::string> actual = StoredText(w[1]);
    if (!actual) return context.Fail(line, "'" + w[1] + "' is not stored");
    bool known = false;
    if (!Compare(*actual, w[2], w[3], known))
        context.Fail(line, w[1] + " is " + *actual + ", expected " + w[2] + " " + w[3]);
}

}  // namespace

KV_ROUTE_STEP(Click, "click", Click);
KV_ROUTE_STEP(Slide, "slide", Slide);
KV_ROUTE_STEP(Pick, "pick", Pick);
KV_ROUTE_STEP(Stored, "stored", Stored);

}  // namespace playtest
