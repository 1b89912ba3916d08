#pragma once
// Full-screen videos ("Videos/Intro.mp4"): cutscenes and mission endings.
//
// PlayFullScreen blocks inside the call, also from a start step, until the
// video ends: no controls, no skipping, letterboxed on black with its sound,
// while the window keeps answering. Closing the window ends the video early
// and leaves the quit request set for the frame loop. A missing or broken file
// is logged and returns at once; without a window nothing plays.
//
// The frame loop must not count the video's time as frame time: after each
// frame it subtracts TakeElapsedRealTime() from the real time it measured, so
// the game clock and the next frame's delta never see the video.
#include "engine/core/Maths.h"
#include "engine/video/VideoDecoder.h"

#include <functional>
#include <string_view>

namespace eng::Video {

/// A path below the resource folder, or below its "Videos/" folder. True
/// when a video played.
bool PlayFullScreen(std::string_view path);

/// Real seconds spent inside PlayFullScreen since the last call.
double TakeElapsedRealTime();
/// A video is showing now; safe to ask from any thread.
bool IsPlaying();

/// Draws a picture into the letterbox (pixels from the bottom left) on a black
/// screen and presents it. The renderer installs it; until then the window is
/// kept alive and the sound plays, but no picture is drawn.
/// `ended` is called once a video is over, so what the presenter kept for
/// its pictures can go until the next one.
using Presenter = std::function<void(const VideoFrame& frame, const Rect& letterbox)>;
void SetPresenter(Presenter presenter, std::function<void()> ended = {});

}  // namespace eng::Video
