#pragma once
// A small rig for the player's rules: Rig (the player) / Hips / Spine / Head,
// and Hips / Leg. Clips are built in code; positions along x make poses easy
// to read, yaw (an euler track) makes rotations.
#include "engine/animation/Animation.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// Records the animation events that reach its object.
class EventLog : public eng::Component {
public:
    std::vector<std::string> calls;
    bool disablePlayerOnHit = false;
    void Step(int foot) { calls.push_back("Step " + std::to_string(foot)); }
    void Hit(float amount);
    void Ping() { calls.emplace_back("Ping"); }
    void InjectHealthPack() { calls.emplace_back("InjectHealthPack"); }
};

class AnimationTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        rig = world().CreateObject("Rig");
        hips = world().CreateObject("Hips", rig);
        spine = world().CreateObject("Spine", hips);
        head = world().CreateObject("Head", spine);
        leg = world().CreateObject("Leg", hips);
        player = rig->AddComponent<eng::Animation>();
        log = rig->AddComponent<EventLog>();
    }

    using Keys = std::vector<std::pair<float, float>>;

    /// Local x of the object at `path` over time.
    static eng::ClipTrack Move(std::string path, const Keys& keys) {
        eng::ClipTrack track;
        track.path = std::move(path);
        track.target = eng::TrackTarget::Position;
        for (auto& [t, x] : keys) {
            track.times.push_back(t);
            track.values.emplace_back(x, 0, 0, 0);
        }
        return track;
    }
    /// Yaw in degrees of the object at `path` over time.
    static eng::ClipTrack Turn(std::string path, const Keys& keys) {
        eng::ClipTrack track = Move(std::move(path), {});
        track.target = eng::TrackTarget::Euler;
        for (auto& [t, yaw] : keys) {
            track.times.push_back(t);
            track.values.emplace_back(0, yaw, 0, 0);
        }
        return track;
    }
    static eng::ClipPtr Clip(std::string name, float length, eng::WrapMode wrap, std::vector<eng::ClipTrack> tracks,
                             const std::vector<eng::ClipEvent>& events = {}) {
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = std::move(name);
        clip->length = length;
        clip->wrap = wrap;
        clip->tracks = std::move(tracks);
        for (auto& e : events) clip->AddEvent(e);
        return clip;
    }
    eng::AnimationState& Add(const eng::ClipPtr& clip, int layer = 0) {
        eng::AnimationState* state = player->AddClip(clip, clip->name);
        state->layer = layer;
        return *state;
    }
    /// One frame of `seconds` game time.
    void Step(float seconds = kStep) { world().Frame(seconds); }
    void Steps(int count, float seconds = kStep) { Frames(count, seconds); }

    static constexpr float kStep = 0.1f;  // also the engine's longest frame
    eng::Object *rig, *hips, *spine, *head, *leg;
    eng::Animation* player;
    EventLog* log;
};

}  // namespace testing_support
