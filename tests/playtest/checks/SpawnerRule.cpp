// Spawner alternatives: a spawner that is seen hands its request to its
// alternative, so a chain that comes back to itself would pass it on forever.
#include "engine/scene/Object.h"
#include "level/runtime/EnemySpawner.h"
#include "tests/playtest/checks/Rules.h"

#include <set>

namespace playtest::checks {

void CheckSpawnerAlternatives(const CheckedFile& file, Problems& problems) {
    // Each spawner on a loop is reported once, at the first one met.
    std::set<const game::EnemySpawner*> reported;
    file.ForEachObject([&](eng::Object& object) {
        for (auto* start : object.GetComponents<game::EnemySpawner>()) {
            if (reported.contains(start)) continue;
            std::vector<const game::EnemySpawner*> chain{start};
            for (const game::EnemySpawner* at = start->alternativeSpawner.Get(); at;
                 at = at->alternativeSpawner.Get()) {
                if (std::find(chain.begin(), chain.end(), at) == chain.end()) {
                    chain.push_back(at);
                    continue;
                }
                if (at != start) break;  // a loop further on: reported from one of its own spawners
                std::string names;
                for (auto* spawner : chain) names += Places::PathOf(spawner->object()) + " -> ";
                problems.push_back(file.places.Where(object, "EnemySpawner", "alternativeSpawner") +
                                   ": the alternative spawners loop: " + names + Places::PathOf(object));
                reported.insert(chain.begin(), chain.end());
                break;
            }
        }
    });
}

}  // namespace playtest::checks
