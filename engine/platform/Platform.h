#pragma once
// The operating system as the game sees it: the window and its GL ES 3.0
// context, the event pump that feeds input, the cursor, and the application
// services (addresses, memory, clock, quitting).
#include <glm/vec2.hpp>

#include <string_view>

#include "engine/input/CursorState.h"

namespace eng::Platform {

struct Options {
    /// No window and no video: for tests and the simulation-only test driver.
    bool headless = false;
};

/// Starts the platform; false (with the reason logged) when it cannot.
/// Init after Shutdown starts afresh.
bool Init(const Options& options = {});
void Shutdown();
bool IsHeadless();

/// Opens the window with a GL ES 3.0 context (24-bit depth, an sRGB-capable
/// framebuffer where the driver has one) and makes the context current. It is
/// resizable and sharp on high-DPI screens. Borderless full screen covers the
/// desktop and ignores the size. False (logged) in headless mode or on failure.
bool CreateWindow(int width, int height, bool borderlessFullscreen, std::string_view title);
bool HasWindow();
/// Shows what was drawn. The swap itself runs on a thread of its own, which
/// takes the GL context along; HoldContext brings it back.
void SwapWindow();
/// Waits for a frame still being shown and makes the GL context current on
/// the calling thread: whatever talks to GL outside the renderer's frame
/// calls it first (the renderer does at its own entry points).
void HoldContext();
/// The size in pixels the renderer draws into.
glm::ivec2 DrawableSize();
/// The size in the window system's units; smaller than DrawableSize on high-DPI screens.
glm::ivec2 WindowSize();
/// The window's framebuffer encodes to sRGB as it is written (while the GL
/// state lets it, where the context can switch that): a shader then writes
/// linear colours. Drivers differ (Xvfb grants it, offscreen does not).
bool FramebufferIsSrgb();
/// True when the driver accepted the request.
bool SetVSync(bool on);
/// A GL entry point of the current context, or null.
void* GetProcAddress(const char* name);

/// Hands every pending window-system event to the input as InputEvents, keeps
/// track of quitting, focus and resizing, and applies the cursor that input
/// asks for (free and shown while the window has no focus).
void PumpEvents();
/// A quit event arrived (the window was closed, or the process was asked to
/// end) or Quit() was called.
bool QuitRequested();
/// Asks the frame loop to end.
void Quit();
bool HasFocus();
/// The window changed size during the last PumpEvents.
bool WindowResized();

/// Shows or hides the cursor and sets its mode now, recording them as the
/// input's cursor state. Locking drops the first motion after it, which would
/// otherwise carry the jump to the window's centre. Where relative mouse mode
/// is unavailable (offscreen), the state is only recorded.
void SetCursorVisible(bool visible);
void SetCursorMode(CursorMode mode);
/// What was last applied to the window system.
CursorState AppliedCursor();

/// Opens an http or https address in the user's browser. Anything else is
/// refused with a warning; no shell is ever involved.
bool OpenAddress(std::string_view url);
int SystemMemoryMB();
/// "desktop".
std::string_view PlatformKind();
/// Dots per inch of the window's screen; 0 when unknown.
float ScreenDpi();

struct DateTime {
    int year = 0, month = 0, day = 0;  // month and day from 1
    int hour = 0, minute = 0, second = 0;
};
DateTime LocalTime();

}  // namespace eng::Platform
