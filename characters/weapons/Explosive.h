#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "level/common/Game.h"

namespace eng {
class AudioSource;
class MeshRenderer;
class Rigidbody;
}  // namespace eng

namespace game {

/// What a hand grenade and a launcher round share: the blast. A flash, the
/// sound, a particle burst, a noise twice the blast's reach that alarms the
/// enemies, and damage by message to every collider of the team, enemy and
/// dead-body layers within the radius, weaker with distance.
class Explosive : public Component {
public:
    /// Damage and push at 1 m; both fall off as one over the distance.
    static constexpr float kBlastDamage = 150;
    static constexpr float kBlastPush = 10;
    /// Team members (8), "Enemy" (11) and "DeadEnemy" (12).
    static constexpr int kBlastLayers = (1 << 8) | (1 << 11) | (1 << 12);
    static constexpr int kLiveEnemyRootMask = 1 << 13;
    static constexpr float kBlastPanic = 20;
    static constexpr float kFlashSeconds = 0.1f;
    static constexpr float kParticleSeconds = 2;
    static constexpr const char* kParticlesTemplate = "Prefabs/Particles/GrenadeExplosion";

    Ref<Rigidbody> thisRigidbody;
    float explosionRadius = 5;  // metres; the noise reaches twice as far
    Prefab explosionParticles;
    /// The flash, inactive until the blast.
    Ref<Object> lightObj;
    Ref<MeshRenderer> grenadeRenderer;
    /// Divides the damage per metre of distance.
    float explosionFalloff = 1.5f;
    int layer = kBlastLayers;
    /// Holds the blast sound.
    Ref<AudioSource> audSrc;

    virtual void Explode();
    virtual void LightOff();
    virtual void LoudSphere();
    /// Hides what is left after the blast.
    virtual void MakeFullyInactive() = 0;

    /// Damage a collider whose object stands `distance` metres away receives.
    float DamageAt(float distance) const;
    /// A body at the very centre would take a division by zero: nothing's
    /// centre counts as nearer than this.
    static constexpr float kNearestDistance = 0.25f;

private:
    void Burst();
    void DamageAround();
};

}  // namespace game
