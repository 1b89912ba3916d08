#pragma once
// Screenshot requests: anyone asks, the renderer takes the picture at the end
// of the frame (a PNG of 1 to 4 times the screen size). Without a renderer a
// request stays pending and is dropped at the next request of the same path.
// A full-screen video blocks the frame loop while it plays, so a picture of
// one is asked for ahead: the video's presenter takes it once the video has
// played that long.
#include <string>
#include <vector>

namespace eng::ScreenCapture {

struct Request {
    std::string path;
    int sizeFactor = 1;
    /// Seconds into the next full-screen video; negative for the next frame.
    double videoSeconds = -1;
};

void Ask(std::string path, int sizeFactor = 1);
/// A picture of the next full-screen video once it has played that many seconds.
void AskFromVideo(std::string path, double seconds);
/// The renderer takes the pending frame requests once a frame.
std::vector<Request> TakePending();
/// The video requests due at this point of a playing video.
std::vector<Request> TakeVideoPending(double playedSeconds);
/// True once a renderer has said it takes pictures.
bool Available();
void SetAvailable(bool available);

}  // namespace eng::ScreenCapture
