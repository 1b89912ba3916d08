#include "engine/scene/ScreenCapture.h"

#include <algorithm>

namespace eng::ScreenCapture {
namespace {
struct State {
    std::vector<Request> pending;
    bool available = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void Ask(std::string path, int sizeFactor) {
    auto& pending = state().pending;
    std::erase_if(pending, [&](const Request& r) { return r.path == path; });
    pending.push_back({std::move(path), std::clamp(sizeFactor, 1, 4)});
}

std::vector<Request> TakePending() {
    std::vector<Request> out;
    out.swap(state().pending);
    return out;
}

bool Available() { return state().available; }
void SetAvailable(bool available) { state().available = available; }

}  // namespace eng::ScreenCapture
