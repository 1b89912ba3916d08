#pragma once

namespace eng {

/// Free: the cursor goes anywhere. Confined: it stays inside the window.
/// Locked: it is hidden in place and only its motion is reported.
enum class CursorMode { None, Confined, Locked };

/// What the game wants of the cursor; the platform applies it while the window
/// has focus and frees the cursor while it has not.
struct CursorState {
    bool visible = true;
    CursorMode mode = CursorMode::None;

    bool operator==(const CursorState&) const = default;
};

}  // namespace eng
