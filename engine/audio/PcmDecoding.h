#pragma once
// Turns sound files into 16-bit interleaved samples. Pure functions without
// shared state, so clips can load on worker threads.
#include <cstdint>
#include <filesystem>
#include <memory>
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
/// What an Ogg Vorbis file holds, read from its headers alone; nullopt when
/// they are unreadable.
struct OggInfo {
    int channels = 0;
    int sampleRate = 0;
    int64_t frames = 0;
};
std::optional<OggInfo> ProbeOgg(std::string_view bytes);

/// Decodes an Ogg Vorbis file from disk a piece at a time, so a long piece of
/// music never sits whole in memory. The samples are the very ones DecodeOgg
/// gives for the same file.
class OggStream {
public:
    /// Nullptr when the file is missing or not Ogg Vorbis.
    static std::unique_ptr<OggStream> Open(const std::filesystem::path& file);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    const OggInfo& info() const { return info_; }
    /// Moves to a frame from the start, clamped to the file's length.
    void Seek(int64_t frame);
    /// Up to `frames` interleaved frames; fewer only at the end of the file.
    int Read(int16_t* interleaved, int frames);

private:
    OggStream() = default;
    struct Decoder;
    Decoder* decoder_ = nullptr;
    OggInfo info_;
};
/// RIFF WAVE with 8, 16, 24 or 32-bit integer or 32-bit float samples.
DecodeResult DecodeWav(std::string_view bytes);

}  // namespace eng::pcm
