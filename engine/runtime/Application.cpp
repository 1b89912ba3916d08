/*
 * Keeps the quit flag, frame-rate cap, data path and development flag in one function-local
 * record, and passes questions about the machine on to Platform.
 */
#include "engine/runtime/Application.h"

#include "engine/platform/Platform.h"

#ifndef KORVATH_VERSION
// Applies only when the build defines no version; one that does must give something that converts
// to std::string, such as a quoted literal.
#define KORVATH_VERSION "0.0.0"
#endif

namespace eng::Application {
namespace {

struct State {
    bool quitting = false;
    int targetFrameRate = 40;
    std::string dataPath;
    bool development = false;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void Quit() { state().quitting = true; }
bool IsQuitting() { return state().quitting; }

int targetFrameRate() { return state().targetFrameRate; }
void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }

bool OpenAddress(const std::string& url) { return Platform::OpenAddress(url); }

int SystemMemoryMB() { return Platform::SystemMemoryMB(); }
std::string PlatformKind() { return std::string(Platform::PlatformKind()); }
std::string Version() { return KORVATH_VERSION; }
std::string DataPath() { return state().dataPath; }
void SetDataPath(std::string path) { state().dataPath = std::move(path); }
bool IsDevelopmentBuild() { return state().development; }
void SetDevelopmentBuild(bool development) { state().development = development; }

LocalTime Now() {
    Platform::DateTime t = Platform::LocalTime();
    // Filled by position, so the order must match LocalTime's fields; all six are ints, and a swap
    // would still compile.
    return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

}  // namespace eng::Application
