#pragma once
// Game code lives in namespace game and uses the engine's names unqualified.
namespace eng {}

namespace game {
using namespace eng;
}  // namespace game
