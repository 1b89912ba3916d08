// Rays, sweeps and overlaps against a live scene.
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "tests/physics/PhysicsScene.h"

using namespace eng;
using physics_tests::PhysicsTest;

namespace {

class Queries : public PhysicsTest {};

// A mask holds a bit for each layer, so several layers are asked for by joining masks with |.
constexpr uint32_t kLevelMask = Layers::Mask(Layers::kLevel);

TEST_F(Queries, RayGivesTheNearestHitWithTheCollidersOwnObjectAndBounds) {
    Object* root = Box("Root", {0, 0, 10}, {2, 2, 2}, Layers::kEnemyRoot);
    Object* part = Box("Part", {0, 0, 5}, {1, 1, 1}, Layers::kEnemy, root);
    part->tag = "Head";
    part->GetComponent<BoxCollider>()->isTrigger = true;
    RaycastHit hit;
    // Not a unit direction; the range is in metres.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 7}, hit, 20));
    // The part is a child of the root, yet the hit names the object that holds the collider, not
    // the top of the hierarchy.
    EXPECT_EQ(hit.object(), part);
    EXPECT_EQ(hit.object()->tag, "Head");
    // The part's centre at 5 less half its size gives 4.5. Measured in lengths of the direction
    // given, it would come out as 4.5 / 7, about 0.64.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-5f);
    Bounds b = hit.collider->bounds();
    EXPECT_NEAR(b.min.z, 4.5f, 1e-4f);
    EXPECT_NEAR(b.max.z, 5.5f, 1e-4f);
    // The range ends 0.1 m short of the face.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
    // Only the mask filters: the root and its part are separate hits.
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 20, Layers::Mask(Layers::kEnemy) | Layers::Mask(13));
    // Mask(13) stands for the root's layer here: the root is found through it alone further down.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object(), part);
    EXPECT_EQ(all[1].object(), root);
    // The part is nearer but not on the asked layer, so the ray passes through it to the root's
    // face at z = 9.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20, Layers::Mask(13)));
    EXPECT_EQ(hit.object(), root);
}

TEST_F(Queries, RaysStartingInOrOnAShape) {
    struct Case {
        const char* shape;
        Vec3 origin, direction;
        bool hitsIt;
        // Read only for cases that hit; the zeros in the other rows are fillers.
        float distance;
    };
    // Each shape is centred at the origin, 1 m to its surface along x.
    const Case cases[] = {
        {"box", {0, 0, 0}, {1, 0, 0}, false, 0},        // from inside: ignored
        {"box", {0.9995f, 0, 0}, {-1, 0, 0}, true, 0},  // within 1 mm, pointing in
        {"box", {1.0005f, 0, 0}, {-1, 0, 0}, true, 0.0005f},
        {"box", {0.9995f, 0, 0}, {1, 0, 0}, false, 0},  // within 1 mm, pointing out
        {"ball", {0.2f, 0, 0}, {1, 0, 0}, false, 0},
        {"ball", {0.9995f, 0, 0}, {-1, 0, 0}, true, 0},
        {"ball", {3, 0, 0}, {-1, 0, 0}, true, 2},
        {"capsule", {0, 0.5f, 0}, {0, 1, 0}, false, 0},
        {"capsule", {0, 2.9995f, 0}, {0, -1, 0}, true, 0},
        {"capsule", {3, 1, 0}, {-1, 0, 0}, true, 2},  // the side
        {"capsule", {0, 5, 0}, {0, -1, 0}, true, 2},  // the cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " from " + std::to_string(c.origin.x) + "," + std::to_string(c.origin.y));
        // Removes the previous shape, which sits at the same place and would answer for the next
        // one.
        world().Reset();
        Object* o = world().CreateObject("Shape");
        o->layer = Layers::kLevel;
        if (std::string(c.shape) == "box") o->AddComponent<BoxCollider>()->size = Vec3(2);
        if (std::string(c.shape) == "ball") o->AddComponent<SphereCollider>()->radius = 1;
        if (std::string(c.shape) == "capsule") {
            auto* capsule = o->AddComponent<CapsuleCollider>();
            capsule->radius = 1;
            // The height includes the caps: the tips are at y = 3 and -3, and the straight side
            // runs from -2 to 2. A ray from y = 5 straight down therefore travels 2 m.
            capsule->height = 6;
        }
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.origin, c.direction, hit, 10), c.hitsIt);
        if (c.hitsIt) {
            // Tight enough to tell the case 0.0005 m outside the box from a distance of 0.
            EXPECT_NEAR(hit.distance, c.distance, 2e-4f);
        }
    }
}

