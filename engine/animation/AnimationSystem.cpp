/*
 * Runs the animation phase: Register collects references to the players, and EvaluateAll passes
 * the frame's delta to those active and enabled.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <vector>

namespace eng::AnimationSystem {

namespace {

struct Players {
    std::vector<Ref<Animation>> list;
    bool hooked = false;
};

Players& players() {
    static Players p;
    return p;
}

void EvaluateAll() {
    auto& list = players().list;
    const float delta = Time::delta;
    // By index: an event handler may make new players, which then run this frame too.
    for (size_t i = 0; i < list.size(); ++i) {
        Animation* player = list[i].Get();
        if (!player || !player->IsActiveAndEnabled()) continue;
        World::Get().Invoke(player, "animation", [player, delta] { player->Evaluate(delta); });
    }
    // Dead players are dropped only after the loop, as erasing within it would shift entries still
    // to come.
    std::erase_if(list, [](const Ref<Animation>& player) { return !player; });
}

}  // namespace

void Register(Animation& player) {
    Players& p = players();
    // Hooked once, with the first player; a world reset empties the list but keeps the hook.
    if (!p.hooked) {
        p.hooked = true;
        World::Get().AddHook(Phase::Animation, EvaluateAll);
        World::Get().OnReset([] { players().list.clear(); });
    }
    p.list.emplace_back(&player);
}

}  // namespace eng::AnimationSystem
