#pragma once
#include "engine/animation/Animation.h"

namespace game::default_clip {

/// Plays the animation's default clip from where it stands.
void Play(eng::Animation* animation);
/// Puts the default clip back to its first frame at once and stops it: a
/// lever or a lid whose long action was cancelled snaps back.
void SnapBack(eng::Animation* animation);
/// Rewinds the named state (the default clip when empty), shows that pose and plays it.
void PlayFromStart(eng::Animation* animation, const std::string& clipName);

}  // namespace game::default_clip
