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

}  // namespace playtest
