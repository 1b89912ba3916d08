/*
 * Builds levels as flat lists of triangle corners and hands them to the navigation bake. The level
 * functions compose boxes and quads, and tests pass the result to Bake before or after making
 * agents. SetUp also installs a triangle source that gathers the LevelBox components of the
 * current world, so that scene loads can bake too; TearDown takes it out again before the world
 * fixture is torn down.
 */
#include "tests/navigation/NavFixture.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

using namespace eng;

namespace navtest {

// Splits along the diagonal from a to c, so the order of the corners decides which way both
// triangles face.
void AddQuad(std::vector<Vec3>& soup, Vec3 a, Vec3 b, Vec3 c, Vec3 d) { soup.insert(soup.end(), {a, b, c, a, c, d}); }

void AddBox(std::vector<Vec3>& soup, Vec3 centre, Vec3 size) {
    const Vec3 h = size * 0.5f;
    // Turns signs of -1 or 1 into a corner of the box; the orders below make all six faces point
    // outwards.
    auto p = [&](float x, float y, float z) { return centre + Vec3(x * h.x, y * h.y, z * h.z); };
    AddQuad(soup, p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1));      // top
    AddQuad(soup, p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1));  // bottom
    AddQuad(soup, p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1));
    AddQuad(soup, p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1));
    AddQuad(soup, p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1));
    AddQuad(soup, p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1));
}

std::vector<Vec3> Floor() {
    std::vector<Vec3> soup;
    // Centred half a metre down with a height of 1, which puts the top at y = 0.
    AddBox(soup, Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    return soup;
}

std::vector<Vec3> WallWithDoor() {
    std::vector<Vec3> soup = Floor();
    // The wall runs along z from -10 to 10 and leaves z 5..7 open.
    AddBox(soup, Vec3(0, 1.5f, -2.5f), Vec3(0.4f, 3, 15));
    // Covers z 7 to 10, while the piece above covers -10 to 5.
    AddBox(soup, Vec3(0, 1.5f, 8.5f), Vec3(0.4f, 3, 3));
    return soup;
}

std::vector<Vec3> TwoRooms() {
    std::vector<Vec3> soup;
    AddBox(soup, Vec3(-6, -0.5f, 0), Vec3(8, 1, 8));
    AddBox(soup, Vec3(6, -0.5f, 0), Vec3(8, 1, 8));
    return soup;
}

std::vector<Vec3> Ramp(float slopeDegrees) {
    std::vector<Vec3> soup = Floor();
    // Horizontal length for a 2 m rise: 30 degrees gives about 3.46 and a foot at x = 4.54, 60
    // degrees about 1.15 and x = 6.85. The top stays at x = 8, where the platform begins.
    const float run = 2.0f / std::tan(slopeDegrees * math::kDegToRad);
    AddQuad(soup, Vec3(8 - run, 0, -2), Vec3(8 - run, 0, 2), Vec3(8, 2, 2), Vec3(8, 2, -2));
    AddBox(soup, Vec3(10, 1, 0), Vec3(4, 2, 4));
    return soup;
}

void NavTest::SetUp() {
    WorldTest::SetUp();
    // Scene loads bake from the LevelBox components, inactive ones included.
    NavMesh::SetLevelTriangleSource([] {
        std::vector<Vec3> soup;
        for (auto& root : World::Get().roots())
            for (LevelBox* box : root->GetComponentsInChildren<LevelBox>(true))
                AddBox(soup, box->object().position(), box->size);
        return soup;
    });
}

void NavTest::TearDown() {
    NavMesh::SetLevelTriangleSource(nullptr);
    WorldTest::TearDown();
}

// A failed assertion leaves this helper but not the calling test, which runs on.
void NavTest::Bake(const std::vector<Vec3>& level) { ASSERT_TRUE(NavMesh::Bake(level)); }

NavMeshAgent* NavTest::MakeAgent(const char* name, Vec3 position) {
    Object* object = world().CreateObject(name);
    object->SetPosition(position);
    return object->AddComponent<NavMeshAgent>();
}

}  // namespace navtest

using navtest::LevelBox;
COMPONENT(LevelBox, Component) { FIELD(size); }
