// The shipped member templates on the real rig: they load and start without
// a complaint, carry their camera rig, bone bodies and holders, and stand on
// the floor.
#include "characters/weapons/WeaponController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/characters/MemberFixture.h"

using namespace eng;
using namespace game;

namespace {

class MemberTemplateTest : public member_test::MemberTest {};

TEST_F(MemberTemplateTest, ThePlayerStartsOnTheFloorWithItsCameraDetached) {
    ASSERT_TRUE(LoadRange());
    Frames(30);
    Object* player = Player();
    ASSERT_TRUE(player);
    EXPECT_NEAR(player->position().y, 0, 0.05f);
    Object* holder = MotorMotionInput::cameraHolder.get().Get();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->parent(), nullptr);
    EXPECT_EQ(holder->tag, "MainCamera");
    EXPECT_TRUE(Machine()->controlledByPlayer);
    EXPECT_GT(player->GetComponentsInChildren<Rigidbody>(true).size(), 8u);
    for (Rigidbody* bone : player->GetComponentsInChildren<Rigidbody>(true)) EXPECT_TRUE(bone->isKinematic);
}

}  // namespace
