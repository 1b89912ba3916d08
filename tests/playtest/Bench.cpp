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
#include <fstream>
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
