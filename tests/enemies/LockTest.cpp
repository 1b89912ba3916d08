// The knife lock on its shipped template: found where the member's stab
// search looks, it hands over its clip for any knife and, once that clip has
// played, goes and fires its trigger.
#include "enemies/lock/CellDoorsKnife.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "missions/chain/ProtoMissionTrigger.h"
#include "tests/enemies/GunmanFixture.h"

using namespace eng;
using namespace game;

namespace {

/// A chain link that counts how often it was set off.
class CountingLink : public ProtoMissionTrigger {
public:
    void MakeAction() override { ++made; }
    int made = 0;
};

COMPONENT(CountingLink, ProtoMissionTrigger) {}

class Lock : public enemies_test::GunmanTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GunmanTest::SetUp();
        LoadRoom();
        Prefab lock = Prefab::Load("Prefabs/Level/CellDoorsKnife");
        ASSERT_TRUE(lock);
        made = world().Instantiate(*lock, Vec3(0, 0, 0), Quat(1, 0, 0, 0));
        knifeLock = made->GetComponent<CellDoorsKnife>();
        member = MakeTarget({0, 0, -1.2f});
        Frames(1);
    }
    Object* made = nullptr;
    CellDoorsKnife* knifeLock = nullptr;
    enemies_test::Target* member = nullptr;
};

TEST_P(Lock, AStabFromEitherSideBreaksItWhenTheClipHasPlayed) {
    auto* link = Thing("Open the cell", {})->AddComponent<CountingLink>();
    knifeLock->activateMissionTrigger = link;
    // Where the knife's search looks: a root on the live-enemy-root layer
    // within 1.5 m, tagged neither as the members nor "Swat".
    bool found = false;
    for (Collider* c : Physics::OverlapSphere(member->object().position(), 1.5f, Layers::Mask(Layers::kEnemyRoot)))
        found |= &c->object() == made;
    EXPECT_TRUE(found);
    EXPECT_NE(made->tag, "Player");
    EXPECT_NE(made->tag, "Swat");
    for (int knife : {0, 3}) {
        ASSERT_NE(knifeLock->ReturnFrontstabAnimation(knife), nullptr);
        EXPECT_EQ(knifeLock->ReturnFrontstabAnimation(knife), knifeLock->pAni);
        EXPECT_EQ(knifeLock->ReturnBackstabAnimation(knife), knifeLock->pAni);
    }
    made->SendMessage(GetParam(), Value(&member->object()), true);
    int clipFrames = int(knifeLock->pAni->length / 0.02f);
    Frames(clipFrames - 3);
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(link->made, 0);
    Frames(6);
    EXPECT_FALSE(made->activeSelf());
    EXPECT_EQ(link->made, 1);
}

TEST_P(Lock, ALockWithoutATriggerOnlyDisappears) {
    made->SendMessage(GetParam(), Value(&member->object()), true);
    Frames(int(knifeLock->pAni->length / 0.02f) + 3);
    EXPECT_FALSE(made->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Directions, Lock, testing::Values("FrontStab", "BackStab"));

}  // namespace
