/*
 * Keeps the reset callbacks in a list built on first use, so static ClassWide objects can register
 * in any order.
 */
#include "engine/scene/ClassWide.h"

#include <vector>

namespace eng::ClassWideState {
namespace {
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void Register(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void ResetAll() {
    for (auto& reset : resets()) reset();
}

}  // namespace eng::ClassWideState
