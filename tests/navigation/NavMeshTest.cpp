// Baking levels and querying the mesh: paths, snapping, rays and edges.
#include "engine/navigation/NavMesh.h"
#include "tests/navigation/NavFixture.h"

using namespace eng;
using navtest::NavTest;

namespace {

constexpr float kSurface = 0.06f;  // how far the baked surface may sit from the real ground (m)

class NavMeshQueries : public NavTest {};

TEST_F(NavMeshQueries, BakesTheFloorInEitherWindingAndSamplesNearIt) {
    auto flipped = navtest::Floor();
    // Swapping two corners of a triangle reverses its winding, so the second pass bakes the same
    // floor facing down.
    for (size_t i = 0; i < flipped.size(); i += 3) std::swap(flipped[i + 1], flipped[i + 2]);
    for (const auto& level : {navtest::Floor(), flipped}) {
        Bake(level);
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(Vec3(3, 1, 4), 1.5f, hit));
        EXPECT_NEAR(hit.position.x, 3, 1e-3);
        EXPECT_NEAR(hit.position.y, 0, kSurface);
        // The query point is 1 m above the floor, well within the 1.5 m search.
        EXPECT_NEAR(hit.distance, 1, kSurface);
        // The mesh keeps an agent radius from the floor's outer edge.
        ASSERT_TRUE(NavMesh::SamplePosition(Vec3(10.5f, 0, 0), 1.5f, hit));
        // The floor ends at x = 10, and the nearest point of the mesh lies further in than that.
        EXPECT_LT(hit.position.x, 9.8f);
        EXPECT_FALSE(NavMesh::SamplePosition(Vec3(3, 3, 4), 1.5f, hit));
        // `hit` still holds the previous success here, so a failed query has to reset it.
        EXPECT_FALSE(hit.hit);
    }
}

TEST_F(NavMeshQueries, NothingWalkableLeavesNoMesh) {
    EXPECT_FALSE(NavMesh::Bake({}));
    std::vector<Vec3> wall;
    // An upright quad in the plane x = 0: valid triangles, but nothing to stand on.
    navtest::AddQuad(wall, Vec3(0, 0, 0), Vec3(0, 3, 0), Vec3(0, 3, 5), Vec3(0, 0, 5));
    EXPECT_FALSE(NavMesh::Bake(wall));
    EXPECT_FALSE(NavMesh::IsBaked());
    NavPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(Vec3(0), Vec3(1, 0, 0), NavMesh::kAllAreas, path));
    // Without a mesh a path query fails cleanly and marks its result invalid, so callers can check
    // either one.
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
}

TEST_F(NavMeshQueries, BrokenTrianglesAreLoggedAndTheRestBakes) {
    expectErrors = true;
    auto level = navtest::Floor();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first three points form a triangle with a NaN corner and the fourth is left over.
    // Together they bring the floor's 36 corners to 40, one more than 13 whole triangles, so both
    // complaints are expected.
    level.insert(level.end(), {Vec3(nan, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(5, 0, 5)});
    ASSERT_TRUE(NavMesh::Bake(level));
    EXPECT_TRUE(ErrorMentions("not a number"));
    EXPECT_TRUE(ErrorMentions("whole triangles"));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition(Vec3(0, 0.5f, 0), 1, hit));
}

TEST_F(NavMeshQueries, PathThroughTheDoorStartsAtTheStartAndBendsAtTheDoor) {
    Bake(navtest::WallWithDoor());
    NavPath path;
    const Vec3 from(-5, 0, -5), to(5, 0, -5);
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // Start, goal and at least one bend, since the straight line is blocked.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, from.x, 1e-3);
    EXPECT_NEAR(path.corners.front().z, from.z, 1e-3);
    EXPECT_NEAR(path.corners.back().x, to.x, 1e-3);
    // Leaves out the first and last corner. Everything between has to lie in the opening, z 5 to
    // 7, give or take 10 cm.
    for (size_t i = 1; i + 1 < path.corners.size(); ++i) {
        EXPECT_GT(path.corners[i].z, 4.9f) << "corner " << i << " is not at the door";
        EXPECT_LT(path.corners[i].z, 7.1f);
    }
    // Each leg spans 5 m in x and at least 10 m in z, about 11.18 m, so the whole path cannot be
    // much shorter than 22.4 m.
    EXPECT_GT(path.Length(), 2 * std::hypot(5.0f, 10.0f) - 0.5f);
}

TEST_F(NavMeshQueries, UnreachableGoalGivesAPartialPathToTheNearestPoint) {
    Bake(navtest::TwoRooms());
    NavPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vec3(-6, 0, 0), Vec3(6, 0, 1), NavMesh::kWalkable, path));
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    // It ends at the first room's wall facing the goal.
    EXPECT_NEAR(path.corners.back().x, -2.35f, 0.25f);
    // The end keeps the goal's z of 1, so it is the nearest point to the goal and not just any
    // point on the edge.
    EXPECT_NEAR(path.corners.back().z, 1, 0.25f);
}

// `end` is compared only when `found` is true; the failing cases fill it with zeros.
struct SnapCase {
    const char* what;
    Vec3 goal;
    bool found;
    Vec3 end;
};

// Found by the test framework through the argument type, so a failure shows the case's name
// instead of its raw bytes.
void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.what; }

