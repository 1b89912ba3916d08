// The scenery scene at 1280x720, drawn from the hall with its wet floor
// filling the lower half of the view: with the reflection feed at shader
// level 600 and with the plain floor at 400, so the difference is the cost
// of the reflections; and from the grass field. Each iteration draws and
// finishes one world frame. Run from the project root (it reads resources/).
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Shader.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace eng;

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kFrameSeconds = 1.0f / 60;

enum View { kHallReflecting, kHallPlain, kField };

void BM_Scenery(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!Platform::Init() || !Platform::CreateWindow(kWidth, kHeight, false, "bench") || !Graphics::Init()) {
        state.SkipWithError("no GL ES 3.0 window");
        return;
    }
    Resources::SetRoot(std::filesystem::current_path() / "resources");
    World& world = World::Get();
    world.Reset();
    SceneFiles::Install(world);
    Screen::Refresh();
    if (!world.LoadSceneNow("Scenery")) {
        state.SkipWithError("no Scenery scene: run from the project root");
        return;
    }
    auto view = View(state.range(0));
    int lod = view == kHallPlain ? 400 : 600;
    Shader::SetGlobalMaximumLOD(lod);
    Object* camera = world.Find("PlayerCamera");
    camera->SendMessage("TurnSSR", Value(lod >= 600), true);
    if (view == kField) {
        camera->SetPosition({20, 2.4f, -1});
        camera->SetEulerAngles({14, 0, 0});
    }
    for (int i = 0; i < 5; ++i) world.Frame(kFrameSeconds);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        world.Frame(kFrameSeconds);
        benchmark::DoNotOptimize(Graphics::ReadScreenPixel(0, 0));  // waits for the frame to finish
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    world.Reset();
    Shader::SetGlobalMaximumLOD(600);
    Graphics::Shutdown();
    Platform::Shutdown();
}

}  // namespace

BENCHMARK(BM_Scenery)
    ->ArgName("view")
    ->Arg(kHallReflecting)
    ->Arg(kHallPlain)
    ->Arg(kField)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();
