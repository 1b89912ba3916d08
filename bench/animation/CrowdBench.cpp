// A fight's worth of animation: 24 characters of 20 bones, each mixing five
// states over three layers, with mixing bones and an additive lean. One
// benchmark iteration is one game frame; the animation phase is all it runs.
#include "engine/animation/Animation.h"
#include "engine/core/Maths.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

constexpr int kCharacters = 24;
constexpr int kKeysPerSecond = 30;
constexpr float kFrame = 1.0f / 60;

/// 20 bones: a spine of five with a head, two arms of four, two legs of three.
struct Rig {
    // The two lists run in parallel: paths[i] is a bone's full path from the character root and
    // parents[i] the path of its parent, empty for the hips. A parent is listed before its
    // children, which BuildCrowd relies on.
    std::vector<std::string> paths;
    std::vector<std::string> parents;
};

Rig MakeRig() {
    Rig rig;
    // Returns the new bone's full path, so nested calls build a chain from the inside out: adding
    // Spine to Hips and then Spine1 to the result gives "Hips/Spine/Spine1". The return is a copy,
    // so it stays valid when the list grows.
    auto add = [&](const std::string& parent, const std::string& name) {
        rig.paths.push_back(parent.empty() ? name : parent + "/" + name);
        rig.parents.push_back(parent);
        return rig.paths.back();
    };
    std::string hips = add("", "Hips");
    std::string chest = add(add(add(hips, "Spine"), "Spine1"), "Spine2");
    add(add(chest, "Neck"), "Head");
    for (const char* side : {"Left", "Right"}) {
        std::string s(side);
        add(add(add(add(chest, s + "Shoulder"), s + "Arm"), s + "ForeArm"), s + "Hand");
        add(add(add(hips, s + "UpLeg"), s + "Leg"), s + "Foot");
    }
    add(hips, "Root");
    return rig;
}

ClipPtr MakeClip(const Rig& rig, const std::string& name, float length, float swing) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrap = WrapMode::Loop;
    // The extra key closes the clip at exactly its length: 2 seconds give 61 keys, from 0 to 2.0.
    // The length has to cover at least one key step, because the key times are divided by keys -
    // 1.
    int keys = static_cast<int>(length * kKeysPerSecond) + 1;
    for (size_t b = 0; b < rig.paths.size(); ++b) {
        ClipTrack track;
        track.path = rig.paths[b];
        track.target = TrackTarget::Rotation;
        track.components = 4;
        for (int k = 0; k < keys; ++k) {
            float t = length * static_cast<float>(k) / static_cast<float>(keys - 1);
            // The sine makes about one full turn over the clip, so the last key nearly equals the
            // first and the loop has no visible jump. Adding the bone's index shifts the phase, so
            // neighbouring bones do not move in step.
            Quat q = math::Euler(swing * std::sin(t * 6.283f / length + static_cast<float>(b)), swing * 0.5f, 0);
            track.times.push_back(t);
            track.values.emplace_back(q.x, q.y, q.z, q.w);
        }
        clip->tracks.push_back(std::move(track));
    }
    // The hips get a second track, for position, beside their rotation track. Its height stays
    // between 0.95 and 1.05.
    ClipTrack hips;
    hips.path = "Hips";
    hips.target = TrackTarget::Position;
    for (int k = 0; k < keys; ++k) {
        hips.times.push_back(length * static_cast<float>(k) / static_cast<float>(keys - 1));
        hips.values.emplace_back(0, 1 + 0.05f * std::sin(static_cast<float>(k)), 0, 0);
    }
    clip->tracks.push_back(std::move(hips));
    clip->AddEvent({length * 0.5f, "Step", {}, 1});
    return clip;
}

// Builds the clips once and hands the same five to each character, so the characters differ in
// their states, not in their key data. Resetting the world first keeps objects from an earlier run
// out of the measurement.
void BuildCrowd() {
    World& world = World::Get();
    world.Reset();
    Rig rig = MakeRig();
    ClipPtr stay = MakeClip(rig, "Stay", 2.0f, 10);
    ClipPtr walk = MakeClip(rig, "Walk", 1.0f, 30);
    ClipPtr run = MakeClip(rig, "Run", 0.7f, 45);
    ClipPtr aim = MakeClip(rig, "Aim", 1.5f, 20);
    ClipPtr lean = MakeClip(rig, "Lean", 1.2f, 15);
    // At the end of each pass the Stay state is moved to c / 24 of its clip, so character 12
    // starts halfway through and the crowd is not in one shared pose.
    for (int c = 0; c < kCharacters; ++c) {
        Object* root = world.CreateObject("Character" + std::to_string(c));
        for (size_t b = 0; b < rig.paths.size(); ++b) {
            // Find takes a path below the character's root. The parent already exists here because
            // MakeRig lists parents first.
            Object* parent = rig.parents[b].empty() ? root : root->Find(rig.parents[b]);
            std::string name = rig.paths[b].substr(rig.paths[b].find_last_of('/') + 1);
            world.CreateObject(name, parent);
        }
        auto* player = root->AddComponent<Animation>();
        player->AddClip(stay, "Stay");
        player->AddClip(walk, "Walk")->layer = 1;
        player->AddClip(run, "Run")->layer = 2;
        AnimationState* aiming = player->AddClip(aim, "Aim");
        aiming->layer = 10;
        // Spine2 is the bone that carries the neck and both shoulders, while the lean below is
        // tied to the two upper legs.
        aiming->AddMixingTransform(root->Find("Hips/Spine/Spine1/Spine2"));
        AnimationState* leaning = player->AddClip(lean, "Lean");
        leaning->blendMode = AnimationBlendMode::Additive;
        leaning->AddMixingTransform(root->Find("Hips/LeftUpLeg"));
        leaning->AddMixingTransform(root->Find("Hips/RightUpLeg"));
        player->Play("Stay");
        player->Blend("Walk", 1, 0);
        player->Blend("Run", 0.4f, 0);
        player->Blend("Aim", 0.5f, 0);
        player->Blend("Lean", 0.3f, 0);
        (*player)["Stay"].SetNormalizedTime(static_cast<float>(c) / kCharacters);
    }
}

void BM_CrowdFrame(benchmark::State& state) {
    BuildCrowd();
    World& world = World::Get();
    // The crowd is built before this loop, so its cost is not timed. The fixed step advances the
    // clips equally on fast and slow machines.
    for (auto _ : state) world.Frame(kFrame);
    state.counters["characters"] = kCharacters;
    world.Reset();
}
BENCHMARK(BM_CrowdFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
