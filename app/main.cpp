// Starts the game from the command line; ./play.sh passes its arguments here.
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <regex>
#include <string>

namespace {

/// What the player chose on the command line.
struct LaunchOptions {
    std::optional<std::string> window;  // "WxH"; without it, borderless full screen
    std::string saveDir;                // empty: the platform's folder for saves
    std::string resources = KORVATH_SOURCE_RESOURCES;
};

std::string CheckWindowSize(const std::string& text) {
    static const std::regex size("[1-9][0-9]{0,4}x[1-9][0-9]{0,4}");
    return std::regex_match(text, size) ? "" : "expected WIDTHxHEIGHT in pixels, such as 1280x720";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Korvath 2", "korvath"};
    app.set_version_flag("--version", "Korvath 2 " KORVATH_VERSION);
    LaunchOptions options;
    app.add_option("--window", options.window, "Play in a window of this size (default: borderless full screen)")
        ->type_name("WxH")
        ->check(CheckWindowSize);
    app.add_option("--save-dir", options.saveDir, "Folder for saved progress and settings")->type_name("DIR");
    app.add_option("--resources", options.resources, "Folder the game loads its content from")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    eng::Log::Info("Korvath 2 {}: {}, resources in {}", KORVATH_VERSION,
                   options.window ? "window " + *options.window : std::string("full screen"), options.resources);
    return 0;
}
