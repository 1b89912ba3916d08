// The shipped floor trap among real team members: the member that steps in is
// caught, wounded, pulled onto the trap and let go after the clip, whoever it
// is; bodies take a heavy blow; a shot springs it harmlessly.
#include "characters/member/PlayerDamageReciever.h"
#include "enemies/damage/DamageReciever.h"
#include "enemies/devices/TrapAction.h"
#include "enemies/devices/TrapEnemy.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "tests/characters/MemberFixture.h"

using namespace eng;
using namespace game;

namespace {

/// A dead body's part: counts the blows it takes.
class BodyPart : public Component {
public:
    void GetDamage(DamageParams damage) { taken += damage.damage; }
    float taken = 0;
};

COMPONENT(BodyPart, Component) { MESSAGE(GetDamage); }

class TrapTest : public member_test::MemberTest {
protected:
    void SetUp() override {
        MemberTest::SetUp();
        ASSERT_TRUE(LoadRange(R"(
- name: Second
  template: Prefabs/Characters/Member
  position: [3, 0, 0]
- name: Trap
  template: Prefabs/Level/FloorTrap
  position: [3, 0, 3]
)"));
        Frames(3);
        second = World::Get().Find("Second");
        trap = World::Get().Find("Trap");
        trigger = trap->Find("Trigger")->GetComponent<TrapAction>();
    }
    PlayerStateMachine* MachineOf(Object* member) { return member->GetComponent<PlayerStateMachine>(); }
    float HealthOf(Object* member) { return member->GetComponent<PlayerDamageReciever>()->health; }
    bool Armed() { return trigger->thisCollider->enabled() && trigger->enemyPartCollider->enabled(); }
    void Seconds(float s) { Frames(static_cast<int>(s / 0.02f) + 1); }

    Object* second = nullptr;
    Object* trap = nullptr;
    TrapAction* trigger = nullptr;
};

TEST_F(TrapTest, CatchesTheMemberThatSteppedInAndLetsItGoAfterTheClip) {
    Vec3 playerAt = Player()->position();
    float playerHealth = HealthOf(Player());
    second->SetPosition({3.25f, 0, 2.8f});
    Frames(2);

    EXPECT_FALSE(Armed());
    PlayerStateMachine* caught = MachineOf(second);
    EXPECT_TRUE(caught->lockedState);
    EXPECT_EQ(caught->externalCaller.Get(), &trigger->object());
    EXPECT_LT(HealthOf(second), 100);  // the receiver scales the bite by difficulty
    // Member 0 is neither held, moved nor hurt.
    EXPECT_FALSE(Machine()->lockedState);
    EXPECT_FLOAT_EQ(HealthOf(Player()), playerHealth);
    EXPECT_LT(glm::distance(Player()->position(), playerAt), 0.01f);

    Seconds(0.5f);
    Vec3 onTrap = second->position() - trap->position();
    EXPECT_LT(glm::length(Vec3(onTrap.x, 0, onTrap.z)), 0.1f);
    Seconds(trigger->playerTrappedAni->length);
    EXPECT_FALSE(caught->lockedState);
    EXPECT_FALSE(caught->updateExternalPosition);
    EXPECT_FALSE(MachineOf(Player())->lockedState);

    // Sprung once: another member walks over it unharmed.
    Player()->SetPosition({3, 0, 3});
    Frames(3);
    EXPECT_FALSE(Machine()->lockedState);
    EXPECT_FLOAT_EQ(HealthOf(Player()), playerHealth);
}

// A trap and the bodies around it often hang under the same sector module.
class TrapBodies : public TrapTest, public testing::WithParamInterface<bool> {};

TEST_P(TrapBodies, ADeadBodyThrownInSpringsItAndTakesAHeavyBlow) {
    Object* part = World::Get().CreateObject("Thigh");
    if (GetParam()) {
        Object* sector = World::Get().CreateObject("Sector");
        trap->SetParent(sector);
        part->SetParent(sector);
    }
    part->layer = Layers::kDeadEnemy;
    part->SetPosition({3, 1.5f, 3});
    part->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.4f};
    part->AddComponent<Rigidbody>();
    auto* body = part->AddComponent<BodyPart>();
    Seconds(1);
    EXPECT_FALSE(Armed());
    EXPECT_FLOAT_EQ(body->taken, TrapAction::kEnemyDamage);
    EXPECT_FALSE(MachineOf(second)->lockedState);
}

INSTANTIATE_TEST_SUITE_P(InTheOpenOrInTheTrapsSector, TrapBodies, testing::Bool());

TEST_F(TrapTest, AShotSpringsItHarmlesslyAndTheShotTrapGoes) {
    auto* plate = trap->Find("DamRec")->GetComponent<DamageReciever>();
    plate->GetDamage(DamageParams(Player(), plate->object().position(), 20, 1));
    EXPECT_FALSE(Armed());
    second->SetPosition({3, 0, 3});
    Frames(3);
    EXPECT_FALSE(MachineOf(second)->lockedState);
    EXPECT_FLOAT_EQ(HealthOf(second), 100);
    Seconds(TrapEnemy::kWreckLifetime);
    EXPECT_EQ(World::Get().Find("Trap"), nullptr);
}

}  // namespace
