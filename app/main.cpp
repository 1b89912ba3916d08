// Starts the game from the command line; ./play.sh passes its arguments here.
#include "engine/core/Log.h"
#include "engine/platform/WindowFlag.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameLoop.h"
#include "engine/runtime/ResourceFolder.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <regex>
#include <string>

namespace {

// A counted run steps the simulation at the default frame cap's rate.
constexpr float kCountedFrameSeconds = 1.0f / 40.0f;

// Follows the CLI11 convention for a check: an empty string accepts the value, and other text
// becomes the error shown to the player. The whole text has to match, with one to five digits a
// side and no leading zero, so 1280x720 passes while 0x720, 01280x720 and 1280X720 are turned
// down.
std::string CheckWindowSize(const std::string& text) {
    static const std::regex size("[1-9][0-9]{0,4}x[1-9][0-9]{0,4}");
    return std::regex_match(text, size) ? "" : "expected WIDTHxHEIGHT in pixels, such as 1280x720";
}

// Plays the given number of frames (a quick check that the game starts),
// or until the player quits when none are given.
void Play(int frames) {
    // Zero stands for "no count given": it is the default in main, and the option's PositiveNumber
    // check keeps a typed 0 from getting here.
    if (frames <= 0) {
        eng::GameLoop::Run();
        return;
    }
    int played = 0;
    // Quitting is tested before each step, so played is the number of steps really run and may be
    // lower than frames.
    for (; played < frames && !eng::Application::IsQuitting(); ++played) eng::GameLoop::Step(kCountedFrameSeconds);
    eng::Log::Info("Played {} frames of {}", played, eng::World::Get().activeSceneName());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Korvath 2", "korvath"};
    app.set_version_flag("--version", "Korvath 2 " KORVATH_VERSION);
    std::optional<std::string> window;
    std::string saveDir;
    // The folder found here is the default. It is filled in before parsing, so --resources
    // overwrites it, and the directory check applies to a typed value rather than to this one.
    std::string resources =
        eng::FindResourceFolder(eng::RunningExecutable(), KORVATH_INSTALLED_RESOURCES, KORVATH_SOURCE_RESOURCES)
            .string();
    std::string scene;
    bool headless = false;
    int frames = 0;
    app.add_option("--window", window, "Play in a window of this size (default: borderless full screen)")
        ->type_name("WxH")
        ->check(CheckWindowSize);
    app.add_option("--save-dir", saveDir, "Folder for saved progress and settings")->type_name("DIR");
    app.add_option("--resources", resources, "Folder the game loads its content from")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--scene", scene, "Start in this scene rather than the main menu")->type_name("NAME");
    app.add_flag("--headless", headless, "Run without a window, graphics or sound");
    app.add_option("--frames", frames, "Quit after this many frames")->type_name("N")->check(CLI::PositiveNumber);
    // Returns from main on a parse error and also after --help or --version, so nothing of the
    // engine has started by then.
    CLI11_PARSE(app, argc, argv);

    eng::WindowRequest request = eng::WindowRequestFromFlag(window);
    eng::LaunchSettings launch;
    launch.width = request.width;
    launch.height = request.height;
    launch.borderlessFullscreen = request.borderlessFullscreen;
    launch.resources = resources;
    launch.firstScene = scene;
    launch.headless = headless;
    launch.silent = headless;
    launch.saveDir = saveDir.empty() ? eng::Settings::DefaultFolder() : std::filesystem::path(saveDir);
    eng::Log::Info("Korvath 2 {}: {}, resources in {}", KORVATH_VERSION,
                   headless ? std::string("headless")
                   : window ? "window " + *window
                            : std::string("full screen"),
                   resources);
    // A failed start ends with exit code 1 and skips both Play and Stop.
    if (!eng::GameLoop::Start(launch)) return 1;
    Play(frames);
    eng::GameLoop::Stop();
    return 0;
}
