// `bench --loads N` and `bench --waves N`: how long the game takes to reach
// its main menu and to load each scene of the build list, and whether memory
// grows as scenes come and go or as the Yard's waves follow one another.
// A load is timed from the call to the end of the scene's first frame, so
// fades and films play no part in it.
#include "enemies/damage/MainDamageReciever.h"
#include "engine/scene/World.h"
#include "engine/video/Video.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "missions/arena/VantarsWaveController.h"
#include "tests/playtest/BenchFigures.h"
#include "tests/playtest/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace playtest {
namespace {

constexpr const char* kArenaScene = "Yard";
constexpr const char* kArenaObjective = "ARENAYARD";
/// Memory is first read once the first round of loads (or waves) has filled
/// the caches that are meant to stay.
constexpr int kSettlingWaves = 3;
/// Game seconds a wave may take before the run gives up on it.
constexpr float kWaveTimeout = 60;

double GrowthPercent(double from, double to) { return from > 0 ? 100.0 * (to - from) / from : 0; }

bool LoadTimed(Driver& driver, const std::string& scene, double& milliseconds) {
    eng::Video::TakeElapsedRealTime();
    Clock::time_point start = Clock::now();
    bool loaded = eng::World::Get().LoadSceneNow(scene);
    driver.Frames(1);
    // A film that starts with the scene plays inside its first frame.
    constexpr double kMillisecondsPerSecond = 1000;
    milliseconds = Milliseconds(Clock::now() - start) - eng::Video::TakeElapsedRealTime() * kMillisecondsPerSecond;
    return loaded;
}

int RunSceneLoads(const BenchOptions& options) {
    DriverOptions driverOptions = options.driver;
    driverOptions.firstScene.clear();  // the build list's first scene: the main menu
    Clock::time_point launchStart = Clock::now();
    Driver driver(driverOptions);
    if (!driver.started()) {
        std::printf("FAILED bench: the game did not start\n");
        return 1;
    }
    driver.Frames(1);
    double launchMs = Milliseconds(Clock::now() - launchStart);
    std::vector<std::string> scenes = eng::World::Get().buildList();
    std::map<std::string, double> slowest;
    double settledMb = 0;
    for (int i = 0; i < options.loads; ++i) {
        const std::string& scene = scenes[size_t(i) % scenes.size()];
        double ms = 0;
        if (!LoadTimed(driver, scene, ms)) {
            std::printf("FAILED bench: the scene %s did not load\n", scene.c_str());
            return 1;
        }
        slowest[scene] = std::max(slowest[scene], ms);
        if (i + 1 == int(scenes.size())) settledMb = ResidentMegabytes();
    }
    for (auto& e : driver.errors()) std::fprintf(stderr, "error: %s\n", e.c_str());
    double endMb = ResidentMegabytes();
    std::string json = fmt::format(R"({{"launch_to_menu_ms":{:.1f})", launchMs);
    for (const std::string& scene : scenes)
        if (slowest.count(scene)) json += fmt::format(R"(, "load_{}_ms":{:.1f})", scene, slowest[scene]);
    json +=
        fmt::format(R"(, "loads":{}, "rss_after_first_round_mb":{:.1f}, "rss_end_mb":{:.1f}, "growth_percent":{:.1f})",
                    options.loads, settledMb, endMb, GrowthPercent(settledMb, endMb));
    json += fmt::format(R"(, "peak_rss_mb":{:.1f}}})", PeakResidentMegabytes());
    std::printf("%s\n", json.c_str());
    return 0;
}

/// Ends every living enemy, so each wave is over as soon as it stands.
void KillEnemies() {
    for (auto* enemy : eng::World::Get().FindObjectsOfType<game::MainDamageReciever>())
        if (!enemy->dead) enemy->Kill();
}

int RunArenaWaves(const BenchOptions& options) {
    game::VantarsShelterMenu::currentObjectiveName = kArenaObjective;
    DriverOptions driverOptions = options.driver;
    driverOptions.firstScene = kArenaScene;
    Driver driver(driverOptions);
    auto* waves = driver.started() ? eng::World::Get().FindObjectOfType<game::VantarsWaveController>() : nullptr;
    if (!waves) {
        std::printf("FAILED bench: the arena did not start\n");
        return 1;
    }
    eng::Ref<game::VantarsWaveController> controller = waves;
    double settledMb = 0;
    int lastWave = 0;
    float sinceWave = 0;
    while (controller && controller->overallWave < options.waves) {
        KeepEveryoneAlive(false);
        KillEnemies();
        driver.Frames(1);
        sinceWave += driver.frameTime();
        if (controller->overallWave != lastWave) {
            lastWave = controller->overallWave;
            sinceWave = 0;
            if (lastWave == kSettlingWaves) settledMb = ResidentMegabytes();
        }
        if (sinceWave > kWaveTimeout) {
            std::printf("FAILED bench: wave %d did not end within %.0f s\n", lastWave + 1, kWaveTimeout);
            return 1;
        }
    }
    for (auto& e : driver.errors()) std::fprintf(stderr, "error: %s\n", e.c_str());
    double endMb = ResidentMegabytes();
    std::printf("%s\n", fmt::format(R"({{"waves":{}, "rss_after_wave_{}_mb":{:.1f}, "rss_end_mb":{:.1f}, )"
                                    R"("growth_percent":{:.1f}, "peak_rss_mb":{:.1f}}})",
                                    lastWave, kSettlingWaves, settledMb, endMb, GrowthPercent(settledMb, endMb),
                                    PeakResidentMegabytes())
                            .c_str());
    return 0;
}

}  // namespace

int RunLoadBench(const BenchOptions& options) {
    return options.waves > 0 ? RunArenaWaves(options) : RunSceneLoads(options);
}

}  // namespace playtest
