// Hand grenades and launcher rounds on the real physics: what a blast hurts
// and how much, who hears it, the fuse, and a round that bursts on contact.
#include "characters/member/PlayerDamageReciever.h"
#include "characters/weapons/Grenade.h"
#include "characters/weapons/LauncherGrenade.h"
#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/Ubot.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Reflection.h"
#include "level/common/DamageParams.h"
#include "tests/characters/MemberFixture.h"

using namespace eng;
using namespace game;

namespace {

/// A body part stand-in: keeps every hit it is sent.
class BlastTally : public Component {
public:
    std::vector<DamageParams> hits;
    void GetDamage(DamageParams hit) { hits.push_back(hit); }
};
COMPONENT(BlastTally, Component) { MESSAGE(GetDamage); }

class ExplosiveTest : public member_test::MemberTest {
protected:
    template <class T>
    T* Place(const std::string& path, Vec3 at, float yaw = 0) {
        Prefab original = Prefab::Load(path);
        if (!original) return nullptr;
        return world().Instantiate(*original, at, math::Euler(0, yaw, 0))->GetComponent<T>();
    }
    BlastTally& Tally(const std::string& name) { return *World::Get().Find(name)->GetComponent<BlastTally>(); }
};

// Trigger boxes, so that nothing here pushes the grenade; a grenade bursts at
// (0, 1, 0) with the shipped radius of 5 m and falloff of 1.5.
constexpr const char* kStandIns = R"(
- name: Three metres
  layer: Enemy
  position: [3, 1, 0]
  BoxCollider: {isTrigger: true, size: [0.2, 0.2, 0.2]}
  BlastTally: {}
- name: Reaching in
  layer: Enemy
  position: [6, 1, 0]
  BoxCollider: {isTrigger: true, center: [-1.5, 0, 0], size: [1.2, 0.2, 0.2]}
  BlastTally: {}
- name: Behind a wall
  layer: DeadEnemy
  position: [0, 1, -2]
  BoxCollider: {isTrigger: true, size: [0.2, 0.2, 0.2]}
  BlastTally: {}
- name: Wall
  layer: Level
  position: [0, 1, -1]
  BoxCollider: {size: [4, 3, 0.3]}
- name: Level piece
  layer: Level
  position: [0, 1, 2]
  BoxCollider: {isTrigger: true, size: [0.2, 0.2, 0.2]}
  BlastTally: {}
- name: Out of reach
  layer: Enemy
  position: [0, 1, 5.5]
  BoxCollider: {isTrigger: true, size: [0.2, 0.2, 0.2]}
  BlastTally: {}
- name: At the centre
  layer: Enemy
  position: [0, 1, 0]
  BoxCollider: {isTrigger: true, size: [0.2, 0.2, 0.2]}
  BlastTally: {}
)";

TEST_F(ExplosiveTest, ABlastHurtsByTheDistanceToEachObjectInReach) {
    ASSERT_TRUE(LoadRange(kStandIns));
    Frames(2);
    Grenade* grenade = Place<Grenade>("Prefabs/Weapons/Grenade", Vec3(0, 1, 0));
    ASSERT_TRUE(grenade);
    grenade->Explode();

    struct Case {
        const char* target;
        size_t hits;
        float damage, push;
    };
    for (const Case& c : {
             Case{"Three metres", 1, 150 / (3 * 1.5f), 10 / 3.0f},
             // The reach is to the volume, the distance to the object.
             Case{"Reaching in", 1, 150 / (6 * 1.5f), 10 / 6.0f},
             Case{"Behind a wall", 1, 150 / (2 * 1.5f), 10 / 2.0f},  // walls do not shelter
             Case{"Level piece", 0, 0, 0},
             Case{"Out of reach", 0, 0, 0},
             // Nothing is nearer than the floor distance, so no infinite hit.
             Case{"At the centre", 1, 150 / (Grenade::kNearestDistance * 1.5f), 10 / Grenade::kNearestDistance},
         }) {
        SCOPED_TRACE(c.target);
        const auto& hits = Tally(c.target).hits;
        ASSERT_EQ(hits.size(), c.hits);
        if (hits.empty()) continue;
        EXPECT_NEAR(hits[0].damage, c.damage, 1e-3f);
        EXPECT_NEAR(hits[0].pushForce, c.push, 1e-3f);
        EXPECT_EQ(hits[0].shootSource.Get(), &grenade->object());
        EXPECT_NEAR(glm::distance(hits[0].hitPoint, World::Get().Find(c.target)->position()), 0, 1e-4f);
    }
}

