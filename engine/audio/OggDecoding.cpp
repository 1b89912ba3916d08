// Ogg Vorbis through stb_vorbis (a prebuilt library here: header only).
#include "engine/audio/PcmDecoding.h"

#include <cstdlib>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng::pcm {

DecodeResult DecodeOgg(std::string_view bytes) {
    int channels = 0, sampleRate = 0;
    short* output = nullptr;
    int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &channels, &sampleRate, &output);
    if (frames < 0 || !output) {
        std::free(output);
        return {std::nullopt, "not a readable Ogg Vorbis file"};
    }
    Decoded out{std::vector<int16_t>(output, output + size_t(frames) * size_t(channels)), channels, sampleRate};
    std::free(output);
    if (channels < 1 || channels > 2)
        return {std::nullopt, fmt::format("unsupported: {} channels (sounds are mono or stereo)", channels)};
    return {std::move(out), ""};
}

}  // namespace eng::pcm
