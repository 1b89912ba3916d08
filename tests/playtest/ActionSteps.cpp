// The action button, worked with the route's input kind: the use key, the
// gamepad's south button, or a finger on the touch controls' action area.
//
//     use                     # one press, as at a terminal or a lever
#include "characters/controls/ResizeRect.h"
#include "engine/input/ControllerLayout.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

namespace playtest {
namespace {

using eng::InputEvent;
using eng::Input::Push;

// Differs from the id of the pad that the gamepad verb drives, so the two don't answer for each
// other.
constexpr int kActionPad = 5;
const char* const kActionArea = "/_global/GuiCanvas/Controls/ActionArea";

// Plugs the pad in on the first call only, and gives the game a frame to see it before the button
// goes down. The release is pushed without a frame after it: the caller runs that one.
void PressPadButton(int button, RouteContext& context) {
    static bool plugged = false;
    if (!plugged) {
        Push(InputEvent::ControllerAdded(kActionPad, "Route action pad"));
        context.driver.Frames(1);
        plugged = true;
    }
    Push(InputEvent::ControllerButton(kActionPad, button, true));
    context.driver.Frames(1);
    Push(InputEvent::ControllerButton(kActionPad, button, false));
}

// Each kind of input keeps the press down across at least one frame, so the game can see it before
// the release. The frame that follows the release is shared, at the end. A missing touch area
// fails the line and returns without running a frame.
void Use(const RouteLine& line, RouteContext& context) {
    switch (context.input) {
        case InputKind::Keyboard:
            Push(InputEvent::KeyDown(eng::KeyCode::E));
            context.driver.Frames(1);
            Push(InputEvent::KeyUp(eng::KeyCode::E));
            break;
        case InputKind::Gamepad: PressPadButton(eng::controller::kButtonA, context); break;
        case InputKind::Touch: {
            eng::Object* area = FindObject(kActionArea);
            auto* rect = area ? area->GetComponent<eng::RectTransform>() : nullptr;
            if (!rect) return context.Fail(line, "the scene has no touch action area");
            eng::Rect r = game::ResizeRect::RectTransformToScreenSpace(*rect);
            // The middle of the area: x 900 with width 200 gives 1000.
            eng::Vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            // A new id for each touch, starting at 1701, so that no touch is taken for a
            // continuation of the last one. The tap verb counts from 101, well away from these.
            static std::int64_t finger = 1700;
            ++finger;
            Push(InputEvent::Touch(eng::InputEventType::TouchBegan, finger, at));
            context.driver.Frames(2);
            Push(InputEvent::Touch(eng::InputEventType::TouchEnded, finger, at));
            break;
        }
    }
    context.driver.Frames(1);
}

}  // namespace

KV_ROUTE_STEP(Use, "use", Use);

}  // namespace playtest
