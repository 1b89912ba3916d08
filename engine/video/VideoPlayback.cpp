#include "engine/video/VideoPlayback.h"

#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>

namespace eng {
namespace {

// Pictures are decoded this far ahead of the clock, so that the sound stored
// beside them in the file is queued before the device needs it.
constexpr double kDecodeAhead = 0.25;
// The longest wait between two looks at the window, in seconds.
constexpr double kEventInterval = 0.005;

}  // namespace

PlaybackClock PlaybackClock::Steady() {
    return {[] {
                using namespace std::chrono;
                return duration<double>(steady_clock::now().time_since_epoch()).count();
            },
            [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }};
}

namespace {

/// Decodes ahead and hands the sound on as it comes.
class PictureQueue {
public:
    PictureQueue(VideoDecoder& decoder, AudioStream& stream, PlaybackResult& result)
        : decoder_(decoder), stream_(stream), result_(result) {}

    void FillUntil(double time) {
        while (!finished_ && (pictures_.empty() || pictures_.back().time < time)) {
            VideoFrame frame;
            std::vector<SoundChunk> sound;
            bool more = decoder_.Next(frame, sound);
            for (auto& chunk : sound) {
                int frames = int(chunk.samples.size()) / chunk.channels;
                stream_.Queue(chunk.samples.data(), frames, chunk.channels, chunk.sampleRate);
                result_.soundSeconds += double(frames) / chunk.sampleRate;
            }
            if (!sound.empty()) stream_.Play();
            if (!more) {
                finished_ = true;
                break;
            }
            ++result_.picturesDecoded;
            pictures_.push_back(std::move(frame));
        }
    }
    /// The latest picture due by `time`; earlier due ones are dropped unseen.
    std::optional<VideoFrame> TakeDue(double time) {
        std::optional<VideoFrame> due;
        while (!pictures_.empty() && pictures_.front().time <= time) {
            due = std::move(pictures_.front());
            pictures_.pop_front();
        }
        return due;
    }
    bool Empty() const { return finished_ && pictures_.empty(); }
    std::optional<double> NextTime() const {
        return pictures_.empty() ? std::nullopt : std::optional<double>(pictures_.front().time);
    }

private:
    VideoDecoder& decoder_;
    AudioStream& stream_;
    PlaybackResult& result_;
    std::deque<VideoFrame> pictures_;
    bool finished_ = false;
};

}  // namespace

PlaybackResult PlayDecodedVideo(VideoDecoder& decoder, VideoScreen& screen, const PlaybackClock& clock) {
    PlaybackResult result;
    AudioStream stream;
    PictureQueue queue(decoder, stream, result);
    double start = clock.now();
    double end = decoder.duration();
    while (true) {
        if (!screen.KeepOpen()) {
            result.closed = true;
            return result;
        }
        double elapsed = clock.now() - start;
        queue.FillUntil(elapsed + kDecodeAhead);
        if (auto picture = queue.TakeDue(elapsed)) {
            end = std::max(end, picture->time + decoder.frameInterval());
            screen.Show(*picture);
            ++result.picturesShown;
        }
        if (queue.Empty() && elapsed >= end) return result;
        double next = queue.NextTime().value_or(end);
        clock.sleepFor(std::clamp(next - elapsed, 0.0, kEventInterval));
    }
}

}  // namespace eng
