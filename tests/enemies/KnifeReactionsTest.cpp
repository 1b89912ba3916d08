// How a gunman takes the knife: which stabs kill it under each of its stab
// settings, where the stab places its body, and what it does when it lives
// through one.
#include "engine/physics/Collider.h"
#include "tests/enemies/GunmanFixture.h"

using namespace eng;
using namespace game;
using enemies_test::GunmanTest;

namespace {

class StabSettings : public GunmanTest, public testing::WithParamInterface<StabReactions> {
protected:
    void SetUp() override {
        GunmanTest::SetUp();
        LoadRoom();
    }

    /// A gunman at `at` facing +x, with this test's stab setting, and a
    /// stabber 2 m toward -z or +z (the stabber has no collider: the gunman
    /// never sees it). The stab turns the gunman's back or face to it.
    Ubot* Victim(Vec3 at, bool fromBehind, Object*& stabber) {
        Ubot* bot = Spawn(at, "Level0", 90);
        bot->stabReaction = GetParam();
        stabber = Thing("Knifer", at + Vec3(0, 0, fromBehind ? -2.0f : 2.0f), "Player");
        return bot;
    }

    /// Runs the reaction through to its end, 0.9 of the clip, and a little
    /// more; at half a second the body stands 1 m from the stabber on the line
    /// to where it stood, facing along that line (+1) or against it (-1).
    void RunStab(Ubot& bot, const char* clip, const Object& stabber, float facing) {
        EXPECT_FALSE(bot.thisCollider->enabled()) << "the root must not be stabbed twice";
        EXPECT_EQ(bot.currentAction.Name(), "Wait");
        int end = int(0.9f * bot.aniManager->StateLength(clip) / 0.02f) + 3;
        ASSERT_GT(end, 30);
        Frames(27);
        Vec3 d = glm::normalize(bot.startStabPosition - stabber.position());
        EXPECT_NEAR(glm::distance(bot.object().position(), stabber.position() + d), 0, 0.05f);
        EXPECT_NEAR(bot.object().forward().z, facing * d.z, 0.05f);
        EXPECT_FALSE(bot.stabInProcess);
        Frames(end - 27);
        EXPECT_TRUE(bot.thisCollider->enabled());
    }
};

TEST_P(StabSettings, TheBackStabKillsOnlyWhereTheSettingAllowsAndTheFrontStabAlways) {
    bool backKills = GetParam() == StabReactions::BothSides || GetParam() == StabReactions::BackOnly;

    Object* behind = nullptr;
    Ubot* back = Victim({-3, 0, 2}, true, behind);
    back->ReturnBackstabAnimation(0);
    back->object().SendMessage("BackStab", Value(behind));
    RunStab(*back, "BackStab", *behind, 1);  // its back to the stabber
    EXPECT_EQ(back->mainDamageRec->dead, backKills);
    if (!backKills) {
        EXPECT_EQ(back->currentAction.Name(), "TurningToTarget");
        EXPECT_EQ(back->targetObject.Get(), behind);
    }

    // The front stab reads no setting: a knife that beats the resistance kills.
    Object* facing = nullptr;
    Ubot* front = Victim({3, 0, 2}, false, facing);
    front->meleeResistanceLevel = 1;
    front->ReturnFrontstabAnimation(1);
    front->object().SendMessage("FrontStab", Value(facing));
    RunStab(*front, "FrontStab", *facing, -1);
    EXPECT_TRUE(front->mainDamageRec->dead);
    EXPECT_EQ(level->exp.size(), backKills ? 2u : 1u);
}

TEST_P(StabSettings, AFrontStabWithTooWeakAKnifeFailsAndTheGunmanTurnsOnTheStabber) {
    Object* facing = nullptr;
    Ubot* bot = Victim({3, 0, 2}, false, facing);
    bot->meleeResistanceLevel = 2;
    bot->ReturnFrontstabAnimation(1);
    EXPECT_TRUE(bot->stabIsFailed);
    bot->object().SendMessage("FrontStab", Value(facing));
    RunStab(*bot, "FrontStab", *facing, -1);  // facing the stabber
    EXPECT_FALSE(bot->mainDamageRec->dead);
    EXPECT_EQ(bot->currentAction.Name(), "TurningToTarget");
    EXPECT_EQ(bot->targetObject.Get(), facing);
    EXPECT_TRUE(level->exp.empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, StabSettings,
                         testing::Values(StabReactions::BothSides, StabReactions::FrontOnly, StabReactions::BackOnly,
                                         StabReactions::Ignore),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
