#include "engine/audio/SpatialMix.h"

#include <algorithm>

namespace eng::sound {
namespace {
constexpr Vec3 kAhead{0, 0, 1};
constexpr float kSamePlace = 1e-4f;  // metres: closer than this has no direction
constexpr float kMinPitch = 0.01f;   // OpenAL takes no pitch of 0 or below
constexpr float kMaxPitch = 10;
}  // namespace

float Rolloff(float distance, float minDistance, float maxDistance) {
    float nearest = std::max(minDistance, 1e-3f);
    float d = std::clamp(distance, nearest, std::max(nearest, maxDistance));
    return nearest / d;
}

VoiceParams Place(const ListenerPose& listener, const Placement& where, float gain, float pitch, bool loop) {
    Vec3 local = glm::inverse(listener.rotation) * (where.position - listener.position);
    float distance = glm::length(local);
    Vec3 direction = distance > kSamePlace ? local / distance : kAhead;
    float blend = std::clamp(where.spatialBlend, 0.0f, 1.0f);

    // A flat sound is heard straight ahead (equal in both ears); the blend
    // turns it toward its real direction and fades in the distance falloff.
    Vec3 blended = glm::mix(kAhead, direction, blend);
    float blendedLength = glm::length(blended);
    VoiceParams params;
    params.direction = blendedLength > kSamePlace ? blended / blendedLength : kAhead;
    params.gain = gain * glm::mix(1.0f, Rolloff(distance, where.minDistance, where.maxDistance), blend);
    params.pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    params.loop = loop;
    return params;
}

}  // namespace eng::sound
