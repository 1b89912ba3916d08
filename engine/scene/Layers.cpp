/*
 * Maps layer names to numbers and back by linear search over one constant table, so a new layer
 * needs a row here as well as its constant. Names must match exactly, including case.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <utility>

namespace eng::Layers {
namespace {
constexpr std::array<std::pair<std::string_view, int>, 13> kNames{{
    {"Default", kDefault},
    {"IgnoreRaycast", kIgnoreRaycast},
    {"UI", kUI},
    {"Member", kMember},
    {"Level", kLevel},
    {"Items", kItems},
    {"Enemy", kEnemy},
    {"DeadEnemy", kDeadEnemy},
    {"EnemyRoot", kEnemyRoot},
    {"DeadMember", kDeadMember},
    {"MemberVolume", kMemberVolume},
    {"EnemyVolume", kEnemyVolume},
    {"Grenade", kGrenade},
}};
}

int FromName(std::string_view name) {
    for (auto& [n, layer] : kNames)
        if (n == name) return layer;
    return -1;
}

std::string_view Name(int layer) {
    for (auto& [n, l] : kNames)
        if (l == layer) return n;
    // A number without a row, such as 1, gives an empty view.
    return {};
}

}  // namespace eng::Layers
