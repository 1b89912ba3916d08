// The test driver: plays the game without a person. It links the whole game
// but is never part of korvath itself.
#include "tests/playtest/Commands.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Plays Korvath 2 without a person", "playtest"};
    app.require_subcommand(1);

    auto* components = app.add_subcommand("components", "print every registered component class");

    auto* check = app.add_subcommand("check", "load and cross-check every scene, template and table");
    std::string checkResources;
    bool unused = false;
    check->add_option("--resources", checkResources, "the resource folder to check")->check(CLI::ExistingDirectory);
    check->add_flag("--unused", unused, "print the game's component classes that no scene or template uses");

    auto* route = app.add_subcommand("route", "play a route from tests/routes/");
    playtest::RouteOptions routeOptions;
    std::string input = "keyboard";
    route->add_option("name", routeOptions.nameOrFile, "route name or file")->required();
    route->add_option("--seed", routeOptions.driver.seed, "random seed");
    route->add_option("--fps", routeOptions.driver.fps, "frames per game second")->check(CLI::Range(5, 1000));
    route->add_option("--input", input, "keyboard, gamepad or touch")
        ->check(CLI::IsMember({"keyboard", "gamepad", "touch"}));
    route->add_option("--shots", routeOptions.shotsDir, "folder for the route's screenshots (draws for real)");
    route->add_option("--resources", routeOptions.driver.resources, "resource folder")->check(CLI::ExistingDirectory);

    CLI11_PARSE(app, argc, argv);

    if (components->parsed()) return playtest::ListComponents();
    if (check->parsed()) return playtest::CheckContent(checkResources, unused);
    if (route->parsed()) {
        routeOptions.input = input == "gamepad" ? playtest::InputKind::Gamepad
                             : input == "touch" ? playtest::InputKind::Touch
                                                : playtest::InputKind::Keyboard;
        routeOptions.driver.render = !routeOptions.shotsDir.empty();
        return playtest::RunRoute(routeOptions);
    }
    return 2;
}
