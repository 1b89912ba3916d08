#include "engine/input/KeyStates.h"

#include <algorithm>

namespace eng {
namespace {

bool Valid(KeyCode code) {
    int value = static_cast<int>(code);
    return value > 0 && value < kKeyCodeCount;
}

}  // namespace

KeyStates::KeyStates() : flags_(kKeyCodeCount, 0) {}

bool KeyStates::Has(KeyCode code, std::uint8_t flag) const {
    return Valid(code) && (flags_[static_cast<std::size_t>(code)] & flag) != 0;
}

void KeyStates::BeginFrame() {
    for (auto& flags : flags_) flags &= static_cast<std::uint8_t>(~(kDown | kUp));
    for (KeyCode code : waitingReleases_) {
        std::uint8_t& flags = FlagsOf(code);
        flags = static_cast<std::uint8_t>((flags & ~(kHeld | kReleaseWaits)) | kUp);
    }
    waitingReleases_.clear();
}

void KeyStates::Press(KeyCode code) {
    if (!Valid(code)) return;
    std::uint8_t& flags = FlagsOf(code);
    if (flags & kReleaseWaits) {
        // Pressed, released and pressed again within one frame: it stays held.
        flags &= static_cast<std::uint8_t>(~kReleaseWaits);
        std::erase(waitingReleases_, code);
        return;
    }
    if (flags & kHeld) return;  // auto-repeat, or a second source of the same code
    flags |= kHeld | kDown;
}

void KeyStates::Release(KeyCode code) {
    if (!Valid(code)) return;
    std::uint8_t& flags = FlagsOf(code);
    if (!(flags & kHeld) || (flags & kReleaseWaits)) return;
    if (flags & kDown) {
        // Pressed within this frame: it must be seen held once before it goes up.
        flags |= kReleaseWaits;
        waitingReleases_.push_back(code);
        return;
    }
    flags = static_cast<std::uint8_t>((flags & ~kHeld) | kUp);
}

void KeyStates::ReleaseAll() {
    for (int value = 1; value < kKeyCodeCount; ++value) Release(static_cast<KeyCode>(value));
}

}  // namespace eng
