/*
 * Drains SDL's event queue into the game's input. PumpEvents polls, Convert picks a handler by
 * event type, and the handlers push InputEvents or set the quit, focus and resize flags in the
 * shared SDL state. Pointer positions go through a ScreenMapping, taken before the loop and again
 * after a size change. Opened controllers stay in State().controllers until they are removed or
 * the platform shuts down.
 */
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlKeys.h"
#include "engine/platform/SdlState.h"

namespace eng::Platform {
namespace {

// Window units to pixels from the bottom-left corner.
struct ScreenMapping {
    glm::vec2 pixelsPerUnit{1};
    float windowHeight = 0;
    glm::vec2 drawable{0};

    static ScreenMapping Current() {
        ScreenMapping mapping;
        glm::ivec2 window = WindowSize();
        mapping.drawable = DrawableSize();
        // An 800x600 window with a 1600x1200 drawable gives 2 pixels per unit. A window of no size
        // keeps the factor 1, which avoids a division by zero.
        if (window.x > 0 && window.y > 0) mapping.pixelsPerUnit = glm::vec2(mapping.drawable) / glm::vec2(window);
        mapping.windowHeight = static_cast<float>(window.y);
        return mapping;
    }
    // Positions end in the game's reported screen size (Screen.h).
    glm::vec2 Point(int x, int y) const {
        // SDL counts y downwards from the top row. In a window 600 high, y = 0 becomes 599 and y =
        // 599 becomes 0, before the scaling to pixels.
        return Screen::FromDrawable(glm::vec2(static_cast<float>(x), windowHeight - 1 - static_cast<float>(y)) *
                                    pixelsPerUnit);
    }
    // A movement has no origin, so only the sign of y turns: 5 units down become -5.
    glm::vec2 Motion(int dx, int dy) const { return Screen::FromDrawable(glm::vec2(dx, -dy) * pixelsPerUnit); }
    // SDL gives finger positions as fractions of the window from its top left, so they scale by
    // the drawable size, not by units. With a drawable 1200 high, y = 0.25 becomes 900.
    glm::vec2 Normalised(float x, float y) const { return Screen::FromDrawable(glm::vec2(x, 1 - y) * drawable); }
};

// Fingers of several touch screens must not share ids.
std::int64_t FingerOf(const SDL_TouchFingerEvent& finger) {
    constexpr std::int64_t kFingersPerDevice = 1 << 16;
    // The device takes the high part of the id: device 2 with finger 3 gives 2 * 65536 + 3 =
    // 131075.
    return static_cast<std::int64_t>(finger.touchId) * kFingersPerDevice + static_cast<std::int64_t>(finger.fingerId);
}

void ControllerAdded(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("Platform: cannot open controller {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    // The device index can shift as devices come and go. The instance id stays with the opened
    // controller, and the later events carry it, so it is the map's key.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (State().controllers.contains(id)) {
        // SDL counts how often a controller is opened. This close takes back the second opening
        // only, and the one in the map stays usable.
        SDL_GameControllerClose(controller);  // reported twice: at start-up and as it arrived
        return;
    }
    State().controllers[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    Input::Push(InputEvent::ControllerAdded(id, name ? name : "controller"));
}

void ControllerRemoved(SDL_JoystickID id) {
    auto found = State().controllers.find(id);
    // A device that was not opened here has no entry, so the input hears of no removal without an
    // arrival before it.
    if (found == State().controllers.end()) return;
    SDL_GameControllerClose(found->second);
    State().controllers.erase(found);
    Input::Push(InputEvent::ControllerRemoved(id));
}

void WindowEvent(const SDL_WindowEvent& window) {
    SdlState& state = State();
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            bool gained = window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // The input hears of changes only. As focused starts out true, a first "gained" event
            // pushes nothing.
            if (state.focused != gained) Input::Push(InputEvent::Focus(gained));
            state.focused = gained;
            break;
        }
        // SDL sends this for every change of size, including those the program makes itself;
        // SDL_WINDOWEVENT_RESIZED would miss the latter.
        case SDL_WINDOWEVENT_SIZE_CHANGED: state.resized = true; break;
        default: break;
    }
}

void MouseMotion(const SDL_MouseMotionEvent& motion, const ScreenMapping& screen) {
    // Mouse events that SDL makes up from touches carry this id. The touch also arrives as a
    // finger event and would otherwise count twice.
    if (motion.which == SDL_TOUCH_MOUSEID) return;
    glm::vec2 delta = screen.Motion(motion.xrel, motion.yrel);
    // Works once per locking: the position is still reported, but with no movement, so the jump
    // does not reach the game.
    if (State().dropNextMotion) {
        State().dropNextMotion = false;
        delta = glm::vec2(0);
    }
    Input::Push(InputEvent::MouseMove(screen.Point(motion.x, motion.y), delta));
}

void Wheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    // A flipped wheel reports its values with the opposite sign; multiplying by -1 turns them
    // back.
    float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    Input::Push(InputEvent::Wheel(glm::vec2(wheel.preciseX, wheel.preciseY) * flip));
}

