#pragma once
// The animation phase: every player, in the order they were made.
namespace eng {
class Animation;
namespace AnimationSystem {
/// Adds a player to the animation phase (its creation step calls this).
void Register(Animation& player);
}  // namespace AnimationSystem
}  // namespace eng
