/*
 * Brings SDL's cursor into line with the cursor state that the input holds. The setters change one
 * field of that state, store it and apply it at once, and PumpEvents applies it again around its
 * event loop. The last state applied is kept in appliedCursor, so asking for the same one again
 * costs no SDL call.
 */
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlState.h"

namespace eng::Platform {
namespace {

// Leaves the old mode before entering the new one: going from Locked to Confined ends relative
// mode first, then grabs the window.
void ApplyMode(CursorMode from, CursorMode to) {
    SDL_Window* window = State().window;
    if (from == CursorMode::Locked && SDL_GetRelativeMouseMode()) SDL_SetRelativeMouseMode(SDL_FALSE);
    if (from == CursorMode::Confined && window) SDL_SetWindowGrab(window, SDL_FALSE);
    if (to == CursorMode::Locked) {
        State().dropNextMotion = true;
        // Offscreen there is no relative mode; the state is still recorded.
        if (window && SDL_SetRelativeMouseMode(SDL_TRUE) != 0) {
            Log::Info("Platform: the cursor cannot be locked here: {}", SDL_GetError());
        }
    }
    if (to == CursorMode::Confined && window) SDL_SetWindowGrab(window, SDL_TRUE);
}

}  // namespace

void ApplyCursor(const CursorState& wanted) {
    SdlState& state = State();
    if (!state.initialised) return;  // PumpEvents applies it once there is a platform
    // Only the applied state changes with the focus. The input keeps the wanted one, so it comes
    // back when the focus does.
    CursorState next = state.focused ? wanted : CursorState{};
    if (next == state.appliedCursor) return;
    if (!state.headless) {
        if (next.visible != state.appliedCursor.visible) SDL_ShowCursor(next.visible ? SDL_ENABLE : SDL_DISABLE);
    }
    if (next.mode != state.appliedCursor.mode) ApplyMode(state.appliedCursor.mode, next.mode);
    state.appliedCursor = next;
}

void SetCursorVisible(bool visible) {
    CursorState cursor = Input::Cursor();
    cursor.visible = visible;
    Input::SetCursor(cursor);
    ApplyCursor(cursor);
}

void SetCursorMode(CursorMode mode) {
    CursorState cursor = Input::Cursor();
    cursor.mode = mode;
    Input::SetCursor(cursor);
    ApplyCursor(cursor);
}

CursorState AppliedCursor() { return State().appliedCursor; }

}  // namespace eng::Platform
