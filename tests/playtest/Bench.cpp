// `bench`: a steady fight on the Range (three members against N gunmen) and
// the wall time of each frame. Everyone is kept alive so the count holds:
// before every frame the members' damage factor is set to zero and each
// gunman's health out of reach, through their fields.
#include "characters/member/PlayerDamageReciever.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/graphics/Graphics.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "tests/playtest/BenchFigures.h"
#include "tests/playtest/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>
#include <numeric>

namespace playtest {
namespace {

constexpr float kUnreachableHealth = 1e9f;
constexpr float kNavSearchRadius = 2;  // metres from a planned spot to the walkable mesh
constexpr int kWarmUpFrames = 60;

// Where gunmen stand: the hall (x -8..8, z 3..13) and the yard (x -9..9, z 22..35).
struct Area {
    eng::Vec3 min, max;
};
constexpr Area kAreas[] = {{{-7, 0, 4}, {7, 0, 12}}, {{-8, 0, 23}, {8, 0, 34}}};

/// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in MiB.
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
    return 0;
}

struct ThreadCpu {
    double gameMs = 0;    // the game's own thread
    double othersMs = 0;  // every other thread: the rasteriser's, the swap's, the sound's
};

/// CPU time each thread of the process has used so far, from /proc/self/task.
ThreadCpu ThreadCpuNow() {
    ThreadCpu cpu;
    const double msPerTick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    const std::string self = std::to_string(getpid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // After the name in parentheses: state is field 3, utime 14, stime 15.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        double utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) utime = std::stod(field);
            if (i == 15) stime = std::stod(field);
        }
        double ms = (utime + stime) * msPerTick;
        (task.path().filename() == self ? cpu.gameMs : cpu.othersMs) += ms;
    }
    return cpu;
}

/// The i-th of n spots spread over the areas on a grid, taken to the walkable mesh.
eng::Vec3 EnemySpot(int i, int n) {
    const Area& area = kAreas[i % std::size(kAreas)];
    int inArea = (n + 1) / 2;
    int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(inArea)))));
    int k = i / static_cast<int>(std::size(kAreas));
    float u = (static_cast<float>(k % columns) + 0.5f) / static_cast<float>(columns);
    // NOLINTNEXTLINE(bugprone-integer-division): laid out in whole rows
    float v = (static_cast<float>(k / columns) + 0.5f) / static_cast<float>(columns);
    eng::Vec3 spot = glm::mix(area.min, area.max, eng::Vec3(u, 0, v));
    eng::NavMeshHit hit;
    if (eng::NavMesh::SamplePosition(spot, kNavSearchRadius, hit)) return hit.position;
    return spot;
}

bool SpawnFight(int enemies) {
    eng::World& world = eng::World::Get();
    eng::Object* player = world.Find("Player");
    eng::Prefab bot = eng::Prefab::Load("Prefabs/Characters/BotPrefab");
    eng::Prefab gunman = eng::Prefab::Load("Prefabs/Enemies/Level0/RifleGuy");
    if (!player || !bot || !gunman) return false;
    for (float side : {-1.5f, 1.5f}) world.Instantiate(*bot, player->position() + eng::Vec3(side, 0, -1));
    for (int i = 0; i < enemies; ++i) {
        eng::Object* enemy = world.Instantiate(*gunman, EnemySpot(i, enemies));
        if (!enemy) return false;
        enemy->SendMessage("makeInstantAttack", eng::Value(true), true);
    }
    return true;
}

/// Living members and gunmen, so a run shows the fight stayed whole.
std::pair<int, int> CountAlive() {
    int members = 0, enemies = 0;
    for (auto& root : eng::World::Get().roots()) {
        auto* member = root->GetComponentInChildren<game::PlayerDamageReciever>(true);
        if (member && !member->dead) ++members;
        auto* enemy = root->GetComponentInChildren<game::MainDamageReciever>(true);
        if (enemy && !enemy->dead) ++enemies;
    }
    return {members, enemies};
}

}  // namespace

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

