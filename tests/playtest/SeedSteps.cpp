// Starts the game's random numbers afresh, so that a round of a long route
// plays the same whatever the rounds before it drew.
//
//     seed 1
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "tests/playtest/Route.h"

namespace playtest {
namespace {

void Seed(const RouteLine& line, RouteContext& context) {
    float seed = 0;
    if (line.words.size() != 2 || !eng::text::ParseFloat(line.words[1], seed) || seed < 0)
        return context.Fail(line, "seed N");
    eng::Random::Seed(static_cast<unsigned>(seed));
}

}  // namespace

KV_ROUTE_STEP(Seed, "seed", Seed);

}  // namespace playtest
