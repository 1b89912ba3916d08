#pragma once
// Routes: short text files that read like a walkthrough, one step a line.
//
//     start scene Range          # set-up steps serve focused scenarios
//     hold w for 2
//     expect /_global/LevelControl.currentSector == 1
//     shot gate
//
// A route's player sees the world through reflection, but acts only through
// input events, as a person would. Each area adds its own verbs in its own
// file with KV_ROUTE_STEP.
#include "tests/playtest/Driver.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

enum class InputKind { Keyboard, Gamepad, Touch };

struct RouteLine {
    std::string file;
    int line = 0;
    std::vector<std::string> words;  // quoted words keep their spaces, without the quotes
    std::string Where() const { return file + ":" + std::to_string(line); }
};

struct RouteContext {
    Driver& driver;
    InputKind input = InputKind::Keyboard;
    std::string shotsDir;  // empty: screenshots are not taken
    std::vector<std::string> failures;
    /// Records a failed expectation or a step that could not be done.
    void Fail(const RouteLine& line, const std::string& what) { failures.push_back(line.Where() + ": " + what); }
};

/// A verb's handler; words[0] is the verb.
using StepHandler = std::function<void(const RouteLine&, RouteContext&)>;

namespace RouteSteps {
void Register(std::string verb, StepHandler handler);
const StepHandler* Find(const std::string& verb);
}  // namespace RouteSteps

/// Whether a checking line ("player health < 100", "enemy CrushGuy dead ==
/// true") holds now; a check that fails leaves no failure behind. Nullopt, and
/// a failure of `line`, when its first word is no route verb.
std::optional<bool> CheckHolds(const std::vector<std::string>& check, const RouteLine& line, RouteContext& context);

/// The check of a line that ends "until CHECK... for S" (its words between
/// "until" and "for"), or none.
std::vector<std::string> UntilCheck(const RouteLine& line);

/// Runs frames until the check holds, for at most `seconds`; then the check
/// runs once more, failing `line` with its own account of what it found.
void FramesUntil(const std::vector<std::string>& check, float seconds, const RouteLine& line, RouteContext& context);

/// Splits a route file into lines of words ("#" starts a comment).
std::vector<RouteLine> ParseRoute(const std::string& text, const std::string& fileName,
                                  std::vector<std::string>& problems);

/// Plays a route; false when a step failed or an unexpected error was logged.
bool PlayRoute(const std::vector<RouteLine>& lines, RouteContext& context);

}  // namespace playtest

#define KV_ROUTE_STEP(Name, verb, handler) \
    static const bool kvRouteStep_##Name = (::playtest::RouteSteps::Register(verb, handler), true)