// Moves, layers, activation and enabling must show in the next query with no step or explicit
// sync. Each change is undone before the next, so every miss has a single cause.
TEST_F(Queries, SeeEveryEarlierChangeInTheSameFrameBeforeAnyStep) {
    Object* door = Box("Door", {0, 0, 5}, {2, 2, 0.2f});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10));
    // The door now spans x = 9 to 11, clear of the ray along x = 0.
    door->SetPosition({10, 0, 5});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10));
    door->SetPosition({0, 0, 5});
    door->layer = Layers::kItems;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10, kLevelMask));
    door->layer = Layers::kLevel;
    door->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10));
    door->SetActive(true);
    door->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10));
    door->GetComponent<BoxCollider>()->SetEnabled(true);
    // A parent's move carries a child collider along (an animated bone).
    Object* arm = world().CreateObject("Arm");
    // The arm is still at the origin, so attaching the door leaves it where it was; the later move
    // of the arm alone lifts it to y = 3.
    door->SetParent(arm);
    arm->SetPosition({0, 3, 0});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10));
    EXPECT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, 10));
    // A shape change is seen once synced.
    door->GetComponent<BoxCollider>()->size = {20, 2, 0.2f};
    // Unlike the changes above, a new size is synced explicitly before the query. The ray at x = 8
    // needs the new half width of 10; the old one was 1.
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast({8, 3, 0}, {0, 0, 1}, 10));
}

TEST_F(Queries, HitTriggersAndControllers) {
    Object* volume = Box("Volume", {0, 0, 3}, {1, 1, 1}, Layers::kItems);
    volume->GetComponent<BoxCollider>()->isTrigger = true;
    Object* member = world().CreateObject("Member");
    // The default controller is 1.8 m tall with its feet at the origin, so this puts its middle at
    // the ray's height. With a radius of 0.4 it is met at 6 - 0.4 = 5.6.
    member->SetPosition({0, -0.9f, 6});
    member->layer = Layers::kMember;
    member->AddComponent<CharacterController>();
    RaycastHit hit;
    // The default mask includes the trigger's layer, and a trigger counts as a hit, so the volume
    // hides the member behind it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.object(), volume);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, Layers::Mask(Layers::kMember)));
    EXPECT_EQ(hit.object(), member);
    EXPECT_NEAR(hit.distance, 5.6f, 1e-3f);
}

TEST_F(Queries, RaycastAllListsEachColliderOnceNearestFirst) {
    // Built from far to near, so creation order is the reverse of the expected one: the first made
    // is Slab4 at z = 8, the last Slab0 at z = 0. The number in the name is the expected rank.
    for (int i = 0; i < 5; ++i) Box("Slab" + std::to_string(4 - i), {0, 0, float(8 - 2 * i)}, {4, 4, 0.5f});
    auto first = Physics::RaycastAll({0, 0, -1}, {0, 0, 1}, 100);
    ASSERT_EQ(first.size(), 5u);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].object()->name, "Slab" + std::to_string(i));
    auto again = Physics::RaycastAll({0, 0, -1}, {0, 0, 1}, 100);
    // Compares the collider pointers, so a repeated query must return the very same sequence.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].collider, again[i].collider);
}

TEST_F(Queries, SphereCastMeasuresTheCentresTravelAndIgnoresWhatItStartsIn) {
    Box("Wall", {0, 0, 10}, {4, 4, 1});
    Box("Around", {0, 0, 0}, {1, 1, 1});  // the ball starts inside this one
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 2}, hit, 20));
    EXPECT_EQ(hit.object()->name, "Wall");
    EXPECT_NEAR(hit.distance, 9.0f, 0.01f);  // 9.5 to the face minus the radius
    // The point lies on the wall's face while the distance is how far the centre moved, so the two
    // differ by the radius.
    EXPECT_NEAR(hit.point.z, 9.5f, 0.01f);
    // A range of 8.9 is short of the 9 m the centre needs, though the face would be within reach
    // of range plus radius only from 9 on.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 8.9f));
}

