// The team as the level puts it down at its start: the two bots beside the
// player, apart from it and from each other, and on its side of a wall.
#include "level/runtime/TeamPlacement.h"
#include "tests/characters/SquadFixture.h"

using namespace eng;
using namespace game;
using squad_test::SquadTest;

namespace {

class TeamSpawnTest : public SquadTest {
protected:
    static float Flat(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

    /// The members' spots right after the level's start step, for one seed.
    std::vector<Vec3> SpawnWithSeed(int seed, const std::string& extra = "") {
        Random::Seed(seed);
        std::vector<Vec3> spots;
        if (!LoadSquad(extra)) return spots;
        for (int slot = 0; slot < 3; ++slot) spots.push_back(Member(slot)->position());
        return spots;
    }
};

TEST_F(TeamSpawnTest, BotsStandApartBesideThePlayer) {
    // Allowance for what the bots' first frames move them.
    constexpr float kSettle = 0.05f;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<Vec3> spots = SpawnWithSeed(seed);
        ASSERT_EQ(spots.size(), 3u);
        for (int slot : {1, 2}) {
            EXPECT_LE(std::abs(spots[slot].x - spots[0].x), LevelControl::kSpawnScatter + kSettle);
            EXPECT_LE(std::abs(spots[slot].z - spots[0].z), LevelControl::kSpawnScatter + kSettle);
            EXPECT_GE(Flat(spots[slot], spots[0]), team_placement::kMemberSpacing - kSettle);
        }
        EXPECT_GE(Flat(spots[1], spots[2]), team_placement::kMemberSpacing - kSettle);
    }
}

TEST_F(TeamSpawnTest, AWallBesideThePlayerKeepsTheBotsOnItsSide) {
    // The player stands at the origin, a wall half a metre off on +x.
    const std::string wall = R"(
- name: Wall
  layer: Level
  position: [0.6, 1.5, 0]
  BoxCollider: {size: [0.2, 3, 12]}
)";
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<Vec3> spots = SpawnWithSeed(seed, wall);
        ASSERT_EQ(spots.size(), 3u);
        for (int slot : {1, 2}) EXPECT_LT(spots[slot].x, 0.5f) << "slot " << slot;
    }
}

}  // namespace
