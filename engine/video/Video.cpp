/*
 * Finds a video below the resources, plays it inside the call and keeps count of the real time
 * that took. PlayFullScreen looks the file up, then PlayFound opens a decoder and runs
 * PlayDecodedVideo with a WindowScreen, which passes pictures to the installed presenter. The
 * elapsed time, the playing flag and the presenter's callbacks are function-local statics that the
 * public functions share.
 */
#include "engine/video/Video.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/video/Letterbox.h"
#include "engine/video/VideoPlayback.h"

#include <atomic>
#include <optional>

namespace eng::Video {
namespace {

constexpr std::string_view kVideoFolder = "Videos/";

double& ElapsedRealTime() {
    static double seconds = 0;
    return seconds;
}

std::atomic<bool>& Playing() {
    static std::atomic<bool> playing{false};
    return playing;
}

Presenter& CurrentPresenter() {
    static Presenter presenter;
    return presenter;
}

std::function<void()>& PresenterEnded() {
    static std::function<void()> ended;
    return ended;
}

std::optional<std::filesystem::path> FindVideo(std::string_view path) {
    if (!Resources::IsSafePath(path)) return std::nullopt;
    // The path as given wins over the same path under Videos/. The error_code overload turns a
    // failed lookup into false instead of an exception.
    for (auto candidate : {Resources::Root() / path, Resources::Root() / kVideoFolder / path}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

/// The game's window: events pumped between pictures, pictures through the presenter.
class WindowScreen : public VideoScreen {
public:
    bool KeepOpen() override {
        Platform::PumpEvents();
        return !Platform::QuitRequested();
    }
    void Show(const VideoFrame& frame) override {
        if (!CurrentPresenter()) return;
        // Asked again for each picture, so the letterbox follows a window whose size changes
        // during the video.
        glm::ivec2 size = Platform::DrawableSize();
        CurrentPresenter()(frame, Letterbox(Vec2(size), Vec2(frame.width, frame.height)));
    }
};

bool PlayFound(const std::filesystem::path& file, std::string_view path) {
    VideoDecoder decoder;
    std::string problem;
    if (!decoder.Open(file, problem)) {
        Log::Error("Video '{}': {}", path, problem);
        return false;
    }
    WindowScreen screen;
    // Reached only once the file has opened, so the failure return above has no pause to undo.
    Audio::PauseGameSound(true);
    Playing() = true;
    PlaybackResult result = PlayDecodedVideo(decoder, screen, PlaybackClock::Steady());
    Playing() = false;
    // The flag has already dropped here, so IsPlaying() answers false inside the callback; game
    // sound resumes after it.
    if (PresenterEnded()) PresenterEnded()();
    Audio::PauseGameSound(false);
    Log::Info("Video '{}': {} of {} pictures shown{}", path, result.picturesShown, result.picturesDecoded,
              result.closed ? ", window closed" : "");
    return true;
}

}  // namespace

bool PlayFullScreen(std::string_view path) {
    auto clock = PlaybackClock::Steady();
    double start = clock.now();
    bool played = false;
    if (auto file = FindVideo(path)) {
        // A run without a window (tests, the simulation-only driver) passes over it.
        if (Platform::HasWindow()) played = PlayFound(*file, path);
    } else {
        Log::Error("Video '{}': no such file below the resources", path);
    }
    // Adds up rather than replaces: two videos of 10 and 5 seconds between takes report 15.
    ElapsedRealTime() += clock.now() - start;
    return played;
}

double TakeElapsedRealTime() {
    double seconds = ElapsedRealTime();
    ElapsedRealTime() = 0;
    return seconds;
}

bool IsPlaying() { return Playing(); }

void SetPresenter(Presenter presenter, std::function<void()> ended) {
    CurrentPresenter() = std::move(presenter);
    PresenterEnded() = std::move(ended);
}

}  // namespace eng::Video