TEST_F(Queries, CapsuleCastAllAndOverlapsReturnEachColliderOnce) {
    Box("Near", {0, 1, 3}, {1, 4, 1});
    Box("Far", {0, 1, 6}, {1, 4, 1});
    Box("Start", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    auto hits = Physics::CapsuleCastAll({0, 0, 0}, {0, 2, 0}, 0.4f, {0, 0, 1}, 10);
    // The box the capsule starts in is listed too, at distance 0, whereas the single sphere cast
    // leaves such a box out.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object()->name, "Start");
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].object()->name, "Near");
    // Near's face is at z = 2.5, and the capsule's radius of 0.4 takes the rest.
    EXPECT_NEAR(hits[1].distance, 2.1f, 0.01f);
    EXPECT_EQ(hits[2].object()->name, "Far");

    auto inside = Physics::OverlapSphere({0, 1, 3}, 2.8f);  // Start's nearest corner is 3.04 m away
    // Near contains the ball's centre, and Far's face at z = 5.5 is 2.5 m away, inside the radius
    // of 2.8.
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_EQ(inside[0]->object().name, "Near");
    EXPECT_EQ(inside[1]->object().name, "Far");
    // The centre lies in the gap between the boxes: Far is 0.9 m away and touched, Near 1.1 m away
    // and not.
    EXPECT_TRUE(Physics::CheckSphere({0, 1, 4.6f}, 1.0f));
    EXPECT_FALSE(Physics::CheckSphere({3, 1, 4.5f}, 1.0f));
    // The ball reaches the three boxes, so the mask alone empties the result.
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, 3}, 10, Layers::Mask(Layers::kItems)).empty());
}

// A ball over a crowd of level boxes asks for the two member boxes among
// them: the few colliders of the asked layers are listed, and the list follows
// layer changes, activation and destruction.
TEST_F(Queries, OverlapOnAFewLayersFollowsTheirColliders) {
    // NOLINTNEXTLINE(bugprone-integer-division): laid out in whole rows
    for (int i = 0; i < 24; ++i) Box("Wall" + std::to_string(i), {float(i % 6), 0, float(i / 6)}, {0.5f, 0.5f, 0.5f});
    // Shares its exact place with a wall, as Second does, so the layer is all that separates them
    // in the query.
    Object* first = Box("First", {1, 0, 1}, {0.5f, 0.5f, 0.5f}, Layers::kMember);
    Object* second = Box("Second", {2, 0, 2}, {0.5f, 0.5f, 0.5f}, Layers::kMember);
    Box("Away", {40, 0, 0}, {0.5f, 0.5f, 0.5f}, Layers::kMember);
    constexpr uint32_t kMembers = Layers::Mask(Layers::kMember);
    // Queries afresh on each call, so the checks below see the state left by the line before them.
    auto names = [&] {
        std::vector<std::string> found;
        for (Collider* c : Physics::OverlapSphere({2, 0, 2}, 4, kMembers)) found.push_back(c->object().name);
        return found;
    };
    // Second sits at the ball's very centre yet comes after First, so this list is not sorted by
    // distance.
    EXPECT_EQ(names(), (std::vector<std::string>{"First", "Second"}));
    // The 24 walls and two members. The farthest wall's centre, at (5, 0, 0), is about 3.6 m away,
    // within the radius of 4; Away is far outside.
    EXPECT_EQ(Physics::OverlapSphere({2, 0, 2}, 4).size(), 26u);
    first->layer = Layers::kLevel;
    EXPECT_EQ(names(), (std::vector<std::string>{"Second"}));
    first->layer = Layers::kMember;
    second->SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"First"}));
    second->SetActive(true);
    // Active again but out of reach, so the result stays the same for a different reason than
    // before.
    second->SetPosition({30, 0, 0});
    EXPECT_EQ(names(), (std::vector<std::string>{"First"}));
    world().Destroy(first);
    // A step runs after the destruction before the list is expected to be empty.
    Steps(1);
    EXPECT_TRUE(names().empty());
}

