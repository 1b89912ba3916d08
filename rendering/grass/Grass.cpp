/*
 * Builds the whole field once at the start and afterwards updates only the material. GenerateGrass
 * picks random ground points and fills the vertex, corner, sway and index lists, which CreateMesh
 * takes over and attaches to the object. Each frame the main camera's right and up axes go to the
 * shader, so the blades turn with the view while the mesh stays untouched.
 */
#include "rendering/grass/Grass.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Terrain.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <algorithm>

namespace game {

COMPONENT(Grass, Component) {
    FIELD(material);
    FIELD(BladesCount);
    FIELD(size);
}

namespace {

constexpr int kCornersPerBlade = 4;
constexpr int kIndicesPerBlade = 6;
/// A million vertices: far more than a field needs, well inside 32-bit indices.
constexpr int kMaxBlades = 250'000;
/// Corner coordinates in vertex order: right top, right bottom, left top, left bottom.
constexpr Vec2 kCorners[kCornersPerBlade] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};

// Unit length, so that the axes carry no scale; w is 0 because this is a direction and not a
// point.
Vec4 Direction(const Vec3& v) { return Vec4(glm::normalize(v), 0); }

}  // namespace

void Grass::OnStart() {
    GenerateGrass(BladesCount);
    if (material) material->SetVector("Size", Vec4(size.x, size.y, 0, 0));
}

void Grass::OnFrame() {
    if (!material) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    material->SetVector("Right", Direction(camera->object().right()));
    material->SetVector("Up", Direction(camera->object().up()));
}

void Grass::GenerateGrass(int count) {
    Terrain* terrain = Terrain::ActiveTerrain();
    if (!terrain) return;
    // The cap also keeps the int arithmetic below in range: 300,000 requested blades become
    // 250,000, with 1,000,000 vertices and 1,500,000 indices.
    if (count > kMaxBlades) {
        Log::Warning("Grass on '{}': {} blades are more than one mesh takes; making {}", object().Path(), count,
                     kMaxBlades);
        count = kMaxBlades;
    }
    // A negative count must become 0 before the casts to size_t, where it would turn into a huge
    // reservation.
    count = std::max(count, 0);
    // CreateMesh takes the bounds from this member, so it has to be set before that call.
    terrainSize_ = terrain->size;
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    std::vector<Vec2> uv1, uv2;
    vertices.reserve(size_t(count) * kCornersPerBlade);
    uv1.reserve(vertices.capacity());
    uv2.reserve(vertices.capacity());
    indices.reserve(size_t(count) * kIndicesPerBlade);
    for (int blade = 0; blade < count; ++blade) {
        // The draws go x, z, sway, so a seed gives the same field everywhere.
        float x = Random::Range(0.0f, terrainSize_.x);
        float z = Random::Range(0.0f, terrainSize_.z);
        Vec3 ground(x, terrain->SampleHeight(Vec3(x, 0, z)), z);
        float sway = Random::Range(-1.0f, 1.0f);
        auto first = uint32_t(blade * kCornersPerBlade);
        // The four vertices share position and sway and differ only in the corner stored in uv1,
        // which is what tells them apart.
        for (const Vec2& corner : kCorners) {
            vertices.push_back(ground);
            uv1.push_back(corner);
            uv2.emplace_back(sway, 0);
        }
        // Two triangles share the edge from right bottom to left top and wind the same way. Blade
        // 2 starts at vertex 8 and gives 8, 9, 10 and 10, 9, 11.
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    CreateMesh(std::move(vertices), std::move(indices), std::move(uv1), std::move(uv2));
}

void Grass::CreateMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices, std::vector<Vec2> uv1,
                       std::vector<Vec2> uv2) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Grass";
    mesh->vertices = std::move(vertices);
    mesh->uv = std::move(uv1);
    mesh->uv2 = std::move(uv2);
    mesh->indices = std::move(indices);
    auto* filter = object().AddComponent<MeshFilter>();
    auto* renderer = object().AddComponent<MeshRenderer>();
    renderer->materials = {material};
    // The shader moves the corners apart, so the bounds are the terrain's box.
    mesh->SetBounds({Vec3(0), terrainSize_});
    mesh->RecalculateNormals();
    mesh->MarkChanged();
    filter->SetMesh(mesh);
}

}  // namespace game
