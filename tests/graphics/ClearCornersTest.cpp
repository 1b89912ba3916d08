// Round particle pictures are drawn as octagons: their clear corners are cut
// away, and the picture is the one the whole quad paints.
#include "engine/graphics/ClearCorners.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Prefab.h"
#include "tests/graphics/GraphicsFixture.h"

#include <cmath>
#include <functional>

using namespace eng;
using namespace graphics_test;

namespace {

// Side in texels of the square pictures in the first test.
constexpr int kSize = 32;
// How many texels away filtering may still pick up a visible texel; Find must keep its cuts clear
// by this much.
constexpr int kReach = 2;

using AlphaAt = std::function<uint8_t(int x, int y)>;

// Makes a white picture whose alpha alone varies. Texels are stored row by row with four bytes
// each, so at width 32 the alpha of x = 31, y = 0 is byte 31 * 4 + 3 = 127.
std::shared_ptr<Texture> AlphaPicture(const AlphaAt& alpha, int width = kSize, int height = kSize) {
    std::vector<uint8_t> rgba(size_t(width * height * 4), 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + 3] = alpha(x, y);
    return Texture::Create(width, height, TextureFormat::RGBA8, rgba.data());
}

/// A soft disc filling a square of `size` texels, as the smoke and blood pictures are.
AlphaAt Disc(int size) {
    // Alpha falls evenly from the centre to nothing at the rim, measured at texel centres. For
    // size 32, texel (16, 16) has r of about 0.04 and alpha 243, while the corner texel (0, 0) has
    // r of about 1.37 and alpha 0.
    return [size](int x, int y) {
        float half = float(size) / 2;
        float r = std::hypot(float(x) + 0.5f - half, float(y) + 0.5f - half) / half;
        return r < 1 ? uint8_t(255 * (1 - r)) : uint8_t(0);
    };
}

}  // namespace

TEST(ClearCorners, NoTexelFilteringCanReachFromACutCornerShows) {
    struct Case {
        const char* name;
        AlphaAt alpha;
        bool cuts;
    };
    const Case cases[] = {
        {"disc", Disc(kSize), true},
        {"opaque", [](int, int) { return 255; }, false},
        {"one texel in a corner", [](int x, int y) { return x == kSize - 1 && y == 0 ? 255 : 0; }, false},
        {"a dot near the middle of an edge", [](int x, int y) { return x == kSize / 2 && y == 1 ? 9 : 0; }, true},
    };
    for (const Case& c : cases) {
        auto picture = AlphaPicture(c.alpha);
        // The cut comes back as a fraction of each side, and zero means that the picture must be
        // drawn whole.
        Vec2 cut = clear_corners::Find(*picture, kReach);
        EXPECT_EQ(cut.x > 0, c.cuts) << c.name;
        if (!c.cuts) continue;
        float legs = cut.x * kSize;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (c.alpha(x, y) == 0) continue;
                float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
                // The cut is the line where the distances to the two nearest sides add up to legs.
                // Moving kReach texels along both axes lowers that sum by 2 * kReach, hence the
                // margin below. The dot at (16, 1) has the sum 15.5 + 1.5 = 17, so its picture
                // allows legs of at most 13.
                float fromCorner = std::min(cx, kSize - cx) + std::min(cy, kSize - cy);
                EXPECT_GE(fromCorner, legs + 2 * kReach) << c.name << " at " << x << "," << y;
            }
    }
    // A single-channel picture gets no cut even when all its texels are zero.
    std::vector<uint8_t> coverage(size_t(kSize * kSize), 0);
    EXPECT_EQ(clear_corners::Find(*Texture::Create(kSize, kSize, TextureFormat::R8, coverage.data()), kReach), Vec2(0));
    // A wide picture is cut by as many texels along both sides.
    Vec2 wide = clear_corners::Find(*AlphaPicture([](int, int) { return 0; }, 2 * kSize, kSize), kReach);
    // The picture is 64 by 32 texels, so for equal legs the fraction along x is half the one along
    // y.
    EXPECT_FLOAT_EQ(wide.x * 2 * kSize, wide.y * kSize);
}

