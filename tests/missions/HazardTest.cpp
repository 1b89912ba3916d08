// Hazards on the shipped player and the shipped gunman: the rotating saw
// kills a member with its death animation, the spiked wood drops it as a
// ragdoll with the death screen, both kill an enemy through its root and
// leave grenades alone; the moving saw's legs and spin.
#include "enemies/damage/MainDamageReciever.h"
#include "engine/scene/Prefab.h"
#include "missions/hazards/KillingWood.h"
#include "missions/hazards/MovingSaw.h"
#include "missions/hazards/RotationgSaw.h"
#include "tests/missions/DoorsFixture.h"

#include <cmath>
#include <string>

using namespace eng;
using namespace game;

namespace {

// Puts a hazard into the playground and lets the shipped player walk into it, or moves a shipped
// gunman into it, then checks who died and what the player sees. HazardAt writes the scene text:
// one trigger box, 1.2 m wide and 0.4 m deep at the given z, carrying the named component with its
// default fields. The moving saw needs no victim; its test follows the blade's position and
// rotation over counted frames.
std::string HazardAt(const std::string& component, float z) {
    return R"(
- name: Hazard
  position: [0, 0, )" +
           std::to_string(z) + R"(]
  BoxCollider: {center: [0, 0.9, 0], size: [1.2, 1.6, 0.4], isTrigger: true}
  )" + component +
           ": {}\n";
}

class HazardTest : public doors_test::DoorsTest {
protected:
    // Looked up on each call, so it stays right when a test loads the playground more than once.
    PlayerDamageReciever* Damage() { return Player()->GetComponent<PlayerDamageReciever>(); }
};

TEST_F(HazardTest, TheRotatingSawKillsAMemberWithItsDeathAnimation) {
    LoadPlayground(HazardAt("RotationgSaw", 2));
    ASSERT_TRUE(WalkForwardUntil([&] { return Damage()->dead; }));
    EXPECT_TRUE(Playing("DeathFall"));
    EXPECT_FALSE(gui->pauseStatus) << "no death screen: control passes on";
}

TEST_F(HazardTest, TheKillingWoodDropsAMemberAsARagdollWithTheDeathScreen) {
    WriteResource("Prefabs/Test/Gore.yaml", "name: Gore\n");
    LoadPlayground(HazardAt("KillingWood", 2));
    // The effect is put in after loading and before the walk, so it is in place when the wood
    // kills.
    At("Hazard")->GetComponent<KillingWood>()->particles = Prefab::Load("Prefabs/Test/Gore");
    ASSERT_TRUE(WalkForwardUntil([&] { return Damage()->dead; }, 200));
    EXPECT_FALSE(Playing("DeathFall"));
    EXPECT_TRUE(gui->pauseStatus) << "the death screen shows at once";
    Object* gore = world().Find("Gore");
    ASSERT_NE(gore, nullptr);
    // The spawned effect lives for kGoreSeconds; the extra 0.1 s makes sure the moment of removal
    // has passed.
    Seconds(KillingWood::kGoreSeconds + 0.1f);
    EXPECT_EQ(world().Find("Gore"), nullptr);
}

TEST_F(HazardTest, BothHazardsKillAnEnemyThroughItsRootAndIgnoreGrenades) {
    for (const char* hazard : {"RotationgSaw", "KillingWood"}) {
        SCOPED_TRACE(hazard);
        // The player is not walked in this test, so the hazard at z 8 is met only by the grenade,
        // which lies inside the box from the start, and later by the gunman.
        LoadPlayground(HazardAt(hazard, 8) + R"(
- name: Grenade
  layer: 20
  position: [0, 0.5, 8]
  Rigidbody: {isKinematic: true}
  SphereCollider: {radius: 0.1}
)");
        Frames(5, kFrame);
        EXPECT_TRUE(At("Grenade")->activeSelf());
        // Spawned at x 3, well outside the box's half width of 0.6. The first check thus shows
        // that he is alive before contact, and moving him to x 0.3 is what kills him.
        Object* gunman =
            world().Instantiate(*Prefab::Load("Prefabs/Enemies/Level0/RifleGuy"), Vec3(3, 0, 8), Quat(1, 0, 0, 0));
        auto* main = gunman->GetComponent<MainDamageReciever>();
        ASSERT_NE(main, nullptr);
        Frames(3, kFrame);
        EXPECT_FALSE(main->dead);
        gunman->SetPosition({0.3f, 0, 8});
        Frames(3, kFrame);
        EXPECT_TRUE(main->dead);
        // The player shares the scene with the hazard, so this shows that the kill went to the one
        // who touched it.
        EXPECT_FALSE(Damage()->dead);
    }
}

TEST_F(HazardTest, TheMovingSawRunsItsLegsBackAndForthAndAlwaysSpins) {
    LoadPlayground(R"(
- {name: Start, position: [-2, 0, 5]}
- {name: End, position: [2, 0, 5]}
- name: Track
  MovingSaw: {startPos: /Start, endPos: /End, saw: /Blade}
- {name: Blade, position: [-2, 1, 5]}
- name: StillTrack
  MovingSaw: {startPos: /Start, endPos: /End, saw: /StillBlade, moveDir: 0, axisZ: true}
- {name: StillBlade, position: [0, 1, 9]}
)");
    Object* blade = At("Blade");
    auto* track = At("Track")->GetComponent<MovingSaw>();
    const float leg = 1 / track->moveSpeed;  // about 1.43 s
    track->moveProgress = 0;                 // the leg starts now
    int frames = 0;
    // The loop ends when the saw turns round; the cap of 200 frames keeps a saw that never turns
    // from hanging the test.
    while (track->moveDir == MovingSaw::kForward && frames < 200) {
        Frame();
        ++frames;
    }
    // The turn can be noticed only at the end of a frame, hence the tolerance of one and a half
    // frames.
    EXPECT_NEAR(frames * kFrame, leg, 1.5f * kFrame);
    EXPECT_GT(blade->position().x, 1.85f) << "the end of the first leg";
    // Start and End lie at height 0 but the blade keeps its own height of 1: without axisZ only x
    // follows the markers.
    EXPECT_EQ(blade->position().y, 1);
    EXPECT_EQ(blade->position().z, 5);
    // The leg back covers 4 m in about 1.43 s, so half of it ends near x 0. At that speed a frame
    // is worth about 0.07 m, and the tolerance allows two of them.
    Seconds(leg * 0.5f);
    EXPECT_NEAR(blade->position().x, 0, 0.15f) << "half way back";

    Object* still = At("StillBlade");
    // With moveDir 0 the blade is not even drawn to Start; it stays where the scene put it and
    // only spins.
    EXPECT_EQ(still->position(), Vec3(0, 1, 9));
    // One frame turns it 2000 degrees a second times the frame: 50 degrees.
    Quat before = still->rotation();
    Frame();
    // The rotation from the old pose to the new one gives the angle turned whatever the axis, so
    // the test does not depend on which way the blade faces.
    float turned = glm::degrees(glm::angle(glm::inverse(before) * still->rotation()));
    EXPECT_NEAR(turned, MovingSaw::kSpinSpeed * kFrame, 0.5f);
}

}  // namespace
