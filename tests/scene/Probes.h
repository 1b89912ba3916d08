#pragma once
// Small components that record what the world does to them.
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"
#include "engine/scene/Prefab.h"

#include <string>
#include <vector>

namespace probes {

/// Every step of every probe, in order, as "name:step".
std::vector<std::string>& Journal();

class Recorder : public eng::Component {
public:
    std::string label = "r";
    int hits = 0;
    float lastValue = 0;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void Hit() { ++hits; }
    void HitWith(float v) {
        ++hits;
        lastValue = v;
    }
    virtual void Tick() { Note("tick"); }
    void Note(const std::string& step) { Journal().push_back(label + ":" + step); }

protected:
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
};

/// Overrides Tick, to show that actions dispatch to the override.
class LoudRecorder : public Recorder {
public:
    void Tick() override { Note("loud tick"); }
};

/// Created early and started early, whatever the scene order.
class EarlyBird : public Recorder {};
class LateBird : public Recorder {};

KV_ENUM(Mood, calm, alert, angry)

struct Payload {
    float amount = 0;
    std::string code;
};

class Holder : public eng::Component {
public:
    float speed = 1;
    int count = 0;
    bool flag = false;
    std::string text;
    eng::Vec3 offset{0};
    Mood mood = Mood::calm;
    eng::Ref<eng::Object> target;
    eng::Ref<Recorder> recorder;
    std::vector<eng::Ref<eng::Object>> points;
    std::vector<Payload> payloads;
    eng::Prefab spawn;
    eng::Color tint{1, 1, 1, 1};
    eng::Rect area;
    eng::Curve fade;

    static inline eng::ClassWide<int> instances{0};
};

}  // namespace probes
