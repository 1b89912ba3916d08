#pragma once
// Engine services (physics, navigation, animation, drawing, sound, UI…) start
// and stop through one list, each registering itself in its own source file,
// so the game loop never names them.
#include <functional>
#include <string>
#include <vector>

namespace eng::Services {

struct Context {
    bool headless = false;  // no window, no GL: the simulation alone
    bool silent = false;    // no sound device
};

using StartFunction = std::function<void(const Context&)>;
using StopFunction = std::function<void()>;

/// Lower orders start first and stop last.
void Register(std::string name, int order, StartFunction start, StopFunction stop = {});
void StartAll(const Context& context);
void StopAll();
std::vector<std::string> Names();

}  // namespace eng::Services

/// Registers a service from its own source file.
#define KV_SERVICE(Name, order, start, stop) \
    static const bool kvService_##Name = (::eng::Services::Register(#Name, order, start, stop), true)