void KeepEveryoneAlive(bool enemiesToo) {
    for (auto& root : eng::World::Get().roots()) {
        if (auto* member = root->GetComponentInChildren<game::PlayerDamageReciever>(true)) member->damageMultiplyer = 0;
        if (!enemiesToo) continue;
        if (auto* enemy = root->GetComponentInChildren<game::MainDamageReciever>(true))
            enemy->health = kUnreachableHealth;
    }
}

int RunBench(const BenchOptions& options) {
    if (options.loads > 0 || options.waves > 0) return RunLoadBench(options);
    DriverOptions driverOptions = options.driver;
    driverOptions.firstScene = "Range";
    Clock::time_point loadStart = Clock::now();
    Driver driver(driverOptions);
    if (!driver.started() || !SpawnFight(options.enemies)) {
        std::printf("FAILED bench: the Range or its fighters did not load\n");
        return 1;
    }
    driver.Frames(1);
    KeepEveryoneAlive();
    double loadMs = Milliseconds(Clock::now() - loadStart);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        KeepEveryoneAlive();
        driver.Frames(1);
    }
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(options.frames));
    long long triangles = 0, draws = 0, handOvers = 0;
    constexpr int kParts = static_cast<int>(eng::Graphics::FramePart::Count);
    std::array<double, kParts> partMs{};
    eng::Graphics::SetFrameSplit(options.split);
    ThreadCpu cpuBefore = ThreadCpuNow();
    for (int i = 0; i < options.frames; ++i) {
        KeepEveryoneAlive();
        Clock::time_point start = Clock::now();
        driver.Frames(1);
        frameMs.push_back(Milliseconds(Clock::now() - start));
        const auto& stats = eng::Graphics::LastFrameStats();
        triangles += stats.triangles;
        draws += stats.drawCalls;
        handOvers += stats.handOvers;
        for (int p = 0; p < kParts; ++p) partMs[size_t(p)] += stats.partMs[p];
    }
    ThreadCpu cpuAfter = ThreadCpuNow();
    eng::Graphics::SetFrameSplit(false);
    for (auto& e : driver.errors()) std::fprintf(stderr, "error: %s\n", e.c_str());
    auto [members, enemies] = CountAlive();
    std::fprintf(stderr, "alive at the end: %d members, %d of %d gunmen\n", members, enemies, options.enemies);
    std::vector<double> sorted = frameMs;
    std::sort(sorted.begin(), sorted.end());
    double mean = std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / static_cast<double>(frameMs.size());
    double p99 = sorted[std::min(sorted.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(sorted.size())))];
    std::string json = fmt::format(
        R"({{"frame_ms_mean":{:.3f}, "frame_ms_p99":{:.3f}, "fps":{:.1f}, "load_ms":{:.1f}, "rss_mb":{:.1f}, "peak_rss_mb":{:.1f})",
        mean, p99, 1000.0 / mean, loadMs, ResidentMegabytes(), PeakResidentMegabytes());
    // Per frame: where the two sides of a software-drawn frame spend their time.
    json += fmt::format(R"(, "game_thread_cpu_ms":{:.2f}, "other_threads_cpu_ms":{:.2f})",
                        (cpuAfter.gameMs - cpuBefore.gameMs) / options.frames,
                        (cpuAfter.othersMs - cpuBefore.othersMs) / options.frames);
    if (options.driver.render)
        json += fmt::format(R"(, "triangles":{}, "draws":{}, "hand_overs":{:.1f})", triangles / options.frames,
                            draws / options.frames, double(handOvers) / options.frames);
    if (options.driver.render && options.split)
        for (int p = 0; p < kParts; ++p)
            json += fmt::format(R"(, "{}_ms":{:.3f})", eng::Graphics::FramePartName(eng::Graphics::FramePart(p)),
                                partMs[size_t(p)] / options.frames);
    std::printf("%s}\n", json.c_str());
    return 0;
}

}  // namespace playtest
