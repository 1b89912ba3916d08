/*
 * Collects services as they register, starts them in ascending order and stops the started ones in
 * reverse. The registry is a function-local static, so it exists by the first registration, even
 * one made during static initialisation.
 */
#include "engine/scene/Services.h"

#include <algorithm>

namespace eng::Services {
namespace {

struct Entry {
    std::string name;
    int order;
    StartFunction start;
    StopFunction stop;
};

struct Registry {
    std::vector<Entry> entries;
    // Points into entries, so nothing may register between StartAll and StopAll: growth could move
    // the elements.
    std::vector<const Entry*> started;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void Register(std::string name, int order, StartFunction start, StopFunction stop) {
    registry().entries.push_back({std::move(name), order, std::move(start), std::move(stop)});
}

void StartAll(const Context& context) {
    Registry& r = registry();
    // Stable, so services of equal order start as registered.
    std::stable_sort(r.entries.begin(), r.entries.end(), [](auto& a, auto& b) { return a.order < b.order; });
    for (auto& entry : r.entries) {
        if (entry.start) entry.start(context);
        r.started.push_back(&entry);
    }
}

void StopAll() {
    Registry& r = registry();
    for (auto it = r.started.rbegin(); it != r.started.rend(); ++it)
        if ((*it)->stop) (*it)->stop();
    r.started.clear();
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (auto& e : registry().entries) names.push_back(e.name);
    return names;
}

}  // namespace eng::Services