TEST_F(Queries, RaysOnAFewLayersHitWhatTheWholeTreeWouldAndFollowChanges) {
    // A crowd on one layer and a few walls (one turned, one a mesh) on another:
    // a Level ray lists the walls itself instead of walking the crowd.
    // NOLINTNEXTLINE(bugprone-integer-division): laid out in whole rows
    for (int i = 0; i < 40; ++i) Ball("Crowd" + std::to_string(i), {float(i % 8) - 4, 0, float(i / 8) + 2}, 0.3f);
    Box("Near", {0, 0, 4}, {2, 2, 0.2f});
    Object* turned = Box("Turned", {0.5f, 0, 8}, {2, 2, 0.2f});
    turned->SetEulerAngles({0, 40, 0});
    Object* mesh = world().CreateObject("MeshWall");
    mesh->layer = Layers::kLevel;
    mesh->SetPosition({0, 0, 12});
    mesh->AddComponent<MeshCollider>()->SetTriangles({{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}, {-3, 3, 0}},
                                                     {0, 1, 2, 0, 2, 3});
    // Lets the query filter by mask, giving the name and distance of each hit in order.
    auto levelHits = [](Vec3 from, Vec3 direction) {
        std::vector<std::pair<std::string, float>> out;
        for (auto& hit : Physics::RaycastAll(from, direction, 30, kLevelMask))
            out.emplace_back(hit.collider->object().name, hit.distance);
        return out;
    };
    // The reference: asks for every layer and picks the Level hits afterwards, so the mask plays
    // no part.
    auto levelHitsOfAll = [](Vec3 from, Vec3 direction) {
        std::vector<std::pair<std::string, float>> out;
        for (auto& hit : Physics::RaycastAll(from, direction, 30))
            if (hit.collider->object().layer == Layers::kLevel)
                out.emplace_back(hit.collider->object().name, hit.distance);
        return out;
    };
    const std::pair<Vec3, Vec3> rays[] = {
        {{0, 0, 0}, {0, 0, 1}},   {{0.2f, 0.5f, 0}, {0.05f, 0, 1}}, {{-3, 0, 0}, {0.3f, 0, 1}}, {{5, 0, 8}, {-1, 0, 0}},
        {{0, 0, 20}, {0, 0, -1}}, {{0, 5, 8}, {0, -1, 0}},          {{9, 0, 0}, {0, 0, 1}},
    };
    for (auto [from, direction] : rays) {
        auto hits = levelHits(from, direction);
        // Names, order and distances must match exactly, with no tolerance on the floats, so both
        // ways must arrive at identical numbers. The last ray, at x = 9, passes everything by and
        // compares two empty lists.
        EXPECT_EQ(hits, levelHitsOfAll(from, direction)) << from.x << "," << from.z;
    }
    // Near, Turned and the mesh are hit by this ray, which proves the comparison above was not
    // just between empty lists.
    ASSERT_EQ(levelHits({0, 0, 0}, {0, 0, 1}).size(), 3u);

    turned->SetActive(false);
    EXPECT_EQ(levelHits({0, 0, 0}, {0, 0, 1}).size(), 2u);
    turned->SetActive(true);
    // Active again but 20 m to the side, so the count stays at 2 because of the move.
    turned->SetPosition({20, 0, 8});
    EXPECT_EQ(levelHits({0, 0, 0}, {0, 0, 1}).size(), 2u);
    mesh->layer = Layers::kDefault;
    // Moving the mesh to another layer leaves Near alone, with its face at 4 - 0.1 = 3.9.
    EXPECT_EQ(levelHits({0, 0, 0}, {0, 0, 1}), (std::vector<std::pair<std::string, float>>{{"Near", 3.9f}}));
}

TEST_F(Queries, OverlapWithAFilterLeavesOutOnlyWhatItRefuses) {
    for (int i = 0; i < 12; ++i) {
        Object* ball = Ball("Ball" + std::to_string(i), {float(i), 0, 0}, 0.4f);
        // Balls 0, 3, 6 and 9 are players, but the ball of the query reaches only 3 and 6.
        ball->tag = i % 3 == 0 ? "Player" : "Untagged";
    }
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        out.reserve(found.size());
        for (Collider* c : found) out.push_back(c->object().name);
        return out;
    };
    auto players = Physics::OverlapSphere({4, 0, 0}, 3.5f, Physics::kAllLayers,
                                          [](const Collider& c) { return c.object().tag == "Player"; });
    EXPECT_EQ(names(players), (std::vector<std::string>{"Ball3", "Ball6"}));
    // An empty filter refuses nothing and must give the same list as leaving the filter out.
    auto all = Physics::OverlapSphere({4, 0, 0}, 3.5f, Physics::kAllLayers, {});
    EXPECT_EQ(names(all), names(Physics::OverlapSphere({4, 0, 0}, 3.5f)));
    // The query spans x = 0.5 to 7.5. Ball1 begins at 0.6 and Ball7 at 6.6, so both are touched;
    // Ball0 ends at 0.4 and Ball8 begins at 7.6, so neither is.
    EXPECT_EQ(all.size(), 7u);
}

