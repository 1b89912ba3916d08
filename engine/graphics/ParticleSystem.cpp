/*
 * Simulates particles on the CPU and rebuilds them as one mesh of quads whenever draws are
 * collected. OnLateFrame advances the system by Time::delta: live particles age and move first,
 * then the clock emits new ones by burst and by rate, then FinishIfDone applies the stop action.
 * Play and Stop write the state of child systems directly, while each child simulates and draws
 * itself. Positions and velocities are held in the object's space or the world's according to
 * simulationSpace, so code that reads them converts by that field.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ClearCorners.h"
#include "engine/graphics/GpuProgram.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <cmath>

namespace eng {

RECORD(ParticleBurst) {
    FIELD(time);
    FIELD(count);
}

COMPONENT(ParticleSystem, Renderer) {
    FIELD(duration);
    FIELD(loop);
    FIELD(playOnAwake);
    FIELD(startDelay);
    FIELD(startLifetime);
    FIELD(startSpeed);
    FIELD(startSize);
    FIELD(startRotation);
    FIELD(rotationSpeed);
    FIELD(startColor);
    FIELD(startColor2);
    FIELD(gravityModifier);
    FIELD(drag);
    FIELD(rateOverTime);
    FIELD(bursts);
    FIELD(maxParticles);
    FIELD(shape);
    FIELD(shapeRadius);
    FIELD(shapeAngle);
    FIELD(boxSize);
    FIELD(simulationSpace);
    FIELD(sizeOverLife);
    FIELD(colorOverLife);
    FIELD(renderMode);
    FIELD(lengthScale);
    FIELD(stopAction);
    MESSAGE(Play);
}

namespace {

constexpr float kGravity = 9.81f;  // m/s², down

float RandomIn(const Vec2& range, Random::Stream& draws) { return draws.Range(range.x, range.y); }

/// Evenly spaced keys over the life, blended linearly.
template <class T, class Blend>
T Sample(const std::vector<T>& keys, float t, T fallback, Blend blend) {
    if (keys.empty()) return fallback;
    if (keys.size() == 1) return keys.front();
    float f = math::Clamp01(t) * float(keys.size() - 1);
    // At t = 1, f is the last index; holding i one below it keeps keys[i + 1] inside the vector
    // and gives a weight of 1. With 3 keys, t = 0.75 gives f = 1.5, halfway between the last two.
    size_t i = std::min(size_t(f), keys.size() - 2);
    return blend(keys[i], keys[i + 1], f - float(i));
}

std::shared_ptr<Material> DefaultMaterial() {
    // Made at the first call and shared by the systems that name no material.
    static std::shared_ptr<Material> material = Material::Create("Particles/Additive");
    return material;
}

/// Screen pixels across a billboard one metre wide at `depth` metres: a
/// billboard lies parallel to the picture, so it is the same all over it.
/// Scaled by the internal render scale, so never more than the scene's picture has.
float PixelsPerMetre(const Camera& camera, float depth) {
    float height = float(camera.pixelHeight()) * QualitySettings::renderScale();
    // orthographicSize is half the visible height: 1080 pixels at size 5 give 108 pixels a metre.
    if (camera.orthographic) return height / (2 * std::max(camera.orthographicSize, 1e-4f));
    // With 0 pixels a metre the caller's magnification test fails, so a centre at or before the
    // near plane keeps its full quad.
    if (depth <= camera.nearClipPlane) return 0;
    return height / (2 * depth * std::tan(0.5f * camera.fieldOfView * math::kDegToRad));
}

/// A quad from its centre and half axes (a along u, b along v), with its
/// corners cut by `cut` (fractions of each side) when they are clear.
void AddQuad(Mesh& mesh, Vec3 centre, Vec3 a, Vec3 b, Vec2 cut, const Color& colour) {
    // Indices count from the start of the whole mesh, so the base is taken before this quad's
    // vertices are added.
    auto base = uint32_t(mesh.vertices.size());
    if (cut.x <= 0 || cut.y <= 0) {
        mesh.vertices.insert(mesh.vertices.end(), {centre - a - b, centre - a + b, centre + a + b, centre + a - b});
        mesh.uv.insert(mesh.uv.end(), {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)});
        mesh.colors.insert(mesh.colors.end(), 4, colour);
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        return;
    }
    // Each corner becomes two points, in the same turning order as the plain quad. A cut of 0.25
    // replaces (0, 0) by (0.25, 0) and (0, 0.25).
    const Vec2 around[] = {{cut.x, 0},     {0, cut.y},     {0, 1 - cut.y}, {cut.x, 1},
                           {1 - cut.x, 1}, {1, 1 - cut.y}, {1, cut.y},     {1 - cut.x, 0}};
    for (Vec2 uv : around) {
        // Maps uv from 0..1 to -1..1 along the half axes, so u = 0.25 lies at centre - a / 2 and
        // the picture is not shifted by the cut.
        mesh.vertices.push_back(centre + a * (2 * uv.x - 1) + b * (2 * uv.y - 1));
        mesh.uv.push_back(uv);
    }
    mesh.colors.insert(mesh.colors.end(), std::size(around), colour);
    // A fan of six triangles from the first point, which covers the octagon because it is convex.
    for (uint32_t i = 1; i + 1 < std::size(around); ++i)
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
}

}  // namespace

ParticleSystem::ParticleSystem() = default;
// Copies the settings only. Particles, clock, mesh and random stream start fresh, and started_ is
// false, so a copy of a running system can still play on its own OnEnable. A new setting must be
// added to this list, or copies get its default.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startDelay(other.startDelay),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startRotation(other.startRotation),
      rotationSpeed(other.rotationSpeed),
      startColor(other.startColor),
      startColor2(other.startColor2),
      gravityModifier(other.gravityModifier),
      drag(other.drag),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      maxParticles(other.maxParticles),
      shape(other.shape),
      shapeRadius(other.shapeRadius),
      shapeAngle(other.shapeAngle),
      boxSize(other.boxSize),
      simulationSpace(other.simulationSpace),
      sizeOverLife(other.sizeOverLife),
      colorOverLife(other.colorOverLife),
      renderMode(other.renderMode),
      lengthScale(other.lengthScale),
      stopAction(other.stopAction) {}
ParticleSystem::~ParticleSystem() = default;

// started_ limits the automatic start to once: enabling again later resumes the old clock, and a
// system already started by its parent's Play is not restarted.
void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Plays as soon as it appears, in the frame it was made.
    if (playOnAwake && !started_) {
        started_ = true;
        Play();
    }
}

// Lists systems at any depth, on inactive objects too. The search also returns this system, hence
// the test. Since nested systems are already in the list, Play and Stop set each one directly and
// need no recursion.
std::vector<ParticleSystem*> ParticleSystem::Children() const {
    std::vector<ParticleSystem*> out;
    for (ParticleSystem* p : object().GetComponentsInChildren<ParticleSystem>(true))
        if (p != this) out.push_back(p);
    return out;
}

// Rewinds the clock, so startDelay and the bursts run again. Live particles are kept and still
// count towards maxParticles. Clearing finished_ lets the stop action happen once more.
void ParticleSystem::Play() {
    playing_ = true;
    finished_ = false;
    time_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
    started_ = true;
    for (ParticleSystem* child : Children()) {
        child->playing_ = true;
        child->finished_ = false;
        child->time_ = 0;
        child->emitCarry_ = 0;
        child->nextBurst_ = 0;
        child->started_ = true;
    }
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
    for (ParticleSystem* child : Children()) {
        child->playing_ = false;
        if (clear) child->particles_.clear();
    }
}

void ParticleSystem::Clear() { particles_.clear(); }

bool ParticleSystem::isStopped() const {
    if (playing_ || !particles_.empty()) return false;
    for (ParticleSystem* child : Children())
        if (child->playing_ || !child->particles_.empty()) return false;
    return true;
}

// What does not fit is dropped, not postponed: with maxParticles 200 and 190 alive, Emit(30) adds
// 10. A negative count or room adds nothing. It works on a stopped system too.
void ParticleSystem::Emit(int count) {
    int room = std::max(maxParticles, 0) - int(particles_.size());
    for (int i = 0; i < std::min(count, room); ++i) EmitOne();
}

// Position and velocity are first built in the object's own space, with +Z as forward. The order
// of the draws is part of the result: moving one gives the later ones different numbers.
void ParticleSystem::EmitOne() {
    // Effects draw from their own numbers: how many sparks a hit throws must
    // not change what the fight draws next.
    if (!draws_) draws_.emplace("Particles");
    Random::Stream& draws = *draws_;
    Particle p;
    Vec3 direction(0, 0, 1);
    Vec3 offset(0);
    switch (shape) {
        case ParticleShape::Point: direction = draws.OnUnitSphere(); break;
        case ParticleShape::Sphere:
            direction = draws.OnUnitSphere();
            offset = direction * (shapeRadius * draws.Value());
            break;
        case ParticleShape::Hemisphere: {
            direction = draws.OnUnitSphere();
            // Folds the back half of the sphere onto the front, so no particle starts out
            // backwards.
            direction.z = std::abs(direction.z);
            offset = direction * (shapeRadius * draws.Value());
            break;
        }
        case ParticleShape::Cone: {
            // Out of a disc of shapeRadius, spread up to shapeAngle from forward.
            Vec2 disc = draws.InsideUnitCircle();
            // The tangent grows without bound towards 90 degrees, hence the limit of 89. At 25
            // degrees it is about 0.47, so a particle from the rim leans 25 degrees and one from
            // the centre flies straight.
            float spread = std::tan(math::Clamp(shapeAngle, 0.0f, 89.0f) * math::kDegToRad);
            direction = math::Normalized(Vec3(disc * spread, 1));
            offset = Vec3(disc * shapeRadius, 0);
            break;
        }
        case ParticleShape::Box: {
            // One draw per statement, so every compiler draws them in this order.
            float x = draws.Range(-0.5f, 0.5f);
            float y = draws.Range(-0.5f, 0.5f);
            float z = draws.Range(-0.5f, 0.5f);
            // boxSize holds full edge lengths: an edge of 2 gives offsets from -1 to 1. The
            // direction stays forward.
            offset = Vec3(x, y, z) * boxSize;
            break;
        }
    }
    p.velocity = direction * RandomIn(startSpeed, draws);
    p.position = offset;
    // World particles are converted once, at birth, so they stay behind when the object moves. The
    // velocity takes the rotation only, so the object's scale does not change its speed.
    if (simulationSpace == ParticleSpace::World) {
        const Mat4& m = object().localToWorld();
        p.position = math::TransformPoint(m, offset);
        p.velocity = object().rotation() * p.velocity;
    }
    // The lower limit keeps the division by lifetime in CollectDraws finite.
    p.lifetime = std::max(RandomIn(startLifetime, draws), 1e-3f);
    p.size = RandomIn(startSize, draws);
    p.rotation = RandomIn(startRotation, draws);
    p.spin = RandomIn(rotationSpeed, draws);
    // Without a second colour both ends are the same and the blend changes nothing, but the draw
    // is still made, so the stream advances alike in both cases.
    const Color& other = startColor2.a < 0 ? startColor : startColor2;
    p.color = math::Lerp(startColor, other, draws.Value());
    particles_.push_back(p);
}

void ParticleSystem::OnLateFrame() { Simulate(Time::delta); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move what lives.
    Vec3 gravity = Vec3(0, -kGravity * gravityModifier, 0);
    // Local velocities are in the object's axes, so gravity is turned into them; otherwise a
    // tilted object's particles would fall sideways.
    if (simulationSpace == ParticleSpace::Local) gravity = glm::inverse(object().rotation()) * gravity;
    // With drag 2 and a step of 0.1 s, 0.8 of the velocity remains. The limit at 0 makes a long
    // step halt a particle instead of reversing it.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // The dead go before anything is emitted, so their places under maxParticles are free in this
    // same step. Particles born below first move in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_) {
        // Both times have the delay taken off and are negative while it lasts; nothing is emitted
        // until now reaches 0.
        float before = time_ - startDelay;
        time_ += dt;
        float now = time_ - startDelay;
        if (now >= 0) {
            float fraction = QualitySettings::particleFraction();
            float from = std::max(before, 0.0f);
            // A duration of 0 would otherwise divide by zero and keep the loop below from
            // advancing.
            float length = std::max(duration, 1e-3f);
            // Bursts whose time the clock passed, also across a loop's end.
            while (true) {
                // Example: duration 1, looping, a step from 0.9 to 1.2 and a burst at 0. The first
                // pass finds no burst left and moves from to 1; the second starts its cycle at 1
                // and emits the burst there.
                float cycleStart = std::floor(from / length) * length;
                for (; nextBurst_ < bursts.size(); ++nextBurst_) {
                    float at = cycleStart + bursts[nextBurst_].time;
                    // The step covers from up to but not including now, so a burst exactly at now
                    // waits for the next step and is not emitted twice. Bursts are expected in
                    // order of time, since this break also holds back those listed later.
                    if (at >= now) break;
                    if (at >= from || (from == 0 && at == 0))
                        Emit(std::max(1, int(std::lround(float(bursts[nextBurst_].count) * fraction))));
                }
                float cycleEnd = cycleStart + length;
                if (!loop || cycleEnd > now) break;
                from = cycleEnd;
                nextBurst_ = 0;
            }
            float emitTime =
                loop ? (now - std::max(before, 0.0f)) : std::max(0.0f, std::min(now, length) - std::max(before, 0.0f));
            // Carries the fraction between steps: at 10 a second and 60 frames a second each step
            // owes about 0.17 particles, which would otherwise round down to none every time. For
            // a single run, time past the duration does not count.
            emitCarry_ += rateOverTime * fraction * emitTime;
            int whole = int(emitCarry_);
            // The whole part is taken off even when Emit finds no room, so a full system builds up
            // no backlog.
            emitCarry_ -= float(whole);
            Emit(whole);
            if (!loop && now >= length) playing_ = false;
        }
    }
    FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
    // started_ keeps a system that waits for its first Play from being destroyed or disabled as if
    // it were done.
    if (finished_ || !started_ || playing_ || !particles_.empty()) return;
    // A child of a system runs on its parent's schedule.
    if (object().parent())
        if (auto* parentSystem = object().parent()->GetComponentInParent<ParticleSystem>(); parentSystem) return;
    if (!isStopped()) return;
    // Set before the action, so the action happens once for each Play.
    finished_ = true;
    if (stopAction == ParticleStopAction::Destroy) World::Get().Destroy(&object());
    if (stopAction == ParticleStopAction::Disable) object().SetActive(false);
}

Color ParticleSystem::ColorAt(float life01) const {
    // CollectDraws multiplies the particle's own colour by this, so white leaves it unchanged;
    // SizeAt returns 1 for the same reason.
    return Sample(colorOverLife, life01, Color::White(),
                  [](const Color& a, const Color& b, float t) { return math::Lerp(a, b, t); });
}

float ParticleSystem::SizeAt(float life01) const {
    return Sample(sizeOverLife, life01, 1.0f, [](float a, float b, float t) { return a + (b - a) * t; });
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return {object().position(), object().position()};
    const Mat4& m = object().localToWorld();
    bool local = simulationSpace == ParticleSpace::Local;
    // Starts from a particle, not from the origin, which would stretch the box of a distant
    // system.
    Vec3 first = local ? math::TransformPoint(m, particles_.front().position) : particles_.front().position;
    Bounds b{first, first};
    float largest = 0;
    for (auto& p : particles_) {
        Vec3 w = local ? math::TransformPoint(m, p.position) : p.position;
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
        largest = std::max(largest, p.size);
    }
    // Positions are centres, so the box grows by the largest start size. A square of size 1 turned
    // by 45 degrees reaches about 0.71 from its centre.
    return {b.min - Vec3(largest), b.max + Vec3(largest)};
}

void ParticleSystem::CollectDraws(const Camera& camera, std::vector<DrawRequest>& out) {
    if (particles_.empty()) return;
    // The fallback is stored in materials, so later calls find it there.
    if (materials.empty() || !materials.front()) materials = {DefaultMaterial()};
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>();
        mesh_->name = "particles";
        mesh_->dynamic = true;
    }
    Mesh& mesh = *mesh_;
    mesh.vertices.clear();
    mesh.uv.clear();
    mesh.colors.clear();
    mesh.normals.clear();
    mesh.indices.clear();
    const Mat4& m = object().localToWorld();
    bool local = simulationSpace == ParticleSpace::Local;
    Vec3 right = camera.object().right(), up = camera.object().up(), forward = camera.object().forward();
    Vec3 eye = camera.object().position();
    // Corners are cut only off billboards drawn at a screen pixel or more a
    // texel, so the sharpest mip level is sampled and its clear texels are known.
    auto picture = renderMode == ParticleRenderMode::Billboard ? materials.front()->mainTexture() : nullptr;
    Vec2 clearCut = clear_corners::Of(picture);
    // The longer side is used, so a billboard that passes the test below has a pixel or more for
    // each texel both ways.
    float texelsAcross = picture ? float(std::max(picture->width(), picture->height())) : 0;
    for (auto& p : particles_) {
        float life = p.age / p.lifetime;
        float half = 0.5f * p.size * SizeAt(life);
        Color c = p.color * ColorAt(life);
        // Blended by their alpha, added or laid over: a clear particle leaves the picture as it is.
        if (c.a <= 0 || half <= 0) continue;
        Color linear = SrgbToLinear(c);
        Vec3 centre = local ? math::TransformPoint(m, p.position) : p.position;
        // A w of 0 leaves out the object's position but keeps its rotation and scale.
        Vec3 velocity = local ? Vec3(m * Vec4(p.velocity, 0)) : p.velocity;
        Vec3 a, b;  // the quad's half axes
        // A particle almost at rest has no direction to stretch along and is drawn as a billboard
        // by the last branch.
        if (renderMode == ParticleRenderMode::Stretched && glm::length(velocity) > 1e-4f) {
            Vec3 along = velocity * lengthScale;
            // Perpendicular to both the motion and the line to the eye, so the streak turns about
            // its path to face the viewer.
            Vec3 side = math::Normalized(glm::cross(velocity, eye - centre)) * half;
            a = side;
            // The full length is speed times lengthScale plus the size: 10 m/s at 0.05 with size
            // 0.2 gives 0.7 m.
            b = along * 0.5f + math::Normalized(velocity) * half;
        } else if (renderMode == ParticleRenderMode::Horizontal) {
            float angle = p.rotation * math::kDegToRad;
            a = Vec3(std::cos(angle), 0, std::sin(angle)) * half;
            b = Vec3(-std::sin(angle), 0, std::cos(angle)) * half;
        } else {
            float angle = p.rotation * math::kDegToRad;
            float cs = std::cos(angle), sn = std::sin(angle);
            a = (right * cs + up * sn) * half;
            b = (up * cs - right * sn) * half;
        }
        // Depth is measured along the camera's forward axis, not as straight distance. A 0.5 m
        // billboard at 600 pixels a metre spans 300 pixels, enough for a 256-texel picture; at 400
        // it spans 200 and keeps its corners.
        bool magnified =
            clearCut.x > 0 && 2 * half * PixelsPerMetre(camera, glm::dot(centre - eye, forward)) >= texelsAcross;
        AddQuad(mesh, centre, a, b, magnified ? clearCut : Vec2(0), linear);
    }
    mesh.MarkChanged();
    if (mesh.indices.empty()) return;
    // The vertices are already in world space, hence the identity matrix. The request holds plain
    // pointers, so this system must keep its mesh and material alive until it is drawn.
    out.push_back({mesh_.get(), 0, materials.front().get(), Mat4(1), nullptr, false});
}

}  // namespace eng
