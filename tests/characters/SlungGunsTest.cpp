// Long guns put away ride slung across the member's back: the muzzle stays
// below the head, the gun hangs behind the body, whichever holder it takes.
#include "characters/weapons/WeaponController.h"
#include "engine/scene/Prefab.h"
#include "tests/characters/SquadFixture.h"

#include <string>

using namespace eng;
using namespace game;

namespace {

constexpr const char* kHead = "metarig/Hips/Spine/Spine1/Spine2/Neck/Head";

class SlungGunsTest : public squad_test::SquadTest {
protected:
    Object* Give(const char* name) {
        Prefab gun = Prefab::Load(std::string("Prefabs/Weapons/") + name);
        Object* copy = world().Instantiate(*gun);
        copy->name = gun->name;
        Of<WeaponController>(0)->LoadWeapon(copy);
        return copy;
    }
};

TEST_F(SlungGunsTest, PutAwayLongGunsHangBehindTheBackBelowTheHead) {
    // Two carried long guns at a time, each pair in both holders in turn.
    struct Pair {
        const char* first;
        const char* second;
    };
    for (Pair pair : {Pair{"Breacher", "PumpLobber"}, Pair{"Twinbore", "ScrapSmg"}}) {
        ASSERT_TRUE(LoadSquad());
        Object* member = Member(0);
        Object* guns[] = {Give(pair.first), Give(pair.second)};
        Of<WeaponController>(0)->SelectWeapon(WeaponController::kDefaultSlot);
        Seconds(1);
        Object* head = member->Find(kHead);
        ASSERT_NE(head, nullptr);
        for (Object* gun : guns) {
            SCOPED_TRACE(gun->name);
            Object* muzzle = gun->Find("Muzzle");
            ASSERT_NE(muzzle, nullptr);
            ASSERT_NE(gun->parent(), nullptr);
            EXPECT_NE(gun->parent()->name.find("BackHolder"), std::string::npos) << gun->parent()->name;
            EXPECT_LT(muzzle->position().y, head->position().y) << "the muzzle sticks up over the head";
            EXPECT_GT(gun->position().y, member->position().y + 0.6f) << "slung, not dragged along the floor";
            // Behind the body: both ends on the back's side of the member.
            Vec3 back = -member->forward();
            EXPECT_GT(glm::dot(muzzle->position() - member->position(), back), 0.05f);
            EXPECT_GT(glm::dot(gun->position() - member->position(), back), 0.05f);
        }
    }
}

}  // namespace
