#pragma once
// The loop that plays a decoded video in real time: pictures when they are
// due, sound queued a little ahead, the screen kept alive in between. The
// screen and the clock are passed in, so the timing runs in tests without a
// window or waiting.
#include "engine/video/VideoDecoder.h"

#include <functional>

namespace eng {

/// Where a playing video's pictures go.
class VideoScreen {
public:
    virtual ~VideoScreen() = default;
    /// Handles window events; false once the window was closed or the game asked to quit.
    virtual bool KeepOpen() = 0;
    /// Shows a picture, letterboxed on black.
    virtual void Show(const VideoFrame& frame) = 0;
};

/// Real time as the playback sees it.
struct PlaybackClock {
    std::function<double()> now;           // seconds, from anywhere
    std::function<void(double)> sleepFor;  // seconds
    static PlaybackClock Steady();
};

struct PlaybackResult {
    int picturesDecoded = 0;
    int picturesShown = 0;  // fewer when decoding fell behind and late ones were skipped
    double soundSeconds = 0;
    bool closed = false;  // the screen closed before the end
};

/// Plays to its end (the later of the stated duration and the last picture's
/// time on screen) or until the screen closes.
PlaybackResult PlayDecodedVideo(VideoDecoder& decoder, VideoScreen& screen, const PlaybackClock& clock);

}  // namespace eng
