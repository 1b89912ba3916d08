#pragma once
// Particles described in templates: blood, sparks, smoke, fire, debris.
// A system emits over its duration at a rate and in bursts, from a point, a
// sphere or a cone, and each particle lives a while under gravity and drag,
// changing colour and size over its life. It plays when it appears (unless
// told otherwise); Play on a held system starts it again. Child systems play
// and stop with it. A template may destroy itself when done.
//
//     ParticleSystem:
//       duration: 0.2
//       loop: false
//       startLifetime: [0.2, 0.4]
//       startSpeed: [4, 9]
//       bursts: [{time: 0, count: 30}]
//       shape: Cone
//       colorOverLife: [[1, 0.9, 0.5, 1], [1, 0.4, 0.1, 0]]
//       stopAction: Destroy
//       materials: [Materials/Particles/Spark]
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Enum.h"

#include <memory>
#include <optional>
#include <vector>

namespace eng {

KV_ENUM(ParticleShape, Point, Sphere, Hemisphere, Cone, Box);
KV_ENUM(ParticleSpace, Local, World);
KV_ENUM(ParticleStopAction, None, Disable, Destroy);
KV_ENUM(ParticleRenderMode, Billboard, Stretched, Horizontal);

struct ParticleBurst {
    float time = 0;  // seconds into the duration
    int count = 10;
};

class ParticleSystem : public Renderer {
public:
    float duration = 1;  // seconds
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    /// Ranges [min, max], drawn per particle.
    Vec2 startLifetime{1, 1};
    Vec2 startSpeed{1, 1};
    Vec2 startSize{0.2f, 0.2f};
    Vec2 startRotation{0, 0};  // degrees
    Vec2 rotationSpeed{0, 0};  // degrees a second
    /// Each particle takes a colour between the two. Without a second colour
    /// (the default, marked by an alpha below 0) each takes the first alone:
    /// a dark red given alone must not pale towards white at random.
    Color startColor{1, 1, 1, 1};
    Color startColor2{1, 1, 1, kNoColour};
    static constexpr float kNoColour = -1;
    /// Multiplies the world's gravity (9.81 m/s² down).
    float gravityModifier = 0;
    /// Fraction of speed lost per second.
    float drag = 0;
    float rateOverTime = 10;  // particles a second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.1f;
    float shapeAngle = 25;  // cone half-angle, degrees
    Vec3 boxSize{1, 1, 1};
    ParticleSpace simulationSpace = ParticleSpace::World;
    /// Evenly spaced over the life; empty means unchanged.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    /// Stretched particles are this long per metre a second of speed.
    float lengthScale = 0.05f;
    ParticleStopAction stopAction = ParticleStopAction::None;

    void Play();
    /// Stops emitting; live particles finish their lives (or vanish with clear).
    void Stop(bool clear = false);
    void Clear();
    /// Emits this many at once now.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    /// Not emitting and no particle left (children included).
    bool isStopped() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawRequest>& out) override;

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;
    void OnEnable() override;

protected:
    void OnLateFrame() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0, lifetime = 1;
        float size = 1, rotation = 0, spin = 0;
        Color color;
    };
    void Simulate(float seconds);
    void EmitOne();
    void FinishIfDone();
    std::vector<ParticleSystem*> Children() const;
    Color ColorAt(float life01) const;
    float SizeAt(float life01) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool started_ = false;
    float time_ = 0;       // seconds since Play, delay included
    float emitCarry_ = 0;  // fraction of a particle owed by the rate
    size_t nextBurst_ = 0;
    bool finished_ = false;
    std::shared_ptr<Mesh> mesh_;
    Bounds bounds_;
    std::optional<Random::Stream> draws_;  // made at the first emission
};

}  // namespace eng
