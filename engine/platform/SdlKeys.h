#pragma once
// Internal to the platform: SDL's codes to the engine's.
#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace eng::Platform {

/// Keys go by their place on the keyboard, so "w a s d" are the same four
/// keys on every layout. Keys the game has no code for give None.
KeyCode KeyFromScancode(SDL_Scancode scancode);

/// SDL's game-controller button and axis to the numbers of ControllerLayout.h;
/// -1 for those the layout leaves out.
int LayoutButton(int sdlButton);
int LayoutAxis(int sdlAxis);
/// SDL's axis value to -1..1; Y axes turned so that up is positive.
float LayoutAxisValue(int sdlAxis, Sint16 value);

/// SDL's mouse button (1 left, 2 middle, 3 right, ...) to 0 left, 1 right, 2 middle, ...
int LayoutMouseButton(Uint8 sdlButton);

}  // namespace eng::Platform
