// `strip CLIP [on PATH]`: every child of PATH (default /Cast) holds the clip
// still at its own share of the clip's length, so one picture shows the clip
// as a strip of frames (set-up for looking at animation).
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "tests/playtest/Inspect.h"
#include "tests/playtest/Route.h"

namespace playtest {
namespace {

void Strip(const RouteLine& line, RouteContext& context) {
    auto& w = line.words;
    if (w.size() < 2) return context.Fail(line, "strip CLIP [on PATH]");
    std::string parentPath = w.size() >= 4 && w[2] == "on" ? w[3] : "/Cast";
    eng::Object* parent = FindObject(parentPath);
    if (!parent) return context.Fail(line, "no object at '" + parentPath + "'");
    auto clip = eng::AnimationClip::Load(w[1]);
    if (!clip) return context.Fail(line, "no clip '" + w[1] + "'");
    int count = parent->childCount();
    for (int i = 0; i < count; ++i) {
        auto* player = parent->GetChild(i)->GetComponent<eng::Animation>();
        if (!player) continue;
        player->Stop();
        eng::AnimationState* state = player->AddClip(clip, "Strip");
        player->Play("Strip");
        state->speed = 0;
        state->SetNormalizedTime(count > 1 ? static_cast<float>(i) / static_cast<float>(count) : 0);
        player->Sample();
    }
    context.driver.Frames(1);
}

/// `hide PATH` / `show PATH`: deactivates or activates an object (set-up).
void ShowOrHide(const RouteLine& line, RouteContext& context) {
    if (line.words.size() < 2) return context.Fail(line, line.words[0] + " PATH");
    eng::Object* object = FindObject(line.words[1]);
    if (!object) return context.Fail(line, "no object at '" + line.words[1] + "'");
    object->SetActive(line.words[0] == "show");
    context.driver.Frames(1);
}

}  // namespace

KV_ROUTE_STEP(Strip, "strip", Strip);
KV_ROUTE_STEP(Hide, "hide", ShowOrHide);
KV_ROUTE_STEP(Show, "show", ShowOrHide);

}  // namespace playtest