TEST_F(ExplosiveTest, AGrenadeHurtsGunmenAndTheTeamAndAlarmsTwiceItsReach) {
    ASSERT_TRUE(LoadRange());
    // The player stands at the origin; the grenade's spin rolls it from
    // (-2, 0, -2) along +x, toward the gunmen, for a metre or three. The
    // gunmen look away from the player, or they would be busy with it.
    Ubot* nearGunman = Place<Ubot>("Prefabs/Enemies/Level0/RifleGuy", Vec3(2, 0, -2), 90);
    Ubot* hearingGunman = Place<Ubot>("Prefabs/Enemies/Level0/RifleGuy", Vec3(9, 0, -2), 90);
    Ubot* deafGunman = Place<Ubot>("Prefabs/Enemies/Level0/RifleGuy", Vec3(-11, 0, -2), -90);
    ASSERT_TRUE(nearGunman && hearingGunman && deafGunman);
    Frames(3);
    Grenade* grenade = Place<Grenade>("Prefabs/Weapons/Grenade", Vec3(-2, 0.1f, -2));
    ASSERT_TRUE(grenade);
    Ref<Object> thrown = &grenade->object();
    grenade->Throw(Vec3(0));
    auto health = [](Ubot* gunman) { return gunman->GetComponent<MainDamageReciever>()->health; };
    auto heard = [&](Ubot* gunman) { return gunman->targetObject.Get() == thrown.Get(); };

    Frames(72);  // 1.44 s: the fuse still burns
    EXPECT_TRUE(grenade->grenadeRenderer->enabled());
    EXPECT_FLOAT_EQ(health(nearGunman), 100);
    Frames(5);  // past 1.5 s
    EXPECT_FALSE(grenade->grenadeRenderer->enabled()) << "what is left of it lies invisible";
    EXPECT_TRUE(thrown->Find("Light")->activeSelf());
    float nearest = glm::distance(thrown->position(), hearingGunman->object().position());
    ASSERT_GT(nearest, 6.0f) << "a body part of the hearing gunman would reach in";
    ASSERT_LT(nearest, 10.0f);
    EXPECT_LT(health(nearGunman), 100);
    EXPECT_FLOAT_EQ(health(hearingGunman), 100) << "out of the blast";
    EXPECT_LT(Player()->GetComponent<PlayerDamageReciever>()->health, 100) << "the team is in reach too";
    EXPECT_TRUE(heard(nearGunman) || nearGunman->GetComponent<MainDamageReciever>()->dead);
    EXPECT_TRUE(heard(hearingGunman)) << hearingGunman->currentAction.Name();
    EXPECT_FALSE(heard(deafGunman));
    Frames(10);
    EXPECT_FALSE(thrown->Find("Light")->activeSelf()) << "the flash lasts a tenth of a second";
}

TEST_F(ExplosiveTest, AMemberThrowsAGrenadeThatIsGoneSevenSecondsLater) {
    ASSERT_TRUE(LoadRange());
    Frames(3);
    WeaponController* weapons = Arm(Player(), 30);
    weapons->grenades = 1;
    Vec3 hand = weapons->handTransform->position();
    weapons->ThrowGrenade();
    Ref<Object> thrown;
    for (Collider* c : Physics::OverlapSphere(hand, 0.5f))
        if (c->GetComponent<Grenade>()) thrown = &c->object();
    ASSERT_TRUE(thrown);
    Frames(25);
    EXPECT_GT(glm::distance(thrown->position(), hand), 2.0f) << "the throw's impulse carries it off";
    EXPECT_TRUE(thrown->GetComponent<MeshRenderer>()->enabled());
    Frames(340);  // 7.5 s
    EXPECT_FALSE(thrown);
}

TEST_F(ExplosiveTest, ANewThrowRestartsTheFuse) {
    ASSERT_TRUE(LoadRange());
    Grenade* grenade = Place<Grenade>("Prefabs/Weapons/Grenade", Vec3(0, 0.2f, 0));
    ASSERT_TRUE(grenade);
    grenade->Throw(Vec3(0, 2, 0));
    Frames(60);  // 1.2 s
    grenade->Throw(Vec3(0, 2, 0));
    Frames(60);
    EXPECT_TRUE(grenade->grenadeRenderer->enabled()) << "2.4 s after the first throw, 1.2 s after the second";
    Frames(20);
    EXPECT_FALSE(grenade->grenadeRenderer->enabled());
}

// A round flies along +z into two trigger volumes that overlap at z 5; a
// stand-in body part lies beside them.
constexpr const char* kTriggers = R"(
- name: Portal
  position: [0, 1, 5.5]
  BoxCollider: {isTrigger: true, size: [3, 3, 1]}
- name: Second portal
  position: [0, 1, 5.6]
  BoxCollider: {isTrigger: true, size: [3, 3, 1]}
- name: Part
  layer: Enemy
  position: [1, 1, 5]
  BoxCollider: {isTrigger: true, size: [0.2, 0.2, 0.2]}
  BlastTally: {}
)";

TEST_F(ExplosiveTest, ALauncherRoundBurstsOnceOnItsFirstContactAndGoes) {
    ASSERT_TRUE(LoadRange(kTriggers));
    Frames(2);
    LauncherGrenade* round = Place<LauncherGrenade>("Prefabs/Weapons/LauncherShell", Vec3(0, 1, 0));
    ASSERT_TRUE(round);
    round->thisRigidbody->AddForce(Vec3(0, 0, 4), ForceMode::Impulse);
    Ref<Object> shell = &round->object();
    float burstAt = 0;
    for (int i = 0; i < 50 && Tally("Part").hits.empty(); ++i) {
        Frames(1);
        burstAt = shell->position().z;
    }
    ASSERT_EQ(Tally("Part").hits.size(), 1u);
    EXPECT_NEAR(burstAt, 5, 0.7f) << "at the first volume's face, not before or beyond";
    EXPECT_FALSE(round->thisCollider->enabled());
    EXPECT_FALSE(round->grenadeRenderer->enabled());
    Frames(100);
    EXPECT_EQ(Tally("Part").hits.size(), 1u) << "it bursts once";
    ASSERT_TRUE(shell);
    Frames(160);
    EXPECT_FALSE(shell) << "gone 5 s after the burst";
}

}  // namespace
