/*
 * Small services around the game, each a call that stands alone: opening a web address, the memory
 * size, the screen's density and the local time.
 */
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlState.h"
#include "engine/platform/WebAddress.h"

namespace eng::Platform {

bool OpenAddress(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Platform: refused to open '{}': only http and https addresses are opened", url);
        return false;
    }
    // SDL takes a null-terminated string, which a string_view does not promise.
    std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning("Platform: cannot open '{}': {}", url, SDL_GetError());
        return false;
    }
    return true;
}

int SystemMemoryMB() { return SDL_GetSystemRAM(); }

std::string_view PlatformKind() { return "desktop"; }

float ScreenDpi() {
    // Headless mode starts no video, and SDL's display queries need it.
    if (!State().initialised || State().headless) return 0;
    // Before there is a window, display 0 stands in for it.
    int display = State().window ? SDL_GetWindowDisplayIndex(State().window) : 0;
    float dpi = 0;
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return 0;
    return dpi > 0 ? dpi : 0;
}

DateTime LocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
    constexpr int kTmYearBase = 1900;
    return {.year = local.tm_year + kTmYearBase,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec};
}

}  // namespace eng::Platform
