/*
 * Owns the program's one InputState, built on first use; Reset destroys it, so references from
 * State() must not outlive that call.
 */
#include "engine/input/Input.h"

#include <memory>

namespace eng::Input {
namespace {

std::unique_ptr<InputState>& Instance() {
    static auto state = std::make_unique<InputState>();
    return state;
}

}  // namespace

InputState& State() { return *Instance(); }

void Reset() {
    auto fresh = std::make_unique<InputState>();
    Instance().swap(fresh);
}

}  // namespace eng::Input
