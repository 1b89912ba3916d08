#pragma once
// Reads an MP4 (or anything libav opens) into pictures and sound, in the order
// the file holds them. At the end it flushes the decoders, so the frames they
// hold back are not lost.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// One picture: RGBA bytes, rows from the top.
struct VideoFrame {
    double time = 0;  // seconds from the start of the video
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

/// Decoded sound: 16-bit interleaved, mono or stereo.
struct SoundChunk {
    double time = 0;
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;
};

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    /// False, with `problem` set, when the file has no picture to show.
    bool Open(const std::filesystem::path& file, std::string& problem);

    int width() const;
    int height() const;
    /// Seconds, as the file states it.
    double duration() const;
    /// Seconds one picture stays up (from the stream's frame rate).
    double frameInterval() const;
    bool hasSound() const;

    /// Decodes up to the next picture; the sound decoded on the way is added to
    /// `sound`. False once every picture, flushed ones included, is out.
    bool Next(VideoFrame& frame, std::vector<SoundChunk>& sound);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace eng
