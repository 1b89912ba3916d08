#pragma once
#include <cstdint>
#include <vector>

#include "engine/input/KeyCode.h"

namespace eng {

/// Held, went-down and went-up flags of every key code, fixed between two
/// BeginFrame calls. A key pressed and released before the frame saw it still
/// shows down (and held) in that frame and up in the next.
class KeyStates {
public:
    KeyStates();

    /// Starts a frame: forgets last frame's edges, then lets go of keys whose
    /// release had to wait a frame.
    void BeginFrame();

    void Press(KeyCode code);
    void Release(KeyCode code);
    void ReleaseAll();

    bool Held(KeyCode code) const { return Has(code, kHeld); }
    bool WentDown(KeyCode code) const { return Has(code, kDown); }
    bool WentUp(KeyCode code) const { return Has(code, kUp); }

private:
    static constexpr std::uint8_t kHeld = 1, kDown = 2, kUp = 4, kReleaseWaits = 8;

    bool Has(KeyCode code, std::uint8_t flag) const;
    std::uint8_t& FlagsOf(KeyCode code) { return flags_[static_cast<std::size_t>(code)]; }

    std::vector<std::uint8_t> flags_;
    std::vector<KeyCode> waitingReleases_;
};

}  // namespace eng
