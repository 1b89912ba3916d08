// The physics costs the game's frame budget depends on: animated characters
// with bone colliders and a ray each, and awake ragdolls.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RagdollBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

using namespace eng;

namespace {

constexpr float kStep = 0.02f;

// The box is 1 high and centred at -0.5, which puts its top at height 0.
void Ground() {
    Object* floor = World::Get().CreateObject("Floor");
    floor->layer = Layers::kLevel;
    floor->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {200, 1, 200};
}

// One row of a skeleton table. A row's parent has to come earlier in the table, because Character
// looks it up among the bones made so far. The offset is measured from that parent.
struct BoneLayout {
    const char* name;
    int parent;  // index into the layout, -1 for the pelvis
    Vec3 offset;
    float radius, length;
};

// 20 bones: the member rig's hips, spine, neck, head, arms with hands and legs with feet.
const BoneLayout kRig[] = {
    {"Hips", -1, {0, 1, 0}, 0.15f, 0.2f},
    {"Spine", 0, {0, 0.15f, 0}, 0.14f, 0.2f},
    {"Spine1", 1, {0, 0.15f, 0}, 0.14f, 0.2f},
    {"Spine2", 2, {0, 0.15f, 0}, 0.15f, 0.2f},
    {"Neck", 3, {0, 0.2f, 0}, 0.05f, 0.1f},
    {"Head", 4, {0, 0.1f, 0}, 0.11f, 0.22f},
    {"LeftShoulder", 3, {-0.1f, 0.15f, 0}, 0.05f, 0.12f},
    {"LeftArm", 6, {-0.1f, 0, 0}, 0.05f, 0.28f},
    {"LeftForeArm", 7, {0, -0.28f, 0}, 0.04f, 0.25f},
    {"LeftHand", 8, {0, -0.25f, 0}, 0.04f, 0.1f},
    {"RightShoulder", 3, {0.1f, 0.15f, 0}, 0.05f, 0.12f},
    {"RightArm", 10, {0.1f, 0, 0}, 0.05f, 0.28f},
    {"RightForeArm", 11, {0, -0.28f, 0}, 0.04f, 0.25f},
    {"RightHand", 12, {0, -0.25f, 0}, 0.04f, 0.1f},
    {"LeftUpLeg", 0, {-0.1f, -0.05f, 0}, 0.07f, 0.42f},
    {"LeftLeg", 14, {0, -0.42f, 0}, 0.05f, 0.4f},
    {"LeftFoot", 15, {0, -0.4f, 0}, 0.04f, 0.15f},
    {"RightUpLeg", 0, {0.1f, -0.05f, 0}, 0.07f, 0.42f},
    {"RightLeg", 17, {0, -0.42f, 0}, 0.05f, 0.4f},
    {"RightFoot", 18, {0, -0.4f, 0}, 0.04f, 0.15f},
};

/// A character root with the rig's bones as kinematic trigger colliders.
std::vector<Object*> Character(Vec3 at, int index, const BoneLayout* layout, size_t count) {
    // The index goes into the name, and BM_AwakeRagdolls finds the character by it, so indices
    // must not repeat within a world.
    Object* root = World::Get().CreateObject("Character" + std::to_string(index));
    root->SetPosition(at);
    root->layer = Layers::kEnemyRoot;
    std::vector<Object*> bones;
    std::vector<RagdollBonePlan> plans;
    for (size_t i = 0; i < count; ++i) {
        const BoneLayout& b = layout[i];
        Object* parent = b.parent < 0 ? root : bones[size_t(b.parent)];
        Object* bone = World::Get().CreateObject(b.name, parent);
        bone->SetLocalPosition(b.offset);
        bones.push_back(bone);
        RagdollBonePlan plan;
        plan.bone = bone;
        // The pelvis has no parent in the plan, although its object hangs under the character's
        // root.
        plan.parent = b.parent < 0 ? nullptr : bones[size_t(b.parent)];
        plan.radius = b.radius;
        // The height takes in a radius at both ends: the hips are 0.2 + 2 * 0.15 = 0.5 tall.
        plan.height = b.length + 2 * b.radius;
        // The sign of the offset tells which way the limb runs from its joint. LeftLeg, at -0.42
        // below its parent, gets a centre of -0.2, half its length downwards. An offset of 0
        // counts as upwards, so LeftArm is centred at +0.14.
        plan.center = {0, b.offset.y < 0 ? -b.length / 2 : b.length / 2, 0};
        plans.push_back(plan);
    }
    // Needs the complete list, since plans refer to one another through their parent bones.
    BuildRagdoll(plans, Layers::kEnemy);
    root->AddComponent<Ragdoll>()->ragdollLayer = Layers::kDeadEnemy;
    return bones;
}

void BM_AnimatedCharactersWithARayEach(benchmark::State& state) {
    World::Get().Reset();
    Ground();
    int characters = int(state.range(0));
    std::vector<std::vector<Object*>> rigs;
    // Rows of eight, 3 apart: character 10 stands at x = 6, z = 3.
    for (int i = 0; i < characters; ++i)
        rigs.push_back(Character({float(i % 8) * 3, 0, float(i / 8) * 3}, i, kRig, std::size(kRig)));
    // One step outside the timing, so work that falls to the first step after setup is not
    // counted.
    Physics::Step(kStep);
    float t = 0;
    for (auto _ : state) {
        // Moves with the physics step, so the sequence of poses is the same in each run.
        t += kStep;
        // The animation poses every bone, then each character casts its ray and the step runs.
        for (auto& rig : rigs)
            for (size_t b = 1; b < rig.size(); ++b)
                rig[b]->SetLocalEulerAngles({std::sin(t + float(b)) * 20, std::cos(t * 1.3f + float(b)) * 15, 0});
        // Hits are added up and handed to DoNotOptimize below, so the compiler cannot drop the
        // rays as unused.
        int hits = 0;
        for (auto& rig : rigs) {
            // Entry 5 of kRig is the head. Reordering that table would move the ray's start to
            // another bone.
            Vec3 eye = rig[5]->position();
            hits += Physics::Raycast(eye, {1, -0.2f, 0.5f}, 30,
                                     Layers::Mask(Layers::kLevel) | Layers::Mask(Layers::kEnemy));
        }
        benchmark::DoNotOptimize(hits);
        Physics::Step(kStep);
    }
    // Makes the report show characters handled per second, which can be compared between the crowd
    // sizes.
    state.SetItemsProcessed(state.iterations() * characters);
    World::Get().Reset();
}
BENCHMARK(BM_AnimatedCharactersWithARayEach)->Arg(12)->Arg(24)->Arg(48)->Unit(benchmark::kMicrosecond);

// 11 bodies: pelvis, spine, head, upper arms, forearms, thighs and shins.
const BoneLayout kRagdollRig[] = {
    {"Hips", -1, {0, 1, 0}, 0.15f, 0.2f},
    {"Spine", 0, {0, 0.2f, 0}, 0.15f, 0.35f},
    {"Head", 1, {0, 0.5f, 0}, 0.11f, 0.1f},
    {"LeftArm", 1, {-0.2f, 0.4f, 0}, 0.05f, 0.28f},
    {"LeftForeArm", 3, {0, -0.3f, 0}, 0.04f, 0.25f},
    {"RightArm", 1, {0.2f, 0.4f, 0}, 0.05f, 0.28f},
    {"RightForeArm", 5, {0, -0.3f, 0}, 0.04f, 0.25f},
    {"LeftUpLeg", 0, {-0.1f, -0.05f, 0}, 0.07f, 0.4f},
    {"LeftLeg", 7, {0, -0.45f, 0}, 0.05f, 0.4f},
    {"RightUpLeg", 0, {0.1f, -0.05f, 0}, 0.07f, 0.4f},
    {"RightLeg", 9, {0, -0.45f, 0}, 0.05f, 0.4f},
};

void BM_AwakeRagdolls(benchmark::State& state) {
    World::Get().Reset();
    Ground();
    std::vector<Object*> roots;
    for (int i = 0; i < 20; ++i) {
        // The returned bones are not needed here. The Ragdoll component sits on the root, which is
        // fetched by name just after. Characters start 1 above the ground in rows of five, so they
        // fall once released.
        Character({float(i % 5) * 3, 1, float(i / 5) * 3}, i, kRagdollRig, std::size(kRagdollRig));
        roots.push_back(World::Get().Find("Character" + std::to_string(i)));
        roots.back()->GetComponent<Ragdoll>()->SetRagdoll(true);
    }
    // Counts on across iterations. With a step of 0.02, the push comes after each 1.2 simulated
    // seconds.
    int steps = 0;
    for (auto _ : state) {
        // Dropped again now and then, so that every ragdoll stays awake.
        if (++steps % 60 == 0) {
            // The push is setup, not simulation, so the clock stops for it. Each body gets the
            // same upward change of velocity, so a ragdoll is thrown up as a whole rather than
            // pulled apart.
            state.PauseTiming();
            for (Object* root : roots)
                for (Rigidbody* body : root->GetComponent<Ragdoll>()->Bodies())
                    body->AddForce({0, 6, 0}, ForceMode::VelocityChange);
            state.ResumeTiming();
        }
        Physics::Step(kStep);
    }
    World::Get().Reset();
}
BENCHMARK(BM_AwakeRagdolls)->Unit(benchmark::kMicrosecond);

}  // namespace