namespace {

// Builds single-particle systems from templates written on the spot, then compares them by vertex
// count or by the pixels they leave on the screen.
class CutParticles : public GraphicsTest {
protected:
    /// One still particle at the origin, `size` metres across, with a material of its own.
    ParticleSystem* OneParticle(float size, const std::shared_ptr<Material>& material, const char* extra = "") {
        // Each call writes a template under a new number, so systems with different settings never
        // share a name. The single burst, zero speed and zero box leave one particle at the
        // origin. The extra text goes inside the ParticleSystem braces and must begin with a
        // comma.
        WriteResource("Prefabs/Test/Still" + std::to_string(++made_) + ".yaml",
                      std::string("name: Effect\nParticleSystem: {duration: 1, loop: false, rateOverTime: 0, "
                                  "bursts: [{time: 0, count: 1}], startSpeed: [0, 0], startLifetime: [10, 10], "
                                  "shape: Box, boxSize: [0, 0, 0], startSize: [") +
                          std::to_string(size) + ", " + std::to_string(size) + "]" + extra + "}\n");
        Prefab prefab = Prefab::Load("Prefabs/Test/Still" + std::to_string(made_));
        auto* system = world().Instantiate(*prefab)->GetComponent<ParticleSystem>();
        system->materials = {material};
        // Steps the world once so that the burst at time 0 has been emitted before anything is
        // measured.
        Frames(1, 0.02f);
        return system;
    }
    // Tells the shapes apart: 4 vertices are a whole quad, 8 an octagon, and 0 means that no draw
    // was requested. Only the first request is looked at.
    static size_t DrawnVertices(ParticleSystem& system, const Camera& camera) {
        std::vector<DrawRequest> draws;
        system.CollectDraws(camera, draws);
        return draws.empty() ? 0 : draws.front().mesh->vertices.size();
    }
    // Pixels are listed row by row, so two results can be compared index by index.
    std::vector<glm::ivec4> Screen() {
        Graphics::RenderFrame();
        std::vector<glm::ivec4> out;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) out.push_back(Pixel(x, y));
        return out;
    }
    int made_ = 0;
};

}  // namespace

TEST_F(CutParticles, ABigRoundParticlePaintsAsItsWholeQuadWould) {
    Camera* camera = AddCamera({0, 0, -5});
    AddMesh(Quad(20), Unlit({0.2f, 0.4f, 0.6f, 1}), {0, 0, 2}, "Backdrop");
    auto material = Material::Create("Particles/Alpha");
    material->SetMainTexture(AlphaPicture(Disc(16), 16, 16));  // magnified: 3 m at 5 m is about 25 pixels
    constexpr float kSide = 3;
    ParticleSystem* system = OneParticle(kSide, material);
    EXPECT_EQ(DrawnVertices(*system, *camera), 8u);
    std::vector<glm::ivec4> octagon = Screen();

    // Stretched at no speed, a particle is the same billboard, drawn whole.
    world().Destroy(&system->object());
    // The first particle is gone by now, so this screen shows the whole quad alone over the same
    // backdrop.
    ParticleSystem* whole = OneParticle(kSide, material, ", renderMode: Stretched");
    EXPECT_EQ(DrawnVertices(*whole, *camera), 4u);
    std::vector<glm::ivec4> quad = Screen();
    // Counts the pixels that differ between the two screens, and those where the white disc raised
    // red above the backdrop by more than 2 steps. The second count keeps two empty screens from
    // passing as equal.
    int differing = 0, covered = 0;
    for (size_t i = 0; i < quad.size(); ++i) {
        differing += octagon[i] != quad[i];
        covered += quad[i].r > SrgbByte(0.2f) + 2;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(covered, 100);  // the disc did show over the backdrop
}

// Each system is asked for its own draws, so the earlier ones left in the world do not affect the
// counts.
TEST_F(CutParticles, SmallFarStretchedAndClearParticlesAreNotCut) {
    Camera* camera = AddCamera({0, 0, -5});
    auto material = Material::Create("Particles/Additive");
    material->SetMainTexture(AlphaPicture(Disc(16), 16, 16));
    EXPECT_EQ(DrawnVertices(*OneParticle(1, material), *camera), 4u);  // about 8 pixels for 16 texels
    EXPECT_EQ(DrawnVertices(*OneParticle(3, material, ", renderMode: Stretched"), *camera), 4u);
    // Faded out: nothing of it is drawn.
    EXPECT_EQ(DrawnVertices(*OneParticle(3, material, ", colorOverLife: [[1, 1, 1, 0]]"), *camera), 0u);
    // Large enough on screen to be cut, as the 3 m disc is in the test above, but with no clear
    // corner to remove.
    auto opaque = Material::Create("Particles/Additive");
    opaque->SetMainTexture(AlphaPicture([](int, int) { return 255; }, 16, 16));
    EXPECT_EQ(DrawnVertices(*OneParticle(3, opaque), *camera), 4u);
}
