// Starts the game from the command line; ./play.sh passes its arguments here.
#include "engine/core/Log.h"
#include "engine/platform/WindowFlag.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameLoop.h"
#include "engine/settings/Settings.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <regex>
#include <string>

namespace {

std::string CheckWindowSize(const std::string& text) {
    static const std::regex size("[1-9][0-9]{0,4}x[1-9][0-9]{0,4}");
    return std::regex_match(text, size) ? "" : "expected WIDTHxHEIGHT in pixels, such as 1280x720";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Korvath 2", "korvath"};
    app.set_version_flag("--version", "Korvath 2 " KORVATH_VERSION);
    std::optional<std::string> window;
    std::string saveDir;
    std::string resources = KORVATH_SOURCE_RESOURCES;
    std::string scene;
    app.add_option("--window", window, "Play in a window of this size (default: borderless full screen)")
        ->type_name("WxH")
        ->check(CheckWindowSize);
    app.add_option("--save-dir", saveDir, "Folder for saved progress and settings")->type_name("DIR");
    app.add_option("--resources", resources, "Folder the game loads its content from")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--scene", scene, "Start in this scene rather than the main menu")->type_name("NAME");
    CLI11_PARSE(app, argc, argv);

    eng::WindowRequest request = eng::WindowRequestFromFlag(window);
    eng::LaunchSettings launch;
    launch.width = request.width;
    launch.height = request.height;
    launch.borderlessFullscreen = request.borderlessFullscreen;
    launch.resources = resources;
    launch.firstScene = scene;
    launch.saveDir = saveDir.empty() ? eng::Settings::DefaultFolder() : std::filesystem::path(saveDir);
    eng::Log::Info("Korvath 2 {}: {}, resources in {}", KORVATH_VERSION,
                   window ? "window " + *window : std::string("full screen"), resources);
    if (!eng::GameLoop::Start(launch)) return 1;
    eng::GameLoop::Run();
    eng::GameLoop::Stop();
    return 0;
}
