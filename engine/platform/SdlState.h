#pragma once
// The platform's shared state. Only this folder's sources include it, since
// it brings SDL in.
#include <SDL.h>

#include <map>

#include "engine/input/CursorState.h"

namespace eng::Platform {

struct SdlState {
    bool initialised = false;
    bool headless = false;
    SDL_Window* window = nullptr;
    SDL_GLContext glContext = nullptr;
    bool srgbFramebuffer = false;
    bool quitRequested = false;
    bool focused = true;
    bool resized = false;
    /// The first relative motion after locking carries the warp to the centre.
    bool dropNextMotion = false;
    CursorState appliedCursor;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
};

SdlState& State();

/// Makes the window system's cursor match `wanted`, or a free, shown cursor
/// while the window has no focus.
void ApplyCursor(const CursorState& wanted);

/// Brings the context back from the presenting thread and ends that thread.
void StopSwapping();

}  // namespace eng::Platform
