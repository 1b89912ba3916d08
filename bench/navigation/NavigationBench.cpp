// Navigation costs: baking a large level, moving a crowd, carving a box.
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

using namespace eng;

namespace {

// Appends a box as loose triangles, three points each with no sharing, so a box adds 36 points.
// The helper p turns signs into corners: p(-1, 1, -1) is the left, top, near one.
void AddBox(std::vector<Vec3>& soup, Vec3 centre, Vec3 size) {
    const Vec3 h = size * 0.5f;
    auto p = [&](float x, float y, float z) { return centre + Vec3(x * h.x, y * h.y, z * h.z); };
    // Splits the face along a to c, so the corners have to be given in order around it. The six
    // calls below wind them so that (b - a) cross (c - a) points outwards.
    auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { soup.insert(soup.end(), {a, b, c, a, c, d}); };
    quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1));
    quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1));
    quad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1));
    quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));
    quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1));
    quad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1));
}

/// A 100 x 100 m yard with a grid of 49 crates and walls to walk around.
std::vector<Vec3> Yard() {
    std::vector<Vec3> soup;
    // The slab is 1 thick and centred at -0.5, so the ground is at height 0. The crates, 2 high
    // and centred at 1, stand on it.
    AddBox(soup, Vec3(0, -0.5f, 0), Vec3(100, 1, 100));
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z)
            AddBox(soup, Vec3(static_cast<float>(x) * 13, 1, static_cast<float>(z) * 13), Vec3(3, 2, 3));
    AddBox(soup, Vec3(-20, 1.5f, 30), Vec3(40, 3, 0.5f));
    AddBox(soup, Vec3(25, 1.5f, -30), Vec3(30, 3, 0.5f));
    return soup;
}

void BakeYard(benchmark::State& state) {
    World::Get().Reset();
    const auto yard = Yard();
    // The triangles are made once outside the loop, so the bake alone is timed.
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Bake(yard));
}
BENCHMARK(BakeYard)->Unit(benchmark::kMillisecond);

/// One frame of a crowd crossing the yard; agents turn back when they arrive.
void CrowdFrame(benchmark::State& state) {
    World& world = World::Get();
    world.Reset();
    // The mesh is baked before the first agent is created or given a destination.
    NavMesh::Bake(Yard());
    std::vector<NavMeshAgent*> agents;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Object* o = world.CreateObject("agent");
        o->SetPosition(Vec3(-40, 0, -40 + static_cast<float>(i) * 2.5f));
        agents.push_back(o->AddComponent<NavMeshAgent>());
    }
    // Agents start in order along z but their targets run the other way: agent 0 goes from z = -40
    // to 40 and agent 10 from -15 to 15. Their routes therefore cross in the middle.
    auto target = [](int i, bool east) { return Vec3(east ? 40 : -40, 0, 40 - static_cast<float>(i) * 2.5f); };
    std::vector<bool> east(agents.size(), true);
    for (size_t i = 0; i < agents.size(); ++i) agents[i]->SetDestination(target(static_cast<int>(i), true));
    for (auto _ : state) {
        world.Frame(1.0f / 60);
        // Choosing new destinations is kept out of the timing. An agent without a path has its
        // side flipped and is sent back across, so the crowd keeps moving however many iterations
        // run.
        state.PauseTiming();
        for (size_t i = 0; i < agents.size(); ++i) {
            if (agents[i]->hasPath()) continue;
            east[i] = !east[i];
            agents[i]->SetDestination(target(static_cast<int>(i), east[i]));
        }
        state.ResumeTiming();
    }
    world.Reset();
}
BENCHMARK(CrowdFrame)->Arg(24)->Arg(30)->Unit(benchmark::kMicrosecond);

/// Cutting a box into the mesh and lifting it again.
void CarveBox(benchmark::State& state) {
    World& world = World::Get();
    world.Reset();
    NavMesh::Bake(Yard());
    Object* o = world.CreateObject("crate");
    // Between the yard's crates at 0 and 13: this one spans 5 to 7 on both axes, so its hole lies
    // in open ground.
    o->SetPosition(Vec3(6, 1, 6));
    auto* crate = o->AddComponent<NavMeshObstacle>();
    crate->size = Vec3(2, 2, 2);
    crate->carving = true;
    // Starts disabled, so that the first iteration cuts a hole just as later ones do.
    crate->SetEnabled(false);
    for (auto _ : state) {
        crate->SetEnabled(true);
        world.Frame(1.0f / 60);    // cuts the hole
        crate->SetEnabled(false);  // lifts it
    }
    world.Reset();
}
BENCHMARK(CarveBox)->Unit(benchmark::kMicrosecond);

}  // namespace
