/*
 * Keeps one program-wide list of picture requests, which callers add to and which the frame
 * renderer and the video presenter each drain for their own kind. The sign of videoSeconds tells
 * the two kinds apart, and taking a request removes it.
 */
#include "engine/scene/ScreenCapture.h"

#include <algorithm>

namespace eng::ScreenCapture {
namespace {
struct State {
    std::vector<Request> pending;
    bool available = false;
};
State& state() {
    static State s;
    return s;
}

void Queue(Request request) {
    auto& pending = state().pending;
    // The newest request for a path wins: asking for a.png at size 1 and then at size 4 leaves one
    // request, at 4.
    std::erase_if(pending, [&](const Request& r) { return r.path == request.path; });
    pending.push_back(std::move(request));
}

/// Moves the pending requests that pass the test into the result.
template <typename Due>
std::vector<Request> TakeWhere(Due due) {
    auto& pending = state().pending;
    std::vector<Request> out;
    std::erase_if(pending, [&](Request& r) {
        if (!due(r)) return false;
        out.push_back(std::move(r));
        return true;
    });
    return out;
}

}  // namespace

void Ask(std::string path, int sizeFactor) { Queue({std::move(path), std::clamp(sizeFactor, 1, 4)}); }

// Raised to at least zero, since a negative time would mark a frame request.
void AskFromVideo(std::string path, double seconds) { Queue({std::move(path), 1, std::max(0.0, seconds)}); }

std::vector<Request> TakePending() {
    return TakeWhere([](const Request& r) { return r.videoSeconds < 0; });
}

std::vector<Request> TakeVideoPending(double playedSeconds) {
    return TakeWhere([&](const Request& r) { return r.videoSeconds >= 0 && r.videoSeconds <= playedSeconds; });
}

bool Available() { return state().available; }
void SetAvailable(bool available) { state().available = available; }

}  // namespace eng::ScreenCapture
