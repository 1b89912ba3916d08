/*
 * Puts window, key and quit events into SDL's queue, and drives one virtual joystick through SDL's
 * virtual-device calls. Resizing is different: it changes the real window and leaves SDL to report
 * that. The joystick lives in a single function-local record shared by the pad functions, so
 * PlugInPad has to succeed before PadButton or UnplugPad has an effect.
 */
#include "engine/platform/SyntheticEvents.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlKeys.h"
#include "engine/platform/SdlState.h"

namespace eng::Platform::Synthetic {
namespace {

struct VirtualPad {
    int deviceIndex = -1;
    SDL_Joystick* joystick = nullptr;  // held open to set its buttons
};

VirtualPad& Pad() {
    static VirtualPad pad;
    return pad;
}

Uint32 WindowId() { return State().window ? SDL_GetWindowID(State().window) : 0; }

void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = WindowId();
    SDL_PushEvent(&event);
}

// Searches KeyFromScancode backwards, so both directions follow one mapping. If several scancodes
// give the same key, the lowest wins; a key with none gives SDL_SCANCODE_UNKNOWN.
SDL_Scancode ScancodeOf(KeyCode key) {
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode)
        if (KeyFromScancode(static_cast<SDL_Scancode>(scancode)) == key) return static_cast<SDL_Scancode>(scancode);
    return SDL_SCANCODE_UNKNOWN;
}

}  // namespace

bool ResizeWindow(int width, int height) {
    if (!State().window) return false;
    HoldContext();
    SDL_SetWindowSize(State().window, width, height);
    return true;
}

void Focus(bool gained) { PushWindowEvent(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST); }

void Key(KeyCode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = WindowId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Only the scancode names the key here: keysym.sym stays zero, so a handler has to go by the
    // scancode.
    event.key.keysym.scancode = ScancodeOf(key);
    SDL_PushEvent(&event);
}

void CloseWindow() {
    // As SDL reports a close button: the window's close event, then quitting,
    // since it is the last window.
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

bool PlugInPad() {
    VirtualPad& pad = Pad();
    if (pad.joystick) return true;
    constexpr int kAxes = SDL_CONTROLLER_AXIS_MAX, kButtons = SDL_CONTROLLER_BUTTON_MAX, kHats = 0;
    pad.deviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kAxes, kButtons, kHats);
    if (pad.deviceIndex >= 0) pad.joystick = SDL_JoystickOpen(pad.deviceIndex);
    if (!pad.joystick) {
        Log::Warning("Platform: no virtual controller: {}", SDL_GetError());
        // Attached but not opened: the device has to be detached here, because the record that
        // knows its index is cleared next.
        if (pad.deviceIndex >= 0) SDL_JoystickDetachVirtual(pad.deviceIndex);
        pad = {};
        return false;
    }
    return true;
}

void UnplugPad() {
    VirtualPad& pad = Pad();
    if (!pad.joystick) return;
    // Read before the close, which ends the handle; the instance ID stays with the device while
    // indexes shift.
    SDL_JoystickID id = SDL_JoystickInstanceID(pad.joystick);
    SDL_JoystickClose(pad.joystick);
    // The index may have moved while other devices came and went.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
    pad = {};
}

void PadButton(int layoutButton, bool down) {
    VirtualPad& pad = Pad();
    if (!pad.joystick) return;
    // The search runs from SDL's numbers to the layout's, so each SDL button that maps to this
    // layout number is set.
    for (int sdlButton = 0; sdlButton < SDL_CONTROLLER_BUTTON_MAX; ++sdlButton) {
        if (LayoutButton(sdlButton) == layoutButton)
            SDL_JoystickSetVirtualButton(pad.joystick, sdlButton, down ? 1 : 0);
    }
}

}  // namespace eng::Platform::Synthetic
