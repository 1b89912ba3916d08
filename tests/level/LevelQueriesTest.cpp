// Perception and level queries on real colliders: sight lines blocked by the
// level, view cones, where to flee, the nearest living member, list helpers,
// and the floor snapping of level objects.
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "level/objects/HideRenderer.h"
#include "level/objects/LookForFloor.h"
#include "level/queries/AIHelper.h"
#include "level/queries/LevelUtils.h"
#include "tests/level/LevelFixture.h"

using namespace eng;
using namespace game;

namespace {

class LevelQueriesTest : public level_test::LevelTest {
protected:
    // The size is the full edge length, centred on the position: a box of depth 1 at z = 10 has
    // its near face at z = 9.5.
    Object* Box(const std::string& name, Vec3 position, Vec3 size, int layer, const std::string& tag = "Untagged") {
        Object* o = world().CreateObject(name);
        o->SetPosition(position);
        o->layer = layer;
        o->tag = tag;
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    // A point has no collider, so physics queries pass through it; only its position counts.
    Object* Point(const std::string& name, Vec3 position, Object* parent = nullptr) {
        Object* o = world().CreateObject(name, parent);
        o->SetPosition(position);
        return o;
    }
};

constexpr uint32_t kMembers = Layers::Mask(Layers::kMember);

TEST_F(LevelQueriesTest, FoundEnemyTakesTheNearestTargetThatCanBeSeen) {
    Object* ai = Point("Enemy", {0, 0, 0});
    Object* near = Box("Near", {0, 0, 4}, Vec3(0.5f), Layers::kMember, "Player");
    // Far is about 8.9 away and 26.6 degrees off the look, inside both limits but behind Near at
    // 4. The untagged-as-member box below is closer than either and on the same layer, so only its
    // tag keeps it from being chosen.
    Object* far = Box("Far", {4, 0, 8}, Vec3(0.5f), Layers::kMember, "Player");
    Box("Not a member", {0, 0, 2}, Vec3(0.5f), Layers::kMember, "EveryonesEnemy");
    EXPECT_TRUE(AIHelper::FoundEnemy(*ai, 20, 60, kMembers));
    EXPECT_EQ(AIHelper::enemy.get().Get(), near);

    // A wall 1.5 m up between the eyes hides the nearer one.
    Box("Wall", {0, 1.5f, 3}, {2, 1, 0.2f}, Layers::kLevel);
    // The wall covers x from -1 to 1 at z = 3. The line to Near crosses it at x = 0, while the
    // line to Far passes at x = 1.5 and stays clear. The mask names members only, yet the wall
    // still blocks the view.
    EXPECT_TRUE(AIHelper::FoundEnemy(*ai, 20, 60, kMembers));
    EXPECT_EQ(AIHelper::enemy.get().Get(), far);

    // Out of the radius or the cone, nothing is found and the last answer stays.
    EXPECT_FALSE(AIHelper::FoundEnemy(*ai, 3, 60, kMembers));
    // Turned round, the enemy has both targets behind it, so the cone fails although the radius of
    // 20 would do.
    ai->SetEulerAngles({0, 180, 0});
    EXPECT_FALSE(AIHelper::FoundEnemy(*ai, 20, 60, kMembers));
    // A failed search does not clear the shared answer, so callers must go by the returned value
    // and not by whether enemy is set.
    EXPECT_EQ(AIHelper::enemy.get().Get(), far);
}

TEST_F(LevelQueriesTest, BotTargetsAreTheSharedEnemyTagOrTheFaction) {
    Object* ai = Point("Bot", {0, 0, 0});
    Box("Member", {0, 0, 2}, Vec3(0.5f), Layers::kEnemyRoot, "Player");
    Object* rival = Box("Rival", {0, 0, 5}, Vec3(0.5f), Layers::kEnemyRoot, "Raiders");
    uint32_t roots = Layers::Mask(Layers::kEnemyRoot);
    // Member is nearer, at 2 against 5, and on the same layer, but its tag is not the faction
    // asked for, so Rival is taken.
    EXPECT_TRUE(AIHelper::FoundBotEnemy(*ai, 20, 90, roots, "Raiders"));
    EXPECT_EQ(AIHelper::enemy.get().Get(), rival);
    EXPECT_FALSE(AIHelper::FoundBotEnemy(*ai, 20, 90, roots, "Others"));
}

TEST_F(LevelQueriesTest, ViewConeIsStrictAtItsEdge) {
    Object* ai = Point("Eye", {0, 0, 0});
    Object* side = Point("Side", {1, 0, 1});  // 45 degrees off
    // The angle is measured from the look to one side, so 45 admits 45 degrees each way, less the
    // edge itself.
    EXPECT_FALSE(AIHelper::InViewAngle(*ai, *side, 45));
    EXPECT_TRUE(AIHelper::InViewAngle(*ai, *side, 45.5f));
    EXPECT_TRUE(AIHelper::ArrivedAtPosition({0, 0, 0}, {0, 0, 0.4f}, 0.5f));
    // Arrival is strict in the same way: a distance equal to the tolerance has not arrived yet.
    EXPECT_FALSE(AIHelper::ArrivedAtPosition({0, 0, 0}, {0, 0, 0.5f}, 0.5f));
}

TEST_F(LevelQueriesTest, SafePlaceIsTheFarthestPointAwayFromTheTarget) {
    Object* ai = Point("Fleeing", {0, 0, 0});
    Object* target = Point("Target", {0, 0, 5});
    Object* group = Point("Group", {0, 0, 0});
    Point("Behind near", {0, 0, -3}, group);
    Point("Behind far", {1, 0, -9}, group);
    Point("Towards", {0, 0, 20}, group);
    // The two points behind lie 3 and about 9.1 away, so the second wins. Towards is farther
    // still, at 20, but it lies on the target's side and is ruled out.
    EXPECT_EQ(AIHelper::FindSafePlace(*ai, *target, *group), Vec3(1, 0, -9));

    // Every point on the target's side: the drawn one is answered.
    target->SetPosition({0, 0, -50});
    Vec3 answer = AIHelper::FindSafePlace(*ai, *target, *group);
    bool isAChild = false;
    for (auto& child : group->children()) isAChild |= child->position() == answer;
    EXPECT_TRUE(isAChild);
}

TEST_F(LevelQueriesTest, HeadingIsWhereTheLookMeetsTheLevel) {
    Object* target = Point("Walker", {0, 0, 0});
    // With no level geometry to meet, the answer falls back to the target's own position.
    EXPECT_EQ(AIHelper::GetProbablisticPositionOf(*target), Vec3(0));
    Box("Wall", {0, 1.5f, 10}, {4, 4, 1}, Layers::kLevel);
    Vec3 heading = AIHelper::GetProbablisticPositionOf(*target);
    // The wall's centre at 10 less half its depth of 1 gives 9.5. The height of 1.5 shows that the
    // look starts that far above the pivot and runs level.
    EXPECT_NEAR(heading.z, 9.5f, 1e-3f);
    EXPECT_NEAR(heading.y, 1.5f, 1e-3f);
}

TEST_F(LevelQueriesTest, PatrolPointsComeFromTheGroupAndAMissingGroupIsWarnedOf) {
    Object* ai = Point("Bot", {0, 0, 0});
    EXPECT_EQ(AIHelper::GetNextPatrolPoint(nullptr, *ai), nullptr);
    Object* group = Point("Group", {0, 0, 0});
    Object* a = Point("A", {1, 0, 0}, group);
    Object* b = Point("B", {2, 0, 0}, group);
    // The points are drawn at random, so one call would prove little; ten rounds make a wrong pick
    // likely to show.
    for (int i = 0; i < 10; ++i) {
        Object* p = AIHelper::GetNextPatrolPoint(group, *ai);
        EXPECT_TRUE(p == a || p == b);
        // The second argument is the point to leave out, so with two children only b remains,
        // whatever is drawn.
        EXPECT_EQ(AIHelper::GetRandomPatrolPoint(*group, a), b);
    }
}

TEST_F(LevelQueriesTest, BuiltInPushPutsTheNewItemFirstWithinTheLimit) {
    std::vector<Ref<Object>> old{Point("1", {}), Point("2", {}), Point("3", {})};
    Ref<Object> item(Point("new", {}));
    struct Case {
        int limit;
        std::vector<Ref<Object>> expected;
    };
    // With three old entries, a limit of 4 keeps them all behind the new one, and a limit of 3
    // drops the last. Even a limit of 0 keeps the new item.
    for (const Case& c : std::vector<Case>{
             {4, {item, old[0], old[1], old[2]}}, {3, {item, old[0], old[1]}}, {2, {item}}, {0, {item}}}) {
        EXPECT_EQ(LevelUtils::BuiltInPush(old, item, c.limit), c.expected) << "limit " << c.limit;
    }
    EXPECT_EQ(LevelUtils::BuiltInPush({}, item, 3), std::vector<Ref<Object>>{item});
    EXPECT_TRUE(LevelUtils::CheckForDouble(old, old[1]));
    EXPECT_FALSE(LevelUtils::CheckForDouble(old, item));
    // The differences are 1, 2 and 2, so 1 + 4 + 4 = 9; no root is taken.
    EXPECT_FLOAT_EQ(LevelUtils::GetSqrMagnitude({1, 2, 3}, {0, 0, 1}), 9);
}

TEST_F(LevelQueriesTest, FloorSnappingLandsThePivotOrSendsTheObjectOutOfPlay) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, Layers::kLevel);
    Box("Not level", {8, 2, 8}, {2, 1, 2}, Layers::kDefault);
    struct Case {
        Vec3 start;
        float height;
    };
    // The floor's top is at -0.5 + 0.5 = 0. A start at 4.9 still reaches it and one at 6 does not.
    // The fourth marker falls through the box under it, which is not on the level layer, and the
    // last stands beyond the floor's edge at x = 10.
    for (const Case& c : std::vector<Case>{{{1, 2, 3}, 0},
                                           {{1, 4.9f, 3}, 0},
                                           {{-2, 6, 1}, LookForFloor::kOutOfPlay},
                                           {{8, 4.5f, 8}, 0},
                                           {{30, 1, 0}, LookForFloor::kOutOfPlay}}) {
        Object* o = Point("Marker", c.start);
        o->AddComponent<LookForFloor>();
        Frames(1);
        EXPECT_NEAR(o->position().y, c.height, 1e-3f) << "from " << c.start.y;
        // Compared exactly, since snapping may change the height alone.
        EXPECT_EQ(o->position().x, c.start.x);
        EXPECT_EQ(o->position().z, c.start.z);
    }
}

TEST_F(LevelQueriesTest, HiddenMarkersLoseOnlyTheirMesh) {
    Object* marker = Point("Marker", {});
    auto* mesh = marker->AddComponent<MeshRenderer>();
    marker->AddComponent<HideRenderer>();
    Object* bare = Point("Bare", {});
    bare->AddComponent<HideRenderer>();
    // The hiding takes effect within a frame of the component being added, not at once.
    Frames(1);
    EXPECT_FALSE(mesh->enabled());
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->GetComponent<HideRenderer>()->render.Get(), mesh);
    // An object without a mesh is allowed: the reference just stays empty.
    EXPECT_FALSE(bare->GetComponent<HideRenderer>()->render);
}

}  // namespace