TEST_F(Queries, MeshAndTerrainAreHit) {
    Object* ramp = world().CreateObject("Ramp");
    ramp->layer = Layers::kLevel;
    ramp->SetPosition({0, 0, 0});
    // One quad rising 1 m over 2 m along z.
    ramp->AddComponent<MeshCollider>()->SetTriangles({{-1, 0, 0}, {1, 0, 0}, {1, 1, 2}, {-1, 1, 2}},
                                                     {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 1}, {0, -1, 0}, hit, 10));
    // Halfway along the 2 m run the ramp has risen half of its 1 m.
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    // A rise of 1 over 2 gives an upward part of 2 / sqrt(5), about 0.89. The sign also shows that
    // the triangles face up.
    EXPECT_GT(hit.normal.y, 0.8f);

    Object* ground = world().CreateObject("Ground");
    ground->layer = Layers::kLevel;
    ground->SetPosition({10, 0, 0});
    auto* terrain = ground->AddComponent<TerrainCollider>();
    terrain->size = {10, 5, 10};
    // Three samples a side over 10 m lie 5 m apart. Heights are fractions of the vertical size, so
    // the middle 1 becomes 5 m, at x = 15, z = 5.
    terrain->SetHeights(3, 3, {0, 0, 0, 0, 1, 0, 0, 0.5f, 0});
    for (Vec3 at : {Vec3(15, 0, 5), Vec3(13, 0, 7), Vec3(17.5f, 0, 2), Vec3(12, 0, 9)}) {
        ASSERT_TRUE(Physics::Raycast(at + Vec3(0, 20, 0), {0, -1, 0}, hit, 40));
        // Checks the ray against the terrain's own sampling, on a grid point and between grid
        // points.
        EXPECT_NEAR(hit.point.y, terrain->SampleHeight(at), 2e-3f) << at.x << "," << at.z;
    }
    // Pins one height to a known value, because the comparison above would also pass if both
    // answers were wrong in the same way.
    EXPECT_NEAR(terrain->SampleHeight({15, 0, 5}), 5, 1e-4f);
}

TEST_F(Queries, NotANumberFindsNothingAndIsLogged) {
    expectErrors = true;
    // Stands in the path of an ordinary ray along z, so the misses come from the bad numbers and
    // not from an empty scene.
    Box("Wall", {0, 0, 5}, {4, 4, 1});
    EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, {0, 0, 1}, 10));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, NAN}, 10));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, NAN}, 1).empty());
    EXPECT_TRUE(ErrorMentions("not a number"));
}

TEST_F(Queries, StaticTrianglesCoverSolidStaticCollidersOnTheMask) {
    Box("Block", {1, 2, 3}, {2, 4, 6});
    Object* moving = Box("Crate", {0, 10, 0}, {1, 1, 1});
    Body(moving);
    Object* volume = Box("Volume", {0, 20, 0}, {1, 1, 1});
    volume->GetComponent<BoxCollider>()->isTrigger = true;
    Box("Item", {0, 30, 0}, {1, 1, 1}, Layers::kItems);
    auto soup = Physics::GatherStaticTriangles(kLevelMask);
    // Just the block: 12 triangles of 3 points each. The crate is left out for its body, the
    // volume as a trigger and the item for its layer.
    ASSERT_EQ(soup.size(), 36u);
    float area = 0;
    for (size_t i = 0; i < soup.size(); i += 3) {
        // The cross product is normal to the triangle and twice its area long, so it serves both
        // the area sum and the winding check.
        Vec3 n = glm::cross(soup[i + 1] - soup[i], soup[i + 2] - soup[i]);
        area += glm::length(n) / 2;
        Vec3 centroid = (soup[i] + soup[i + 1] + soup[i + 2]) / 3.f;
        // The block is convex and centred at (1, 2, 3), so an outward normal points the same way
        // as the line from that centre to the triangle.
        EXPECT_GT(glm::dot(n, centroid - Vec3(1, 2, 3)), 0) << "wound toward the outside";
    }
    // The six faces add up to 2 * (8 + 24 + 12) = 88, so a missing or doubled triangle would show.
    EXPECT_NEAR(area, 2 * (2 * 4 + 4 * 6 + 2 * 6), 1e-3f);
}

}  // namespace
