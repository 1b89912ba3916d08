#include "engine/runtime/GameLoop.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/AxisConfig.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/video/Video.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace eng::GameLoop {
namespace {

using Clock = std::chrono::steady_clock;

struct State {
    bool started = false;
    Clock::time_point lastFrame;
};

State& state() {
    static State s;
    return s;
}

// glibc hands freed memory back to the system and maps large blocks anew
// each frame; without these a 19 ms frame takes 37 to 78 ms.
void TuneAllocator() {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

void ConfigureInput() {
    auto text = Resources::LoadText("Settings/InputAxes");
    if (!text) {
        Log::Error("resources/Settings/InputAxes.yaml is missing: no named input axes");
        return;
    }
    Input::ConfigureAxes(ReadAxisConfig(*text, "resources/Settings/InputAxes.yaml"));
}

void ReadBuildList(World& world) {
    auto text = Resources::LoadText("Scenes/BuildList");
    if (!text) {
        Log::Error("resources/Scenes/BuildList.txt is missing: scenes can't be loaded by number");
        return;
    }
    std::vector<std::string> scenes;
    for (auto& line : text::Split(*text, '\n'))
        if (!line.empty()) scenes.push_back(line);
    world.SetBuildList(std::move(scenes));
}

// The world outlives a Stop, and its hooks with it: a game started again in
// the same process (the test driver's restart) must not pump input twice a frame.
void InstallHooks(World& world) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    world.AddHook(Phase::Input, [] {
        if (Platform::IsHeadless() == false) Platform::PumpEvents();
        Input::BeginFrame(Time::unscaledDelta);
    });
    world.AddHook(Phase::FrameEnd, [] { Settings::OnFrameEnd(Time::unscaledDelta); });
    // A purchase is never half saved: the store is written before a scene goes.
    world.OnSceneUnload([] { Settings::Flush(); });
    world.OnSceneLoaded([] {
        Screen::Refresh();
        // What only the scene before used goes with it; the new scene holds
        // what it shares with the old one, so that stays loaded.
        Resources::UnloadUnused();
        // The allocator keeps freed memory for the frames (see TuneAllocator);
        // a scene change is the moment to hand what the old scene left back.
        malloc_trim(0);
    });
}

bool OpenSave(const LaunchSettings& settings) {
    if (!settings.saveDir) {
        Settings::OpenInMemory();
        return true;
    }
    Application::SetDataPath(settings.saveDir->string());
    return Settings::Open(*settings.saveDir);
}

}  // namespace

bool Start(const LaunchSettings& settings) {
    TuneAllocator();
    if (!Platform::Init({.headless = settings.headless})) {
        Log::Error("The platform layer (SDL2) can't start; see the line above");
        return false;
    }
    if (settings.headless) {
        Screen::SetHeadlessSize(settings.width, settings.height);
    } else if (!Platform::CreateWindow(settings.width, settings.height, settings.borderlessFullscreen, "Korvath 2")) {
        Log::Error("The game needs OpenGL ES 3.0 (Mesa's libgl1-mesa-dri or a GPU driver) and a display");
        Platform::Shutdown();
        return false;
    }
    Resources::SetRoot(settings.resources);
    OpenSave(settings);
    World& world = World::Get();
    SceneFiles::Install(world);
    ReadBuildList(world);
    ConfigureInput();
    InstallHooks(world);
    Services::StartAll({.headless = settings.headless, .silent = settings.silent});
    state().started = true;
    if (!settings.firstScene.empty()) {
        world.LoadSceneNow(settings.firstScene);
    } else if (!world.buildList().empty()) {
        world.LoadSceneNow(world.buildList().front());
    }
    state().lastFrame = Clock::now();
    return true;
}

void Step(float realSeconds) { World::Get().Frame(realSeconds); }

void Run() {
    while (!Application::IsQuitting() && !Platform::QuitRequested()) {
        Clock::time_point now = Clock::now();
        // A full-screen video blocked inside the last frame; its time is no frame time.
        double real = std::chrono::duration<double>(now - state().lastFrame).count() - Video::TakeElapsedRealTime();
        state().lastFrame = now;
        Step(static_cast<float>(std::max(real, 0.0)));
        int cap = Application::targetFrameRate();
        if (cap > 0) {
            auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / cap));
            std::this_thread::sleep_until(frameEnd);
        }
    }
}

void Stop() {
    if (!state().started) return;
    Settings::Flush();
    Services::StopAll();
    World::Get().Reset();
    Settings::Close();
    Platform::Shutdown();
    state().started = false;
}

}  // namespace eng::GameLoop
