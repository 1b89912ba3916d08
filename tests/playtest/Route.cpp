/*
 * Turns route text into steps and plays them through a shared table that maps each verb to its
 * handler. Verbs must be registered before ParseRoute runs, because it keeps just the lines whose
 * verb is found, and PlayRoute then calls the handlers without checking again. Handlers report
 * trouble by adding to the context's failures, so success is judged by whether that list grew.
 */
#include "tests/playtest/Route.h"

#include "engine/core/Log.h"
#include "tests/playtest/Driver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace playtest {

namespace RouteSteps {
namespace {
// Built on first use, since KV_ROUTE_STEP registers during static initialisation, whose order
// between source files is not fixed.
std::map<std::string, StepHandler>& steps() {
    static std::map<std::string, StepHandler> map;
    return map;
}
}  // namespace

// Two files giving one verb would leave the route to whichever the linker
// happened to start last, so the driver refuses to start at all.
void Register(std::string verb, StepHandler handler) {
    if (!steps().emplace(verb, std::move(handler)).second) {
        std::fprintf(stderr, "route step '%s' is registered twice\n", verb.c_str());
        std::abort();
    }
}

const StepHandler* Find(const std::string& verb) {
    auto it = steps().find(verb);
    return it == steps().end() ? nullptr : &it->second;
}
}  // namespace RouteSteps

namespace {

bool SplitWords(const std::string& text, std::vector<std::string>& words) {
    std::string current;
    // `any` marks that a word has begun even if it holds no characters, so "" gives an empty word.
    // Quotes may also sit inside a word: a"b c"d becomes the single word ab cd.
    bool quoted = false, any = false;
    for (char c : text) {
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else {
                current += c;
            }
            continue;
        }
        if (c == '#') break;
        if (c == '"') {
            quoted = true;
            any = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            if (any) words.push_back(current);
            current.clear();
            any = false;
            continue;
        }
        current += c;
        any = true;
    }
    if (any) words.push_back(current);
    return !quoted;
}

}  // namespace

std::optional<bool> CheckHolds(const std::vector<std::string>& check, const RouteLine& line, RouteContext& context) {
    const StepHandler* verb = check.empty() ? nullptr : RouteSteps::Find(check[0]);
    if (!verb) {
        context.Fail(line, "no route verb '" + (check.empty() ? std::string() : check[0]) + "' to check with");
        return std::nullopt;
    }
    // The copy keeps the file and line number, so the check's messages point at the line that
    // asked for it.
    RouteLine step = line;
    step.words = check;
    const size_t before = context.failures.size();
    (*verb)(step, context);
    const bool holds = context.failures.size() == before;
    // Only the failures are rolled back; anything else the handler did, such as running frames,
    // stays done.
    context.failures.resize(before);
    return holds;
}

std::vector<std::string> UntilCheck(const RouteLine& line) {
    const auto& w = line.words;
    // Five words is the least that leaves one for the check. "fire until player clip < 3 for 2"
    // yields player clip < 3.
    if (w.size() < 5 || w[1] != "until" || w[w.size() - 2] != "for") return {};
    return {w.begin() + 2, w.end() - 2};
}

void FramesUntil(const std::vector<std::string>& check, float seconds, const RouteLine& line, RouteContext& context) {
    // Rounded up: 0.1 seconds at 0.04 a frame is 2.5, so 3 frames run.
    const int frames = static_cast<int>(std::ceil(seconds / context.driver.frameTime()));
    for (int frame = 0; frame < frames; ++frame) {
        const auto holds = CheckHolds(check, line, context);
        if (!holds || *holds) return;
        context.driver.Frames(1);
    }
    RouteLine last = line;
    last.words = check;
    (*RouteSteps::Find(check[0]))(last, context);
}

std::vector<RouteLine> ParseRoute(const std::string& text, const std::string& fileName,
                                  std::vector<std::string>& problems) {
    std::vector<RouteLine> lines;
    size_t start = 0;
    // `<=` lets an empty last line through, and blank lines still advance the number.
    for (int number = 1; start <= text.size(); ++number) {
        size_t end = text.find('\n', start);
        std::string raw = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        RouteLine line{fileName, number, {}};
        if (!SplitWords(raw, line.words)) problems.push_back(line.Where() + ": a quote is never closed");
        if (!line.words.empty()) {
            if (!RouteSteps::Find(line.words[0])) {
                problems.push_back(line.Where() + ": unknown step '" + line.words[0] + "'");
            } else {
                lines.push_back(std::move(line));
            }
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

bool PlayRoute(const std::vector<RouteLine>& lines, RouteContext& context) {
    for (const RouteLine& line : lines) {
        size_t before = context.failures.size();
        (*RouteSteps::Find(line.words[0]))(line, context);
        // Stops at the first failing step, so later ones never run.
        if (context.failures.size() > before) return false;
    }
    return true;
}

}  // namespace playtest
