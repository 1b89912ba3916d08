// Ogg Vorbis through stb_vorbis (a prebuilt library here: header only).
#include "engine/audio/PcmDecoding.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdlib>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng::pcm {
namespace {

bool Playable(int channels) { return channels >= 1 && channels <= 2; }

std::string UnplayableChannels(int channels) {
    return fmt::format("unsupported: {} channels (sounds are mono or stereo)", channels);
}

}  // namespace

// The library returns the frame count per channel, negative on failure, and allocates the output
// with malloc, so every path here has to free it.
DecodeResult DecodeOgg(std::string_view bytes) {
    int channels = 0, sampleRate = 0;
    short* output = nullptr;
    int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &channels, &sampleRate, &output);
    if (frames < 0 || !output) {
        std::free(output);
        return {std::nullopt, "not a readable Ogg Vorbis file"};
    }
    // Copies frames times channels values: 1000 stereo frames make 2000 samples.
    Decoded out{std::vector<int16_t>(output, output + size_t(frames) * size_t(channels)), channels, sampleRate};
    std::free(output);
    if (!Playable(channels)) return {std::nullopt, UnplayableChannels(channels)};
    return {std::move(out), ""};
}

// Opens the bytes and asks for the format and length without decoding the sound. The channel count
// is reported as found, so a file with 6 channels is probed although DecodeOgg turns it down.
std::optional<OggInfo> ProbeOgg(std::string_view bytes) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &error, nullptr);
    if (!vorbis) return std::nullopt;
    stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    OggInfo out{info.channels, int(info.sample_rate), int64_t(stb_vorbis_stream_length_in_samples(vorbis))};
    stb_vorbis_close(vorbis);
    return out;
}

struct OggStream::Decoder {
    stb_vorbis* vorbis = nullptr;
};

std::unique_ptr<OggStream> OggStream::Open(const std::filesystem::path& file) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
    if (!vorbis) return nullptr;
    std::unique_ptr<OggStream> stream(new OggStream());
    // From here the stream owns the decoder, so the early return for unplayable channels closes it
    // through the destructor.
    stream->decoder_ = new Decoder{vorbis};
    stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    stream->info_ = {info.channels, int(info.sample_rate), int64_t(stb_vorbis_stream_length_in_samples(vorbis))};
    if (!Playable(info.channels)) return nullptr;
    return stream;
}

OggStream::~OggStream() {
    if (decoder_) stb_vorbis_close(decoder_->vorbis);
    delete decoder_;
}

void OggStream::Seek(int64_t frame) {
    // In a file of 1000 frames, -5 becomes 0 and 2000 becomes 1000.
    frame = std::clamp<int64_t>(frame, 0, info_.frames);
    if (frame == 0)
        stb_vorbis_seek_start(decoder_->vorbis);
    else
        stb_vorbis_seek(decoder_->vorbis, static_cast<unsigned>(frame));
}

// One library call may give less than asked, so it loops until the request is met or nothing more
// comes. The result counts frames, not samples.
int OggStream::Read(int16_t* interleaved, int frames) {
    int done = 0;
    while (done < frames) {
        // The library takes its room in samples but returns frames. With 30 of 100 stereo frames
        // done, writing goes on at sample 60 with room for 140.
        int got = stb_vorbis_get_samples_short_interleaved(decoder_->vorbis, info_.channels,
                                                           interleaved + size_t(done) * size_t(info_.channels),
                                                           (frames - done) * info_.channels);
        if (got <= 0) break;
        done += got;
    }
    return done;
}

}  // namespace eng::pcm
