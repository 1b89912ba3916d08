// A room as the game draws it, at 1280x720: about 25,000 triangles of baked,
// batched level geometry under fog and work lamps, 20 skinned characters
// with blob shadows, and a HUD (under a fade, with the argument 1). Each
// iteration draws and finishes one frame.
// KORVATH_BENCH_SHOT=path.png saves a picture of the scene first;
// KORVATH_BENCH_SCALE=0.5 draws at half the size (pixels against triangles);
// KORVATH_BENCH_QUALITY=0..2 picks the quality level (2 by default).
#include "engine/core/Random.h"
#include "engine/graphics/BakedLight.h"
#include "engine/graphics/BlobShadow.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Draw2D.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/StaticBatcher.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace eng;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kCharacters = 20;
// Shared by Figure, which writes the bone names and bind poses, and by Room::Build, which creates
// the matching objects. Both have to use the same count.
constexpr int kBonesPerCharacter = 12;

/// A grid of quads across a rectangle spanned by two edge vectors, clockwise
/// seen from the side the normal faces, coloured by a baked light function.
void AddGrid(Mesh& m, Vec3 origin, Vec3 u, Vec3 v, int nu, int nv, Color light) {
    // Indices start from the vertices already in the mesh, so several grids can share one mesh, as
    // the six faces in Box do. The visible side is the direction of v cross u: u along +x and v
    // along +z face +y. Swapping the two edges turns the surface over.
    uint32_t base = uint32_t(m.vertices.size());
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i) {
            m.vertices.push_back(origin + u * (float(i) / nu) + v * (float(j) / nv));
            m.uv.push_back({float(i) / nu, float(j) / nv});
            // Corners darker: a cheap stand-in for baked occlusion.
            float edge = std::min({i, nu - i, j, nv - j}) / float(std::max(nu, nv)) * 2;
            // Brightness runs from 0.55 on the border up to 1. On the 50 by 50 floor it is full
            // from the seventh vertex inwards (7 / 50 * 2 * 4 is above 1). On a 50 by 10 wall the
            // middle row is only 5 cells from an edge, so it stops at 0.91.
            float k = 0.55f + 0.45f * std::min(edge * 4, 1.0f);
            m.colors.push_back({light.r * k, light.g * k, light.b * k, 1});
        }
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            // A row holds nu + 1 vertices, so c lies directly past a in the v direction and d is
            // the corner opposite a. With nu = 50, the first cell of the second row of a new mesh
            // has a = 51, b = 52, c = 102 and d = 103. The two triangles share the diagonal from a
            // to d.
            uint32_t a = base + uint32_t(j * (nu + 1) + i), b = a + 1, c = a + uint32_t(nu + 1), d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, d, a, d, b});
        }
}

