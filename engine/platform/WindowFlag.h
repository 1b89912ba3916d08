#pragma once
#include <optional>
#include <string_view>

namespace eng {

/// The window the player asked for with `--window WxH`; without the flag the
/// game covers the desktop, borderless.
struct WindowRequest {
    int width = 1280;
    int height = 720;
    bool borderlessFullscreen = true;
};

/// Reads the flag's value ("1280x720"). A value that is no size is logged and
/// gives the borderless full-screen default.
WindowRequest WindowRequestFromFlag(std::optional<std::string_view> value);

}  // namespace eng
