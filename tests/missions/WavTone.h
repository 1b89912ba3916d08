#pragma once
// Silent one-channel 16-bit WAV files: the audio source keeps its clock
// without a device, so a clip's length is all a test needs.
#include <cstdint>
#include <string>

namespace mission_test {

inline std::string SilentWav(float seconds) {
    const int rate = 8000;
    int frames = static_cast<int>(seconds * rate);
    std::string out = "RIFF";
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    u32(36 + frames * 2);
    out += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out += "data";
    u32(frames * 2);
    out.append(static_cast<size_t>(frames) * 2, '\0');
    return out;
}

}  // namespace mission_test