// The box is centred on its own origin. Each face adds its own vertices, so faces meeting at an
// edge share none and recalculated normals stay flat. With 4 cuts that makes 6 * 25 = 150
// vertices.
std::shared_ptr<Mesh> Box(Vec3 size, int cuts, Color light) {
    auto m = std::make_shared<Mesh>();
    Vec3 h = size * 0.5f;
    Vec3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
    // The origin and edge directions of each face are picked so that v cross u points out of the
    // box. Changing a sign here on its own would turn that face inwards.
    AddGrid(*m, {-h.x, -h.y, -h.z}, x, y, cuts, cuts, light);         // front (-z)
    AddGrid(*m, {h.x, -h.y, h.z}, -x, y, cuts, cuts, light);          // back
    AddGrid(*m, {-h.x, -h.y, h.z}, -z, y, cuts, cuts, light);         // left
    AddGrid(*m, {h.x, -h.y, -h.z}, z, y, cuts, cuts, light);          // right
    AddGrid(*m, {-h.x, h.y, -h.z}, x, z, cuts, cuts, light);          // top
    AddGrid(*m, {-h.x, -h.y, h.z}, x, -z, cuts, cuts, light * 0.5f);  // bottom
    // AddGrid fills in neither normals nor bounds, so both are worked out after the last face is
    // in.
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

/// A figure of about 1,000 triangles: a column of rings, each ring on one bone.
std::shared_ptr<Mesh> Figure() {
    auto m = std::make_shared<Mesh>();
    constexpr int kSides = 20, kRingsPerBone = 2;
    // Two rings for each bone and one more to close the top: 12 * 2 + 1 = 25 rings, joined by 24
    // bands of 20 quads, which is 960 triangles.
    constexpr int kRings = kBonesPerCharacter * kRingsPerBone + 1;
    constexpr float kHeightM = 1.8f;
    for (int r = 0; r < kRings; ++r) {
        float t = float(r) / (kRings - 1);
        float radius = 0.18f + 0.08f * std::sin(t * math::kPi * 3);
        // Rings 0 and 1 follow bone 0, rings 2 and 3 bone 1, and so on. The closing ring 24 would
        // give bone 12, which does not exist, so it is held at 11.
        int bone = std::min(r / kRingsPerBone, kBonesPerCharacter - 1);
        // Runs to kSides inclusive: the last vertex repeats the position of the first with a u of
        // 1 instead of 0, so the texture does not run backwards across the seam. A ring therefore
        // has 21 vertices.
        for (int s = 0; s <= kSides; ++s) {
            float a = float(s) / kSides * 2 * math::kPi;
            m->vertices.push_back({std::cos(a) * radius, t * kHeightM, std::sin(a) * radius});
            m->uv.push_back({float(s) / kSides, t});
            m->boneIndices.push_back(glm::u16vec4(bone, 0, 0, 0));
            // The full weight goes to the first bone, so the three unused slots pointing at bone 0
            // have no effect.
            m->boneWeights.push_back({1, 0, 0, 0});
        }
    }
    for (int r = 0; r + 1 < kRings; ++r)
        for (int s = 0; s < kSides; ++s) {
            uint32_t a = uint32_t(r * (kSides + 1) + s), b = a + 1, c = a + kSides + 1, d = c + 1;
            m->indices.insert(m->indices.end(), {a, c, d, a, d, b});
        }
    for (int b = 0; b < kBonesPerCharacter; ++b) {
        m->boneNames.push_back("Bone" + std::to_string(b));
        // Bones are 1.8 / 12 = 0.15 apart, so bone 4 rests at 0.6 and its bind pose moves the mesh
        // down by that much. Room::Build has to stack the bones at the same spacing, or the figure
        // would be distorted even at rest.
        float y = kHeightM * b / kBonesPerCharacter;
        m->bindPoses.push_back(glm::translate(Mat4(1), Vec3(0, -y, 0)));
    }
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

struct Room {
    // Bones of all the characters in one list, twelve in a row for each. The world owns the
    // objects, so the pointers are of no use after World::Reset.
    std::vector<Object*> bones;
    int hudQuads = 0;

    void Build() {
        World& world = World::Get();
        RenderSettings::fog = true;
        RenderSettings::fogColor = {0.32f, 0.34f, 0.38f, 1};
        RenderSettings::fogStartDistance = 5;
        RenderSettings::fogEndDistance = 45;
        RenderSettings::ambientLight = {0.35f, 0.35f, 0.4f, 1};
        auto concrete = Material::Create("Standard");
        concrete->SetColor({0.75f, 0.75f, 0.78f, 1});
        auto crateMaterial = Material::Create("Standard");
        crateMaterial->SetColor({0.8f, 0.55f, 0.25f, 1});
        // Adds one static piece of level. Marking it static has to happen before
        // StaticBatcher::Build runs further down.
        auto add = [&](std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 at) {
            Object* o = world.CreateObject("Level");
            o->layer = 9;
            o->SetPosition(at);
            auto* r = o->AddComponent<MeshRenderer>();
            r->SetMesh(std::move(mesh));
            r->materials = {std::move(material)};
            r->isStatic = true;
        };
        Color cold{0.3f, 0.33f, 0.4f, 1}, warm{0.7f, 0.55f, 0.35f, 1};
        auto floor = std::make_shared<Mesh>();
        AddGrid(*floor, {-20, 0, -20}, {40, 0, 0}, {0, 0, 40}, 50, 50, cold);  // 5,000 triangles, facing up
        floor->RecalculateNormals();
        floor->RecalculateBounds();
        add(floor, concrete, {0, 0, 0});
        for (int w = 0; w < 4; ++w) {
            // The wall's corners are turned about the room's centre and written straight into the
            // mesh, so the object itself stays at the origin. Unturned, the wall stands at z = 20
            // and faces -z, towards the middle. The other three are the same wall in quarter
            // turns.
            auto wall = std::make_shared<Mesh>();
            float a = w * 90.0f;
            Quat q = math::Euler(0, a, 0);
            Vec3 origin = q * Vec3(-20, 0, 20), along = q * Vec3(40, 0, 0);
            AddGrid(*wall, origin, along, Vec3(0, 8, 0), 50, 10, cold);  // 1,000 triangles, facing in
            wall->RecalculateNormals();
            wall->RecalculateBounds();
            add(wall, concrete, {0, 0, 0});
        }
        // A fixed seed puts the crates in the same places each time, so timings from different
        // runs compare like with like.
        Random::Seed(7);
        for (int i = 0; i < 85; ++i) {
            // The height is half of the 1.5 crate, so its underside rests on the floor at 0.
            Vec3 at(Random::Range(-17.0f, 17.0f), 0.75f, Random::Range(-4.0f, 17.0f));
            add(Box(Vec3(1.5f), 4, i % 3 ? cold : warm), crateMaterial, at);  // 192 triangles each
        }
        // Runs after the last level piece is added, and before the moving characters exist.
        StaticBatcher::Build();
        BakedLight::Build();

        auto sun = world.CreateObject("Sun");
        sun->SetEulerAngles({50, 30, 0});
        auto* light = sun->AddComponent<Light>();
        light->type = LightType::Directional;
        light->intensity = 0.6f;
        for (int i = 0; i < 3; ++i) {
            Object* lamp = world.CreateObject("Lamp");
            lamp->SetPosition({-10.0f + i * 10, 4, 8});
            auto* l = lamp->AddComponent<Light>();
            l->range = 12;
            l->intensity = 1.2f;
            l->color = {1, 0.8f, 0.55f, 1};
        }

        // One mesh and one material serve all the characters. What differs between them is their
        // bones.
        auto figure = Figure();
        auto skin = Material::Create("Standard");
        skin->SetColor({0.2f, 0.6f, 0.65f, 1});
        for (int c = 0; c < kCharacters; ++c) {
            Object* root = world.CreateObject("Member");
            // Two rows of ten: character 13 is in column 3 of the second row, at x = -12 + 3 * 2.6
            // = -4.2 and z = 7.
            root->SetPosition({-12.0f + (c % 10) * 2.6f, 0, 2.0f + (c / 10) * 5.0f});
            Object* parent = root;
            // Each bone is the child of the one before, so a rotation low in the chain carries
            // everything above it. The names repeat those that Figure stores in boneNames.
            for (int b = 0; b < kBonesPerCharacter; ++b) {
                Object* bone = world.CreateObject("Bone" + std::to_string(b), parent);
                bone->SetLocalPosition({0, b == 0 ? 0.0f : 1.8f / kBonesPerCharacter, 0});
                bones.push_back(bone);
                parent = bone;
            }
            auto* body = world.CreateObject("Body", root)->AddComponent<SkinnedMeshRenderer>();
            body->SetSharedMesh(figure);
            body->materials = {skin};
            root->AddComponent<BlobShadow>();
        }

        Object* eye = world.CreateObject("PlayerCamera");
        eye->tag = "MainCamera";
        eye->SetPosition({0, 6, -16});
        eye->SetEulerAngles({18, 0, 0});
        auto* camera = eye->AddComponent<Camera>();
        camera->clearFlags = CameraClear::SolidColor;
        // The background has the fog's colour, so distant geometry fades into it. The far plane at
        // 60 lies beyond the fog's end at 45, which keeps the cut out of sight.
        camera->backgroundColor = RenderSettings::fogColor;
        camera->farClipPlane = 60;
    }

    // Poses are worked out from t alone, not added to the last pose, so errors do not build up.
    // The phase grows by 0.4 a bone, which sends a wave up each figure.
    void Animate(float t) {
        for (size_t i = 0; i < bones.size(); ++i)
            bones[i]->SetLocalRotation(math::Euler(0, 0, 6 * std::sin(t * 3 + float(i) * 0.4f)));
    }

    /// Health, ammunition, the cross and a few buttons: about 40 quads.
    void DrawHud() {
        // Positions are written for a 1280x720 screen: the two bars of the cross, for instance,
        // meet at 640, 360. One call makes 3 + 30 + 2 + 4 = 39 quads.
        hudQuads = 0;
        auto quad = [&](Rect r, Color c) {
            Draw2D::Quad(r, c);
            ++hudQuads;
        };
        quad({20, 20, 300, 24}, {0, 0, 0, 0.5f});
        quad({22, 22, 220, 20}, {0.2f, 0.8f, 0.7f, 1});
        quad({960, 20, 300, 60}, {0, 0, 0, 0.5f});
        // The last of the thirty strips starts at 970 + 29 * 9 = 1231 and ends at 1237, inside the
        // dark panel, which ends at 1260.
        for (int i = 0; i < 30; ++i) quad({970.0f + i * 9, 30, 6, 40}, {0.95f, 0.7f, 0.2f, 1});
        quad({638, 350, 4, 20}, {1, 1, 1, 0.8f});
        quad({630, 358, 20, 4}, {1, 1, 1, 0.8f});
        for (int i = 0; i < 4; ++i) quad({1100.0f + (i % 2) * 80, 200.0f + (i / 2) * 80, 70, 70}, {1, 1, 1, 0.25f});
    }

    /// A scene change's fade on its way out: one dark quad over the whole screen.
    void DrawFade() { Draw2D::Quad({0, 0, float(kWidth), float(kHeight)}, {0, 0, 0, 0.6f}); }
};

void BM_RoomFrame(benchmark::State& state) {
    // Set before Platform::Init, because SDL picks its video driver when it starts. The final 0
    // keeps a driver already named in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Each step runs only if the one before it succeeded. On failure the benchmark is reported as
    // skipped and the function returns without entering the timed loop.
    if (!Platform::Init() || !Platform::CreateWindow(kWidth, kHeight, false, "bench") || !Graphics::Init()) {
        state.SkipWithError("no GL ES 3.0 window");
        return;
    }
    World::Get().Reset();
    if (const char* scale = std::getenv("KORVATH_BENCH_SCALE"))
        QualitySettings::SetRenderScale(std::strtof(scale, nullptr));
    if (const char* level = std::getenv("KORVATH_BENCH_QUALITY")) QualitySettings::SetQualityLevel(std::atoi(level));
    Room room;
    room.Build();
    if (const char* shot = std::getenv("KORVATH_BENCH_SHOT")) {
        // The capture is requested before the frame that it records. This frame is outside the
        // timed loop and shows the figures at rest, with the HUD but no fade.
        room.DrawHud();
        Graphics::CaptureScreenshot(shot, 1);
        Graphics::RenderFrame();
    }
    float t = 0;
    for (auto _ : state) {
        // Animation time moves by a fixed amount for each iteration, so the poses drawn do not
        // depend on how fast frames finish.
        t += 0.025f;
        room.Animate(t);
        room.DrawHud();
        if (state.range(0)) room.DrawFade();
        Graphics::RenderFrame();
        benchmark::DoNotOptimize(Graphics::ReadScreenPixel(0, 0));  // waits for the frame to finish
        // The variable's presence is what counts: any value, even 0, leaves out the swap.
        if (!std::getenv("KORVATH_BENCH_NOSWAP")) Platform::SwapWindow();
    }
    // Describes the last frame drawn, and is read before the graphics are shut down.
    const auto& stats = Graphics::LastFrameStats();
    state.counters["triangles"] = stats.triangles;
    state.counters["draws"] = stats.drawCalls;
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // Taken down in the reverse order of setup: the world's objects first, then graphics, then the
    // platform under them.
    World::Get().Reset();
    Graphics::Shutdown();
    Platform::Shutdown();
}
// Argument 1 draws a fade over every frame as well.
BENCHMARK(BM_RoomFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace
