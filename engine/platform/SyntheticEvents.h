#pragma once
// What the window system would send, made on purpose: for the test driver's
// window checks, which must go through the same queue and the same handling
// as a person's hands. Everything lands in the window system's own event
// queue and reaches the game at the next PumpEvents.
#include "engine/input/KeyCode.h"

namespace eng::Platform::Synthetic {

/// Resizes the real window, as dragging its border would; false without one.
bool ResizeWindow(int width, int height);
/// The window gains or loses the keyboard's focus.
void Focus(bool gained);
/// A key pressed or let go (by its place on the keyboard).
void Key(KeyCode key, bool down);
/// The window's close button.
void CloseWindow();

/// Plugs in a virtual game controller; false when the system can't make one.
bool PlugInPad();
/// Unplugs it, as pulling its cable would.
void UnplugPad();
/// A button of the virtual controller, numbered as in ControllerLayout.h.
void PadButton(int layoutButton, bool down);

}  // namespace eng::Platform::Synthetic
