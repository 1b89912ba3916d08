#pragma once
// What every playtest command shares: the game started without a person, at a
// fixed frame time, with a seeded random source and a temporary save folder.
// Any error logged during a run fails it, unless the run expected it.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace playtest {

struct DriverOptions {
    std::filesystem::path resources;
    unsigned seed = 1;
    int fps = 40;
    bool render = false;  // a real window and renderer; otherwise the simulation alone
    std::string firstScene;
    /// A save folder to play on and leave as it is; empty: a fresh one, removed at the end.
    std::filesystem::path saveDir;
    /// Called after every frame with the count of frames run so far.
    std::function<void(long long frames)> afterFrame;
};

class Driver {
public:
    explicit Driver(const DriverOptions& options);
    ~Driver();
    bool started() const { return started_; }

    /// Runs frames at the fixed frame time.
    void Frames(int count);
    void Seconds(float seconds);
    float frameTime() const { return 1.0f / static_cast<float>(options_.fps); }
    long long frames() const { return frames_; }

    /// Ends the game as quitting does (the save written and closed) and starts
    /// it anew on the same save, from the first scene of the build list.
    bool Restart();
    /// How many times the game was started: devices plugged in by a step are
    /// gone after a restart and must be plugged in again.
    int launches() const { return launches_; }

    /// Errors logged so far, and the ones the run said it expects.
    const std::vector<std::string>& errors() const { return errors_; }
    void ExpectError(std::string fragment) { expected_.push_back(std::move(fragment)); }
    /// Logged errors that no expectation covers.
    std::vector<std::string> UnexpectedErrors() const;
    /// Expectations that no logged error met.
    std::vector<std::string> UnmetExpectations() const;

private:
    DriverOptions options_;
    std::filesystem::path saveDir_;
    bool ownsSave_ = true;
    std::vector<std::string> errors_;
    std::vector<std::string> expected_;
    int listener_ = 0;
    long long frames_ = 0;
    int launches_ = 0;
    bool started_ = false;
    bool Launch(const std::string& firstScene);
};

/// The project's resource folder (beside the build folder, or --resources).
std::filesystem::path DefaultResources();
/// A hash over the world's state: every object's path, activity and pose, and
/// every component's fields as text.
unsigned long long WorldHash();
/// Writes what the hash reads at this frame, a line for each object with its
/// hash, or with `fields` a line for each field with its text: two runs' traces
/// diffed show the first frame, object and field where they part.
void TraceWorld(long long frame, bool fields, std::ostream& out);

}  // namespace playtest
