/*
 * Turns the text of a size flag into a window request by splitting it at the first 'x' and reading
 * each half as a whole number from 1 to kLargestSide.
 */
#include "engine/platform/WindowFlag.h"

#include <charconv>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kLargestSide = 16384;

std::optional<int> Side(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end check refuses
    // leftovers: "1280x720x2" leaves "720x2" for the height, which stops at the 'x'.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > kLargestSide) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

WindowRequest WindowRequestFromFlag(std::optional<std::string_view> value) {
    if (!value) return {};
    std::size_t cross = value->find('x');
    std::optional<int> width, height;
    if (cross != std::string_view::npos) {
        width = Side(value->substr(0, cross));
        height = Side(value->substr(cross + 1));
    }
    if (!width || !height) {
        Log::Warning("--window: '{}' is not a size like 1280x720; using full screen", *value);
        return {};
    }
    return {.width = *width, .height = *height, .borderlessFullscreen = false};
}

}  // namespace eng
