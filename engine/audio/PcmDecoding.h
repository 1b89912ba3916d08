#pragma once
// Turns sound files into 16-bit interleaved samples. Pure functions without
// shared state, so clips can load on worker threads.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::pcm {

struct Decoded {
    std::vector<int16_t> samples;  // interleaved
    int channels = 0;
    int sampleRate = 0;
};

/// Either the samples or what is wrong with the bytes.
struct DecodeResult {
    std::optional<Decoded> sound;
    std::string problem;
};

DecodeResult DecodeOgg(std::string_view bytes);
/// RIFF WAVE with 8, 16, 24 or 32-bit integer or 32-bit float samples.
DecodeResult DecodeWav(std::string_view bytes);

}  // namespace eng::pcm
