/*
 * Picks a random material at the start, draws the particles with its own copy, and raises "_Ring"
 * on that copy every frame.
 */
#include "characters/member/BloodRingDriver.h"

#include "engine/core/Random.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"

namespace game {

namespace {
/// How fast the ring grows, in "_Ring" units a second.
constexpr float kRingSpeed = 5;
}  // namespace

COMPONENT(BloodRingDriver, Component) {
    FIELD(particleMaterials);
    FIELD(pr);
    FIELD(ps);
}

void BloodRingDriver::OnStart() {
    if (particleMaterials.empty()) return;
    const auto& chosen = particleMaterials[Random::Range(0, static_cast<int>(particleMaterials.size()))];
    if (!chosen) return;
    // Copied because "_Ring" differs per effect; writing to the listed material would change it
    // for everything else that uses it.
    particleMaterial = chosen->Copy();
    if (pr) pr->SetMaterial(particleMaterial);
}

void BloodRingDriver::OnFrame() {
    particleState += kRingSpeed * Time::delta;
    if (particleMaterial) particleMaterial->SetFloat("_Ring", particleState);
}

}  // namespace game
