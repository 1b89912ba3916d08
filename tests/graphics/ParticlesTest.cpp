// Particle systems: emission, restarts, self-destruction, drawing, and the
// game's effect templates.
#include "engine/core/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Time.h"
#include "tests/graphics/GraphicsFixture.h"

#include <fstream>
#include <iterator>

using namespace eng;
using namespace graphics_test;

namespace {

class Particles : public GraphicsTest {
protected:
    /// Each call writes a template of its own, since loads are cached.
    ParticleSystem* AddSystem(const std::string& yaml) {
        std::string path = "Prefabs/Test/Effect" + std::to_string(++made_);
        WriteResource(path + ".yaml", "name: Effect\nParticleSystem: " + yaml + "\n");
        Prefab prefab = Prefab::Load(path);
        EXPECT_TRUE(prefab);
        Object* o = world().Instantiate(*prefab);
        return o->GetComponent<ParticleSystem>();
    }
    int made_ = 0;
};

constexpr float kFrame = 0.02f;

}  // namespace

TEST_F(Particles, ABurstPlaysWhenInstantiatedAndTheTemplateDestroysItselfWhenDone) {
    auto* system = AddSystem(
        "{duration: 0.1, loop: false, rateOverTime: 0, bursts: [{time: 0, count: 12}], startLifetime: [0.3, 0.3], "
        "stopAction: Destroy}");
    ASSERT_TRUE(system);
    EXPECT_TRUE(system->isPlaying());
    Ref<Object> effect = &system->object();
    Frames(1, kFrame);
    EXPECT_EQ(system->particleCount(), 12);
    Frames(10, kFrame);  // 0.22 s
    EXPECT_EQ(system->particleCount(), 12);
    EXPECT_FALSE(system->isPlaying());
    Frames(6, kFrame);  // past the 0.3 s lifetime
    EXPECT_FALSE(effect);
}

// A seeded fight must not hang on how many sparks its hits throw.
TEST_F(Particles, EffectsDrawFromNumbersOfTheirOwn) {
    Random::Seed(7);
    const std::uint32_t shared = Random::Bits();
    Random::Seed(7);
    for (const char* shape : {"Point", "Sphere", "Hemisphere", "Cone", "Box"}) {
        auto* system = AddSystem(std::string("{rateOverTime: 0, bursts: [{time: 0, count: 30}], shape: ") + shape +
                                 ", startSize: [0.1, 0.5], startSpeed: [1, 3], startLifetime: [1, 2], "
                                 "startColor: [1, 0, 0, 1], startColor2: [0, 0, 1, 1]}");
        ASSERT_TRUE(system);
        Frames(1, kFrame);
        EXPECT_EQ(system->particleCount(), 30) << shape;
    }
    EXPECT_EQ(Random::Bits(), shared) << "emitting drew from the shared numbers";
}

TEST_F(Particles, ARateEmitsOverTheDurationAndAHeldSystemRestartsOnPlay) {
    auto* system = AddSystem(
        "{duration: 0.5, loop: false, rateOverTime: 20, startLifetime: [10, 10], playOnAwake: false, maxParticles: "
        "100}");
    Frames(10, kFrame);
    EXPECT_EQ(system->particleCount(), 0);
    system->Play();
    Frames(50, kFrame);  // a full second: the half-second duration emits 10
    EXPECT_EQ(system->particleCount(), 10);
    EXPECT_FALSE(system->isPlaying());
    system->Play();
    Frames(50, kFrame);
    EXPECT_EQ(system->particleCount(), 20);
    system->Stop(true);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
    // A held system that is still playing starts its bursts again.
    auto* looping =
        AddSystem("{duration: 1, loop: true, rateOverTime: 0, bursts: [{time: 0, count: 3}], startLifetime: [10, 10]}");
    Frames(5, kFrame);
    EXPECT_EQ(looping->particleCount(), 3);
    looping->Play();
    Frames(1, kFrame);
    EXPECT_EQ(looping->particleCount(), 6);
    Frames(50, kFrame);  // the loop comes round once more
    EXPECT_EQ(looping->particleCount(), 9);
}

TEST_F(Particles, ParticlesDrawFacingTheCameraAndFadeOverTheirLife) {
    AddCamera({0, 0, -5});
    WriteResource("Materials/Glow.yaml", "shader: Particles/Additive\ncolors: {_TintColor: [1, 0.5, 0, 1]}\n");
    // One big particle at the origin that fades out over its second of life.
    AddSystem(
        "{duration: 1, loop: false, rateOverTime: 0, bursts: [{time: 0, count: 1}], startSpeed: [0, 0], "
        "startSize: [3, 3], startLifetime: [1, 1], shape: Box, boxSize: [0, 0, 0], "
        "colorOverLife: [[1, 1, 1, 1], [1, 1, 1, 0]], materials: [Materials/Glow]}");
    Frames(1, kFrame);
    glm::ivec4 early = Render();
    EXPECT_NEAR(early.r, SrgbByte(0.98f * 1.0f), 2);
    EXPECT_NEAR(early.g, SrgbByte(0.98f * 0.2140f), 2);
    Frames(25, kFrame);  // about half its life: half the alpha
    glm::ivec4 later = Render();
    EXPECT_NEAR(later.r, SrgbByte(0.46f), 6);
    EXPECT_RGB_NEAR(Pixel(1, 1), 0, 0, 0);
}

