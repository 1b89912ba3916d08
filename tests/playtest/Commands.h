#pragma once
// The test driver's commands.
#include "tests/playtest/Driver.h"
#include "tests/playtest/Route.h"

#include <optional>
#include <string>

namespace playtest {

int ListComponents();
/// Every concrete component class on a bare object: stepped, messaged, destroyed.
int SweepComponents();
int CheckContent(const std::filesystem::path& resources, bool unusedOnly);
struct RouteOptions {
    std::string nameOrFile;
    DriverOptions driver;
    InputKind input = InputKind::Keyboard;
    std::string shotsDir;
    /// A file for the state after every frame (see TraceWorld), from traceFrom on.
    std::string traceFile;
    bool traceFields = false;
    long long traceFrom = 0;
};
int RunRoute(const RouteOptions& options);
/// A route by name (tests/routes/NAME.route) or by file.
std::optional<std::filesystem::path> FindRoute(const std::string& nameOrFile);
/// The route's steps, read and parsed; what is wrong with it is printed, and
/// nullopt comes back with the exit code for it (2: no such route).
std::optional<std::vector<RouteLine>> LoadRoute(const std::string& nameOrFile, std::filesystem::path& file,
                                                int& exitCode);
struct KillsOptions {
    int count = 20;
    unsigned seed = 1;
    std::string route = "shop-kills";
};
int RunKills(const KillsOptions& options);
struct MonkeyOptions {
    std::string scene;
    std::string objective;  // the shelter's chosen objective, set before the scene loads
    float seconds = 20;     // game seconds
    DriverOptions driver;
    double watchdogSeconds = 120;  // real seconds a frame or a load may take
    bool noMenuKeys = false;       // the hands leave the pause keys alone, so a run stays in its level longer
    int stallAtFrame = -1;         // holds this frame forever: the watchdog's own check
    int poisonAtFrame = -1;        // the team's pose made NaN after this frame: the pose check's own
};
int RunMonkey(const MonkeyOptions& options);
struct BenchOptions {
    int enemies = 20;
    int frames = 600;    // measured, after the warm-up
    bool split = false;  // with --render: the time of each part of the frame
    int loads = 0;       // scene loads through the build list, in place of the fight
    int waves = 0;       // arena waves in the Yard, in place of the fight
    DriverOptions driver;
};
int RunBench(const BenchOptions& options);
int RunLoadBench(const BenchOptions& options);
struct WindowOptions {
    DriverOptions driver;
    std::string shotsDir;          // pictures before and after the resize, when set
    double watchdogSeconds = 120;  // real seconds a frame may take
};
int RunWindowChecks(const WindowOptions& options);
struct DoorsOptions {
    std::vector<std::string> scenes;  // empty: the levels a player walks through
    DriverOptions driver;
};
/// A way over the walkable mesh through every door of each scene.
int CheckDoors(const DoorsOptions& options);

}  // namespace playtest
