#pragma once
// The loop that runs the game: starts the platform, the save, the input axes
// and every registered service, loads the first scene, runs frames until the
// game quits, and shuts down with the save written.
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

struct LaunchSettings {
    bool headless = false;           // the simulation alone: no window, no GL
    bool silent = false;             // no sound device
    int width = 1280, height = 720;  // window (or, headless, the reported screen)
    bool borderlessFullscreen = true;
    std::filesystem::path resources = "resources";
    std::optional<std::filesystem::path> saveDir;  // empty: keep the save in memory only
    std::string firstScene;                        // empty: build index 0
};

namespace GameLoop {

/// False (after a message naming what is missing) when the game can't start.
bool Start(const LaunchSettings& settings);
/// Runs frames on real time, capped at the target frame rate, until quit.
void Run();
/// One frame of the given real length (the test driver's fixed step).
void Step(float realSeconds);
/// Writes the save and stops every service.
void Stop();

}  // namespace GameLoop
}  // namespace eng
