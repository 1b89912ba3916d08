#pragma once
// Where a voice sits for the listener and how loud it is there. Worked out
// here rather than by OpenAL, so the voice limit ranks voices by exactly the
// gain that is mixed, and so the spatial blend can run between a flat sound
// (0: centred, no distance falloff) and a positioned one (1).
#include "engine/audio/SoundDevice.h"
#include "engine/core/Maths.h"

namespace eng::sound {

struct ListenerPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// Inverse-distance falloff: full inside minDistance, minDistance / d beyond,
/// and no further drop past maxDistance.
float Rolloff(float distance, float minDistance, float maxDistance);

struct Placement {
    Vec3 position{0};
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
};

/// The voice's parameters for a gain before placement (source volume times
/// any one-shot scale).
VoiceParams Place(const ListenerPose& listener, const Placement& where, float gain, float pitch, bool loop);

}  // namespace eng::sound
