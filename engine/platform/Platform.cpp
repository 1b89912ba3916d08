/*
 * Starts and stops SDL and holds the one SdlState that the platform's sources share through
 * State(). Init replaces that state as a whole and Shutdown puts back the defaults, so a quit
 * request or a controller list does not outlive a restart.
 */
#include "engine/platform/Platform.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlState.h"

namespace eng::Platform {

SdlState& State() {
    static SdlState state;
    return state;
}

namespace {

void SetHints() {
    // Controllers keep reporting while another window has focus; without it
    // they stay silent headless too.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Touches and the mouse are separate inputs: neither imitates the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

}  // namespace

bool Init(const Options& options) {
    // Overwriting a live state would lose its window, context and controller pointers without
    // releasing them.
    if (State().initialised) Shutdown();
    // The hints come before SDL_Init so that the subsystems start with them in place.
    SetHints();
    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | (options.headless ? 0u : SDL_INIT_VIDEO);
    if (SDL_Init(systems) != 0) {
        Log::Error("Platform: cannot start: {}", SDL_GetError());
        return false;
    }
    State() = SdlState{.initialised = true, .headless = options.headless};
    return true;
}

void Shutdown() {
    SdlState& state = State();
    if (!state.initialised) return;
    for (auto& [id, controller] : state.controllers) SDL_GameControllerClose(controller);
    // The presenting thread may still be using the context and the window, so it has to end before
    // either is destroyed.
    StopSwapping();
    if (state.glContext) SDL_GL_DeleteContext(state.glContext);
    if (state.window) SDL_DestroyWindow(state.window);
    SDL_Quit();
    state = SdlState{};
}

bool IsHeadless() { return State().headless; }
bool QuitRequested() { return State().quitRequested; }
void Quit() { State().quitRequested = true; }
bool HasFocus() { return State().focused; }
bool WindowResized() { return State().resized; }

}  // namespace eng::Platform
