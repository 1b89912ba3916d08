// `kills`: the game killed while it buys, equips and saves. A child process
// plays a shop route on a save folder of its own and is killed (SIGKILL) at
// a random moment of a seeded schedule; the save it leaves must then load
// cleanly and hold one of the states the route lists, so that what was paid
// for is owned and what is owned was paid for. The route states them with
// groups of `stored KEY == VALUE` lines, one group after each step that
// writes, listing every key that step changes.
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "tests/playtest/Commands.h"
#include "tests/playtest/Inspect.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <thread>

namespace playtest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// A key's value in the save, or nullopt when it is not there.
using SaveState = std::map<std::string, std::optional<std::string>>;

/// Every state a save may be in between the route's steps: nothing written
/// yet, the route's own set-up keys, then each group of stored lines applied.
struct RouteStates {
    std::vector<SaveState> states;
    std::vector<std::string> keys;  // the keys the stored lines name
};

/// A `stored KEY == VALUE` or `stored KEY missing` line: the key and what it holds.
std::optional<std::pair<std::string, std::optional<std::string>>> StoredLine(const RouteLine& line) {
    auto& w = line.words;
    if (w.empty() || w[0] != "stored") return std::nullopt;
    if (w.size() == 4 && w[2] == "==") return std::pair{w[1], std::optional<std::string>(w[3])};
    if (w.size() == 3 && w[2] == "missing") return std::pair{w[1], std::optional<std::string>()};
    return std::nullopt;
}

RouteStates StatesOf(const std::vector<RouteLine>& lines) {
    RouteStates out;
    SaveState current;
    std::map<std::string, std::string> setUp;
    for (auto& line : lines) {
        auto& w = line.words;
        if (w.size() >= 5 && w[0] == "set" && w[1] == "key") setUp[w[2]] = w[4];
        auto stored = StoredLine(line);
        if (stored && !current.contains(stored->first)) {
            out.keys.push_back(stored->first);
            current[stored->first] = std::nullopt;
        }
    }
    out.states.push_back(current);  // killed before the first write
    for (auto& [key, value] : current)
        if (setUp.contains(key)) value = setUp[key];
    out.states.push_back(current);
    bool inGroup = false;
    for (auto& line : lines) {
        auto stored = StoredLine(line);
        if (stored) current[stored->first] = stored->second;
        if (inGroup && !stored) out.states.push_back(current);
        inGroup = stored.has_value();
    }
    if (inGroup) out.states.push_back(current);
    return out;
}

std::string Describe(const SaveState& state) {
    std::string text;
    for (auto& [key, value] : state) text += fmt::format("\n    {} = {}", key, value ? *value : "(missing)");
    return text;
}

/// A child process playing the route; it reports each frame it finishes
/// through a pipe, so that kills can be spread over the route's frames.
struct Child {
    pid_t pid = -1;
    int frames = -1;  // the read end of the pipe
};

