#pragma once
// The test driver's commands.
#include "tests/playtest/Driver.h"
#include "tests/playtest/Route.h"

#include <string>

namespace playtest {

int ListComponents();
int CheckContent(const std::filesystem::path& resources, bool unusedOnly);
struct RouteOptions {
    std::string nameOrFile;
    DriverOptions driver;
    InputKind input = InputKind::Keyboard;
    std::string shotsDir;
};
int RunRoute(const RouteOptions& options);
struct MonkeyOptions {
    std::string scene;
    std::string objective;  // the shelter's chosen objective, set before the scene loads
    float seconds = 20;     // game seconds
    DriverOptions driver;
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

}  // namespace playtest