TEST_F(Particles, AColourGivenAloneIsEveryParticlesColour) {
    AddCamera({0, 0, -5});
    WriteResource("Materials/Plain.yaml", "shader: Particles/Alpha\n");
    const std::string shape =
        "duration: 1, loop: false, rateOverTime: 0, bursts: [{time: 0, count: 12}], startSpeed: [0, 0], "
        "startSize: [3, 3], startLifetime: [1, 1], shape: Box, boxSize: [0, 0, 0], materials: [Materials/Plain]";
    // A spray's dark red, given alone: no particle pales towards white.
    auto* alone = AddSystem("{" + shape + ", startColor: [0.5, 0, 0, 1]}");
    Frames(1, kFrame);
    glm::ivec4 red = Render();
    EXPECT_NEAR(red.r, SrgbByte(0.2140f), 3);
    EXPECT_LE(red.g, 2);
    EXPECT_LE(red.b, 2);
    world().Destroy(&alone->object());
    // Two colours still make a range between them.
    AddSystem("{" + shape + ", startColor: [0.5, 0, 0, 1], startColor2: [0, 0, 0.5, 1]}");
    Frames(1, kFrame);
    glm::ivec4 mixed = Render();
    EXPECT_GT(mixed.r + mixed.b, 0);
    EXPECT_LE(mixed.g, 2);
}

// A hit's blood ring: "_Ring" grows five a second (BloodRingDriver), and the
// splat clears from its centre out until it is gone at 5.
TEST_F(Particles, TheBloodRingOpensFromItsCentreAndIsGoneAtFive) {
    for (std::string file : {"Shaders/Particles/BloodRing.yaml", "Shaders/Particles/BloodRing.glsl"}) {
        std::ifstream in("resources/" + file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        WriteResource(file, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    WriteResource("Materials/Ring.yaml", "shader: Particles/BloodRing\ncolors: {_TintColor: [1, 0, 0, 1]}\n");
    AddCamera({0, 0, -5});
    auto* ring = AddSystem(
        "{duration: 1, loop: false, rateOverTime: 0, bursts: [{time: 0, count: 1}], startSpeed: [0, 0], "
        "startSize: [3, 3], startLifetime: [10, 10], shape: Box, boxSize: [0, 0, 0], materials: [Materials/Ring]}");
    Frames(1, kFrame);
    ASSERT_TRUE(ring && !ring->materials.empty());
    Material& material = *ring->materials.front();
    const int rim = kWidth / 2 + 10;  // about four fifths of the way to the quad's side
    struct Case {
        float ring;
        bool centreShows, rimShows;
    };
    for (Case c : {Case{0, true, true}, Case{2.5f, false, true}, Case{5, false, false}}) {
        material.SetFloat("_Ring", c.ring);
        EXPECT_EQ(Render().r > 200, c.centreShows) << "_Ring " << c.ring;
        EXPECT_EQ(Pixel(rim, kHeight / 2).r > 200, c.rimShows) << "_Ring " << c.ring;
    }
}

TEST_F(Particles, TheGamesEffectTemplatesLoadPlayAndEnd) {
    // The shipped templates, from the game's own resource folder.
    Resources::SetRoot(std::filesystem::current_path() / "resources");
    AddCamera({0, 1, -6});
    for (const char* name : {"Blood", "BloodOrigin", "Sparks", "Debris", "Explosion", "GrenadeExplosion",
                             "MeatExplosion", "Smoke", "Fire"}) {
        SCOPED_TRACE(name);
        Prefab prefab = Prefab::Load(std::string("Prefabs/Particles/") + name);
        ASSERT_TRUE(prefab);
        Object* effect = world().Instantiate(*prefab, Vec3(0, 1, 0), math::kIdentityRotation);
        Ref<Object> alive = effect;
        int most = 0;
        for (int i = 0; i < 150; ++i) {  // three seconds
            Frames(1, kFrame);
            if (!alive) break;
            int count = 0;
            for (auto* p : effect->GetComponentsInChildren<ParticleSystem>()) count += p->particleCount();
            most = std::max(most, count);
            if (i == 5) Render();
        }
        EXPECT_GT(most, 0);
        bool loops = prefab->GetComponent<ParticleSystem>()->loop;
        EXPECT_EQ(bool(alive), loops) << "one-shot effects end within three seconds, looping ones stay";
        if (alive) Destroy(alive.Get());
        Frames(1, kFrame);
    }
}
