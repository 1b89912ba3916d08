#pragma once
// Sound that arrives as it is decoded (a video's), played in order outside the
// voice limit and the sources. Without a device it takes the samples and
// plays nothing.
#include <cstdint>

namespace eng {

class AudioStream {
public:
    AudioStream();
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// Adds 16-bit interleaved frames (mono or stereo) after what is queued.
    void Queue(const int16_t* interleaved, int frames, int channels, int sampleRate);
    /// Starts playing, and goes on by itself after running dry once more arrives.
    void Play();

private:
    int id_ = 0;
};

}  // namespace eng