/// Plays the route in a child process on the folder; the child's output goes to a log beside it.
Child StartChild(const fs::path& routeFile, const fs::path& saveDir, unsigned seed) {
    std::fflush(stdout);
    std::fflush(stderr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    pid_t pid = ::fork();
    if (pid != 0) {
        ::close(pipeEnds[1]);
        return {pid, pipeEnds[0]};
    }
    ::close(pipeEnds[0]);
    int log = ::open((saveDir.string() + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
    }
    RouteOptions options;
    options.nameOrFile = routeFile.string();
    options.driver.saveDir = saveDir;
    options.driver.seed = seed;
    const int report = pipeEnds[1];
    options.driver.afterFrame = [report](long long frames) {
        if (::write(report, &frames, sizeof frames) != sizeof frames) std::_Exit(3);
    };
    std::_Exit(RunRoute(options));
}

/// Waits until the child has run `frames` frames; false when it ended first.
bool WaitForFrame(const Child& child, long long frames) {
    long long done = 0;
    while (done < frames)
        if (::read(child.frames, &done, sizeof done) != sizeof done) return false;
    return true;
}

/// Reaps the child; true when it ran to its end and passed.
bool Reap(Child& child) {
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    ::close(child.frames);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Opens the save as the game would at its next start and reads the watched
/// keys; a save that does not open cleanly is a fault in itself.
std::optional<SaveState> LoadSave(const fs::path& saveDir, const std::vector<std::string>& keys, std::string& fault) {
    std::vector<std::string> complaints;
    int listener = eng::Log::AddListener([&](eng::LogLevel level, std::string_view text) {
        if (level != eng::LogLevel::Info) complaints.emplace_back(text);
    });
    bool opened = eng::Settings::Open(saveDir);
    SaveState state;
    for (auto& key : keys) state[key] = StoredText(key);
    eng::Settings::Close();
    eng::Log::RemoveListener(listener);
    if (!opened || !complaints.empty()) {
        fault = opened ? "the save opened with complaints: " + complaints.front() : "the save did not open";
        return std::nullopt;
    }
    return state;
}

/// The end of a child's log, where a route says what went wrong.
void PrintTail(const fs::path& log) {
    constexpr size_t kTailLines = 15;
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (lines.size() > kTailLines) lines.erase(lines.begin());
    }
    for (auto& line : lines) std::printf("  %s\n", line.c_str());
}

struct FullRun {
    long long frames = 0;
    double secondsPerFrame = 0;
};

/// Runs the child to its end: how many frames the route takes and how long each lasts.
std::optional<FullRun> ReferenceRun(const fs::path& routeFile, const fs::path& saveDir, unsigned seed) {
    auto start = Clock::now();
    Child child = StartChild(routeFile, saveDir, seed);
    if (child.pid < 0) return std::nullopt;
    FullRun run;
    while (WaitForFrame(child, run.frames + 1)) ++run.frames;
    if (!Reap(child) || run.frames == 0) return std::nullopt;
    run.secondsPerFrame = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(run.frames);
    return run;
}

}  // namespace

int RunKills(const KillsOptions& options) {
    fs::path routeFile;
    int exitCode = 0;
    auto lines = LoadRoute(options.route, routeFile, exitCode);
    if (!lines) return exitCode;
    RouteStates route = StatesOf(*lines);
    if (route.keys.empty()) {
        std::printf("FAILED kills: the route '%s' lists no stored state\n", options.route.c_str());
        return 1;
    }

    const fs::path work = fs::temp_directory_path() / fmt::format("korvath-kills-{}", ::getpid());
    fs::remove_all(work);
    fs::create_directories(work);
    const fs::path saveDir = work / "save";
    auto fullRun = ReferenceRun(routeFile, saveDir, options.seed);
    if (!fullRun) {
        std::printf("FAILED kills: the route does not pass uninterrupted; its last lines:\n");
        PrintTail(fs::path(saveDir.string() + ".log"));
        return 1;
    }

    // Each kill comes in a random frame of the route, a random part of a frame's length after it began.
    std::mt19937 rng(options.seed);
    std::uniform_int_distribution<long long> frame(0, fullRun->frames);
    std::uniform_real_distribution<double> within(0, fullRun->secondsPerFrame);
    std::map<size_t, int> landed;  // state index -> kills that left the save in it
    int finished = 0;
    for (int kill = 1; kill <= options.count; ++kill) {
        fs::remove_all(saveDir);
        long long atFrame = frame(rng);
        double after = within(rng);
        Child child = StartChild(routeFile, saveDir, options.seed);
        if (child.pid < 0) {
            std::printf("FAILED kills: no child process could be started\n");
            return 1;
        }
        if (WaitForFrame(child, atFrame)) {
            std::this_thread::sleep_for(std::chrono::duration<double>(after));
            ::kill(child.pid, SIGKILL);
        }
        if (Reap(child)) ++finished;  // it ended before the kill came
        std::string fault;
        auto state = LoadSave(saveDir, route.keys, fault);
        size_t match = route.states.size();
        for (size_t i = 0; state && i < route.states.size() && match == route.states.size(); ++i)
            if (route.states[i] == *state) match = i;
        if (state && match == route.states.size())
            fault = "the save holds a state that no step leaves:" + Describe(*state);
        if (!fault.empty()) {
            std::printf("FAILED kills: kill %d in frame %lld of %lld: %s\n(the save is kept in %s)\n", kill, atFrame,
                        fullRun->frames, fault.c_str(), saveDir.c_str());
            return 1;
        }
        ++landed[match];
    }
    fs::remove_all(work);
    std::string spread;
    for (auto& [state, count] : landed) spread += fmt::format(" {}:{}", state, count);
    std::printf(
        "ok kills: %d kills over a route of %lld frames, every save loaded and agreed; %d ended first; "
        "kills per state (of %zu):%s\n",
        options.count, fullRun->frames, finished, route.states.size(), spread.c_str());
    return 0;
}

}  // namespace playtest