void Finger(const SDL_TouchFingerEvent& finger, InputEventType phase, const ScreenMapping& screen) {
    // The reverse of the mouse check: these fingers are made up from mouse events.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    Input::Push(InputEvent::Touch(phase, FingerOf(finger), screen.Normalised(finger.x, finger.y)));
}

void ControllerButton(const SDL_ControllerButtonEvent& button) {
    int ours = LayoutButton(button.button);
    if (ours >= 0) Input::Push(InputEvent::ControllerButton(button.which, ours, button.state == SDL_PRESSED));
}

void ControllerAxis(const SDL_ControllerAxisEvent& axis) {
    int ours = LayoutAxis(axis.axis);
    // The value is converted by SDL's axis number, not ours, because LayoutAxisValue picks out the
    // Y axes by it.
    if (ours >= 0) Input::Push(InputEvent::ControllerAxis(axis.which, ours, LayoutAxisValue(axis.axis, axis.value)));
}

void Convert(const SDL_Event& event, const ScreenMapping& screen) {
    switch (event.type) {
        case SDL_QUIT: State().quitRequested = true; break;
        case SDL_WINDOWEVENT: WindowEvent(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its key-down event; the input gets just the first press and the
            // release.
            if (event.key.repeat) break;
            if (KeyCode code = KeyFromScancode(event.key.keysym.scancode); code != KeyCode::None) {
                Input::Push(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(code) : InputEvent::KeyUp(code));
            }
            break;
        case SDL_MOUSEMOTION: MouseMotion(event.motion, screen); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            Input::Push(
                InputEvent::MouseButton(LayoutMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN));
            break;
        case SDL_MOUSEWHEEL: Wheel(event.wheel); break;
        case SDL_FINGERDOWN: Finger(event.tfinger, InputEventType::TouchBegan, screen); break;
        case SDL_FINGERMOTION: Finger(event.tfinger, InputEventType::TouchMoved, screen); break;
        case SDL_FINGERUP: Finger(event.tfinger, InputEventType::TouchEnded, screen); break;
        // Here `which` is a device index, while in the removal event below it is an instance id.
        // The two must not be mixed up.
        case SDL_CONTROLLERDEVICEADDED: ControllerAdded(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: ControllerRemoved(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: ControllerButton(event.cbutton); break;
        case SDL_CONTROLLERAXISMOTION: ControllerAxis(event.caxis); break;
        default: break;
    }
}

}  // namespace

void PumpEvents() {
    SdlState& state = State();
    if (!state.initialised) return;
    // Cleared on each pump, so WindowResized speaks of the latest one alone.
    state.resized = false;
    // The cursor first, so the motion that locking causes arrives after the flag is set.
    ApplyCursor(Input::Cursor());
    ScreenMapping screen = ScreenMapping::Current();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Convert(event, screen);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Pointer events later in the same queue need the new size; the old mapping would
            // misplace them.
            screen = ScreenMapping::Current();
        }
    }
    // The game's screen follows the window at once, so the picture, the
    // interface and the touch controls all take the new size.
    if (state.resized) Screen::FollowWindow();
    ApplyCursor(Input::Cursor());  // focus may have changed
}

}  // namespace eng::Platform