class PathEnds : public NavTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(PathEnds, SnapFromUpToSixMetres) {
    Bake(navtest::Floor());
    const SnapCase& c = GetParam();
    NavPath path;
    EXPECT_EQ(NavMesh::CalculatePath(Vec3(0), c.goal, NavMesh::kAllAreas, path), c.found);
    if (!c.found) {
        // A goal out of reach of the mesh is a failure with no corners, unlike an unreachable goal
        // on the mesh, which gives a partial path.
        EXPECT_EQ(path.status, NavPathStatus::Invalid);
        EXPECT_TRUE(path.empty());
        return;
    }
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_NEAR(path.corners.back().x, c.end.x, 0.15f);
    EXPECT_NEAR(path.corners.back().y, c.end.y, kSurface);
    EXPECT_NEAR(path.corners.back().z, c.end.z, 0.1f);
}

// The cases sit on either side of the 6 m limit: 5.5 m above the floor is found and 6.5 m is not.
// Sideways, x = 14 is 4 m past the floor's edge at 10 and ends near 9.5, while x = 17 is 7 m past
// it and fails.
INSTANTIATE_TEST_SUITE_P(Cases, PathEnds,
                         ::testing::Values(SnapCase{"above", Vec3(4, 5.5f, 2), true, Vec3(4, 0, 2)},
                                           SnapCase{"below", Vec3(4, -5, 2), true, Vec3(4, 0, 2)},
                                           SnapCase{"beside", Vec3(14, 0, 2), true, Vec3(9.5f, 0, 2)},
                                           SnapCase{"too high", Vec3(4, 6.5f, 2), false, Vec3(0)},
                                           SnapCase{"too far out", Vec3(17, 0, 2), false, Vec3(0)}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // Test names may not contain spaces, so "too high" becomes
                             // "too_high".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(NavMeshQueries, RampsAreWalkedUpToTheirSlopeLimit) {
    for (float slope : {30.0f, 60.0f}) {
        // Bakes anew on every pass; the second mesh has to replace the first, or the steep ramp
        // would still look walkable.
        Bake(navtest::Ramp(slope));
        NavPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(Vec3(-5, 0, 0), Vec3(10, 2, 0), NavMesh::kAllAreas, path));
        // Of the two slopes only 30 degrees can be climbed. At 60 the platform is cut off, and the
        // query still succeeds with a path that stops short of it.
        if (slope < 45) {
            EXPECT_EQ(path.status, NavPathStatus::Complete);
            EXPECT_NEAR(path.corners.back().y, 2, kSurface);
        } else {
            EXPECT_EQ(path.status, NavPathStatus::Partial) << slope;
        }
    }
}

TEST_F(NavMeshQueries, AreaMasksSelectTheWalkableArea) {
    Bake(navtest::Floor());
    NavPath all, walkable, none;
    EXPECT_TRUE(NavMesh::CalculatePath(Vec3(0), Vec3(5, 0, 5), NavMesh::kAllAreas, all));
    EXPECT_TRUE(NavMesh::CalculatePath(Vec3(0), Vec3(5, 0, 5), NavMesh::kWalkable, walkable));
    // The whole floor belongs to the walkable area, so both masks must lead to identical corners.
    EXPECT_EQ(all.corners, walkable.corners);
    // An empty mask allows no area at all, so not even the start can be placed.
    EXPECT_FALSE(NavMesh::CalculatePath(Vec3(0), Vec3(5, 0, 5), 0, none));
}

TEST_F(NavMeshQueries, RaysStopAtEdgesAndEdgesAreFound) {
    Bake(navtest::WallWithDoor());
    NavMeshHit hit;
    // True means that the ray was blocked, with the position at the mesh edge. That edge lies
    // before the wall's face at x = -0.2.
    EXPECT_TRUE(NavMesh::Raycast(Vec3(-5, 0, 0), Vec3(5, 0, 0), hit));
    EXPECT_NEAR(hit.position.x, -0.55f, 0.25f);
    // The normal points back towards the side the ray came from.
    EXPECT_NEAR(hit.normal.x, -1, 0.01f);
    // Through the middle of the door nothing blocks the ray: it returns false, and the position is
    // the ray's end.
    EXPECT_FALSE(NavMesh::Raycast(Vec3(-5, 0, 6), Vec3(5, 0, 6), hit));
    EXPECT_NEAR(hit.position.x, 5, 1e-3);

    ASSERT_TRUE(NavMesh::FindClosestEdge(Vec3(-2, 0, -3), hit));
    EXPECT_NEAR(hit.position.x, -0.55f, 0.25f);
    // From x = -2 to the edge near -0.55 is 1.45 m, nearer than any outer edge of the floor.
    EXPECT_NEAR(hit.distance, 1.45f, 0.25f);
}

TEST_F(NavMeshQueries, PointsThatAreNotNumbersAreRefusedAndLogged) {
    Bake(navtest::Floor());
    expectErrors = true;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NavPath path;
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::CalculatePath(Vec3(nan, 0, 0), Vec3(1, 0, 0), NavMesh::kAllAreas, path));
    // Infinity is refused just like NaN.
    EXPECT_FALSE(NavMesh::CalculatePath(Vec3(0), Vec3(1, INFINITY, 0), NavMesh::kAllAreas, path));
    EXPECT_FALSE(NavMesh::SamplePosition(Vec3(0, nan, 0), 2, hit));
    EXPECT_FALSE(NavMesh::Raycast(Vec3(0), Vec3(nan), hit));
    EXPECT_FALSE(NavMesh::FindClosestEdge(Vec3(nan), hit));
    // One error for each of the five refused calls, neither doubled nor left out.
    EXPECT_EQ(errors.size(), 5u);
    // The refused calls must leave the mesh usable for the next good query.
    EXPECT_TRUE(NavMesh::CalculatePath(Vec3(0), Vec3(1, 0, 0), NavMesh::kAllAreas, path));
}

}  // namespace
