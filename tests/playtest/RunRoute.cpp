// `route`: plays a walkthrough through input events and reports its hash.
#include "engine/scene/Time.h"
#include "tests/playtest/Commands.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#ifndef KORVATH_SOURCE_DIR
// Used when the build sets no source directory: routes are then looked up relative to the working
// directory.
#define KORVATH_SOURCE_DIR "."
#endif

namespace playtest {

namespace fs = std::filesystem;

// An existing file at the given path wins over a route name; otherwise "intro" becomes
// tests/routes/intro.route under the source directory. The error_code overloads turn a failed
// lookup into a plain no instead of an exception.
std::optional<fs::path> FindRoute(const std::string& nameOrFile) {
    std::error_code ec;
    if (fs::is_regular_file(nameOrFile, ec)) return fs::path(nameOrFile);
    fs::path named = fs::path(KORVATH_SOURCE_DIR) / "tests" / "routes" / (nameOrFile + ".route");
    if (fs::is_regular_file(named, ec)) return named;
    return std::nullopt;
}

// An empty result comes with exitCode set: 2 when no route is found, 1 when its text has problems.
// On success exitCode is left alone, so the caller must initialise it.
std::optional<std::vector<RouteLine>> LoadRoute(const std::string& nameOrFile, fs::path& file, int& exitCode) {
    auto found = FindRoute(nameOrFile);
    if (!found) {
        std::fprintf(stderr, "playtest: no route '%s' (looked in tests/routes/)\n", nameOrFile.c_str());
        exitCode = 2;
        return std::nullopt;
    }
    file = *found;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> problems;
    auto lines = ParseRoute(text.str(), file.string(), problems);
    for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    // Checked after the loop, so one run reports every problem in the route.
    if (!problems.empty()) {
        exitCode = 1;
        return std::nullopt;
    }
    return lines;
}

int RunRoute(const RouteOptions& options) {
    fs::path file;
    int exitCode = 0;
    auto lines = LoadRoute(options.nameOrFile, file, exitCode);
    if (!lines) return exitCode;
    std::string name = file.stem().string();

    DriverOptions driverOptions = options.driver;
    // Declared before the driver and so destroyed after it: the afterFrame callback holds this
    // stream by reference.
    std::ofstream trace;
    if (!options.traceFile.empty()) {
        trace.open(options.traceFile);
        driverOptions.afterFrame = [&](long long frame) {
            if (frame >= options.traceFrom) TraceWorld(frame, options.traceFields, trace);
        };
    }
    Driver driver(driverOptions);
    if (!driver.started()) return 1;
    RouteContext context{driver, options.input, options.shotsDir, {}};
    bool played = PlayRoute(*lines, context);
    driver.Frames(1);  // let the last step's effects land
    for (auto& f : context.failures) std::fprintf(stderr, "%s\n", f.c_str());
    // Collected after the extra frame, so errors logged during it count too.
    auto unexpected = driver.UnexpectedErrors();
    for (auto& e : unexpected) std::fprintf(stderr, "unexpected error: %s\n", e.c_str());
    auto unmet = driver.UnmetExpectations();
    for (auto& e : unmet) std::fprintf(stderr, "expected an error with '%s', none came\n", e.c_str());
    if (!played || !unexpected.empty() || !unmet.empty()) {
        std::printf("FAILED %s frames=%lld\n", name.c_str(), driver.frames());
        return 1;
    }
    // The hash is printed only for a passing run, zero-padded to 16 hex digits.
    std::printf("ok %s frames=%lld hash=%016llx\n", name.c_str(), driver.frames(), WorldHash());
    return 0;
}

}  // namespace playtest
