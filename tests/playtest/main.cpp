// The test driver: plays the game without a person. It links the whole game
// but is never part of korvath itself.
#include "tests/playtest/Commands.h"

#include <CLI/CLI.hpp>

// Declares each subcommand with its options, parses once, then runs the command that was named and
// returns its result as the exit code. The options hold references to the locals declared beside
// them, so these must live until the parse is done; one that isn't given on the command line
// leaves its variable as it was.
int main(int argc, char** argv) {
    CLI::App app{"Plays Korvath 2 without a person", "playtest"};
    // Exactly one subcommand is demanded, so just one of the parsed() tests below can be true and
    // their order doesn't matter.
    app.require_subcommand(1);

    auto* components = app.add_subcommand(
        "components", "create, step, message and destroy every registered component class with nothing set");
    bool listOnly = false;
    components->add_flag("--list", listOnly, "only print the classes, one a line");

    auto* check = app.add_subcommand("check", "load and cross-check every scene, template and table");
    std::string checkResources;
    bool unused = false;
    // The folder's existence is tested during the parse, so a mistyped path ends the run before
    // anything loads. Without the option the string stays empty.
    check->add_option("--resources", checkResources, "the resource folder to check")->check(CLI::ExistingDirectory);
    check->add_flag("--unused", unused, "print the game's component classes that no scene or template uses");

    auto* route = app.add_subcommand("route", "play a route from tests/routes/");
    playtest::RouteOptions routeOptions;
    // Held as a word here and turned into an InputKind after the parse; left out, it means
    // keyboard.
    std::string input = "keyboard";
    route->add_option("name", routeOptions.nameOrFile, "route name or file")->required();
    route->add_option("--seed", routeOptions.driver.seed, "random seed");
    // Both ends of a Range are allowed: 5 and 1000 pass, 4 is refused.
    route->add_option("--fps", routeOptions.driver.fps, "frames per game second")->check(CLI::Range(5, 1000));
    route->add_option("--input", input, "keyboard, gamepad or touch")
        ->check(CLI::IsMember({"keyboard", "gamepad", "touch"}));
    route->add_option("--shots", routeOptions.shotsDir, "folder for the route's screenshots (draws for real)");
    route->add_option("--trace", routeOptions.traceFile,
                      "write each object's hash after every frame to this file (diff a drawn and a headless run)");
    route->add_flag("--trace-fields", routeOptions.traceFields, "with --trace, every field's text instead of hashes");
    route->add_option("--trace-from", routeOptions.traceFrom, "with --trace, start at this frame");
    route->add_option("--resources", routeOptions.driver.resources, "resource folder")->check(CLI::ExistingDirectory);

    auto* monkey = app.add_subcommand("monkey", "random input on every device, checking the world after each frame");
    playtest::MonkeyOptions monkeyOptions;
    monkey->add_option("scene", monkeyOptions.scene, "scene to play")->required();
    monkey->add_option("--objective", monkeyOptions.objective, "objective code chosen before the scene loads");
    // Required here, unlike the route's seed: the input is random, so the caller has to state the
    // seed that a run can be repeated with.
    monkey->add_option("--seed", monkeyOptions.driver.seed, "random seed")->required();
    // PositiveNumber refuses 0 as well as negative values, so a run can't be asked to last no
    // time.
    monkey->add_option("--seconds", monkeyOptions.seconds, "game seconds to play")
        ->required()
        ->check(CLI::PositiveNumber);
    monkey->add_option("--resources", monkeyOptions.driver.resources, "resource folder")->check(CLI::ExistingDirectory);
    monkey->add_option("--watchdog", monkeyOptions.watchdogSeconds, "real seconds a frame or a load may take")
        ->check(CLI::PositiveNumber);
    monkey->add_flag("--no-menu-keys", monkeyOptions.noMenuKeys,
                     "never press escape, start or back, so the run stays longer in its level");
    monkey->add_option("--stall-at", monkeyOptions.stallAtFrame, "hold this frame forever (checks the watchdog)");
    monkey->add_option("--poison-at", monkeyOptions.poisonAtFrame,
                       "make the team's pose NaN after this frame (checks the pose check)");

    auto* bench = app.add_subcommand("bench", "time the frames of a steady fight on the Range; prints JSON");
    playtest::BenchOptions benchOptions;
    // 0 is within the range, so the bench can also be asked for a fight without gunmen.
    bench->add_option("--enemies", benchOptions.enemies, "live gunmen")->check(CLI::Range(0, 500));
    bench->add_option("--frames", benchOptions.frames, "frames measured after the warm-up")
        ->check(CLI::Range(1, 100000));
    bench->add_flag("--render", benchOptions.driver.render, "draw in a real window as well");
    bench->add_flag("--split", benchOptions.split,
                    "with --render, wait for the renderer after each part of the frame and print their times");

    bench
        ->add_option("--loads", benchOptions.loads,
                     "instead of the fight: launch to the main menu, then this many scene loads through the build list")
        ->check(CLI::Range(1, 10000));
    bench->add_option("--waves", benchOptions.waves, "instead of the fight: this many arena waves in the Yard")
        ->check(CLI::Range(1, 1000));

    auto* window = app.add_subcommand("window", "resize, focus, controller and close events in a real window");
    playtest::WindowOptions windowOptions;
    window->add_option("--shots", windowOptions.shotsDir, "folder for pictures before and after the resize");
    window->add_option("--resources", windowOptions.driver.resources, "resource folder")->check(CLI::ExistingDirectory);

    auto* kills = app.add_subcommand("kills", "kill the game at random moments of a shop route; check each save");
    playtest::KillsOptions killsOptions;
    kills->add_option("--count", killsOptions.count, "kills")->check(CLI::Range(1, 100000));
    kills->add_option("--seed", killsOptions.seed, "seed of the kill schedule and of the route");
    kills->add_option("--route", killsOptions.route, "the route to play and kill");

    auto* doors = app.add_subcommand("doors", "a way over the walkable mesh through every door of each level");
    playtest::DoorsOptions doorsOptions;
    // Bound to a vector, so it takes several names: "doors A B" stores two. It isn't required, and
    // with no names the vector is left as it was.
    doors->add_option("scenes", doorsOptions.scenes, "the scenes to check (default: the levels)");
    doors->add_option("--resources", doorsOptions.driver.resources, "resource folder")->check(CLI::ExistingDirectory);

    // The macro catches what the parser throws and returns from main with the parser's exit code.
    // That covers wrong options and --help alike, so nothing below runs with half-read options.
    CLI11_PARSE(app, argc, argv);

    // A plain "components" runs the sweep; --list prints the classes instead of it, not as well.
    if (components->parsed()) return listOnly ? playtest::ListComponents() : playtest::SweepComponents();
    if (check->parsed()) return playtest::CheckContent(checkResources, unused);
    if (monkey->parsed()) return playtest::RunMonkey(monkeyOptions);
    if (bench->parsed()) return playtest::RunBench(benchOptions);
    if (window->parsed()) return playtest::RunWindowChecks(windowOptions);
    if (kills->parsed()) return playtest::RunKills(killsOptions);
    if (doors->parsed()) return playtest::CheckDoors(doorsOptions);
    if (route->parsed()) {
        // IsMember has let through just three words, so what is neither gamepad nor touch must be
        // keyboard.
        routeOptions.input = input == "gamepad" ? playtest::InputKind::Gamepad
                             : input == "touch" ? playtest::InputKind::Touch
                                                : playtest::InputKind::Keyboard;
        // The route has no --render option: asking for screenshots is what turns drawing on. It
        // has to be set after the parse, when shotsDir has its final value, and before the options
        // are handed over.
        routeOptions.driver.render = !routeOptions.shotsDir.empty();
        return playtest::RunRoute(routeOptions);
    }
    // Not reached while a subcommand is required; it gives main a failing result should that
    // demand be dropped.
    return 2;
}
