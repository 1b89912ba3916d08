// The knife on the shipped player against the shipped rifle gunman: the back
// and the front stab with the gunman's own clips and reactions, the side by
// the gunman's facing, resisted front stabs and the roots the knife skips.
#include "characters/member/AnimationController.h"
#include "characters/member/PlayerDamageReciever.h"
#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/Ubot.h"
#include "engine/animation/Animation.h"
#include "engine/physics/CharacterMotor.h"
#include "tests/characters/MemberFixture.h"

#include <string>

using namespace eng;
using namespace game;

namespace {

class StabTest : public member_test::MemberTest {
protected:
    void SetUp() override {
        MemberTest::SetUp();
        ASSERT_TRUE(LoadRange());
        Frames(3);
        machine = Machine();
        motor = Player()->GetComponent<CharacterMotor>();
        weapons = Arm(Player(), 30);
    }
    /// A rifle gunman a metre ahead of the player, turned by `yaw` from the
    /// player's facing (0: its back to the player).
    Ubot* Gunman(float yaw, Vec3 at = {0, 0, 1}) {
        Prefab gunman = Prefab::Load("Prefabs/Enemies/Level0/RifleGuy");
        Object* bot = World::Get().Instantiate(*gunman, at, math::Euler(0, yaw, 0));
        Frames(1);
        return bot->GetComponent<Ubot>();
    }
    bool Dead(Ubot* bot) { return bot->GetComponent<MainDamageReciever>()->dead; }
    Animation& MemberClips() { return *machine->aniCont->thisAnimation; }
    /// Runs until the member is free again; false when it stays locked.
    bool RunUntilFree(int maxFrames = 150) {
        for (int i = 0; i < maxFrames && machine->lockedState; ++i) Frames(1);
        return !machine->lockedState;
    }
    Object* Gun() { return weapons->weapons[1].Get(); }
    Object* Knife() { return weapons->weapons[0].Get(); }

    PlayerStateMachine* machine = nullptr;
    CharacterMotor* motor = nullptr;
    WeaponController* weapons = nullptr;
};

TEST_F(StabTest, AStabFromBehindKillsTheGunmanAndGivesTheGunBackAfterTheClip) {
    Ubot* bot = Gunman(0);
    ASSERT_TRUE(weapons->FoundEnemyToStab());
    EXPECT_EQ(weapons->enemy.Get(), &bot->object());
    machine->AimButtonAction();
    EXPECT_TRUE(machine->lockedState);
    EXPECT_FALSE(motor->canControl);
    EXPECT_TRUE(Knife()->activeSelf());
    EXPECT_FALSE(Gun()->activeSelf());
    Frames(1);
    EXPECT_TRUE(MemberClips().IsPlaying("BackStab"));
    EXPECT_FALSE(weapons->stabWasUnsuccessful);
    EXPECT_EQ(weapons->lastProtoEn.Get(), bot);

    ASSERT_TRUE(RunUntilFree());
    EXPECT_TRUE(Dead(bot));
    EXPECT_TRUE(motor->canControl);
    EXPECT_TRUE(Gun()->activeSelf());
    EXPECT_FALSE(Knife()->activeSelf());
    EXPECT_FALSE(weapons->FoundEnemyToStab()) << "a dead gunman leaves the live roots";
}

TEST_F(StabTest, AStabTheStateMachineRefusesNeverReachesTheGunman) {
    Ubot* bot = Gunman(0);
    ASSERT_TRUE(weapons->FoundEnemyToStab());
    machine->LockState();  // as a reload or a throw does
    weapons->StabEnemy();  // the team AI calls it directly
    machine->UnlockState();
    Frames(100);
    EXPECT_FALSE(Dead(bot));
    EXPECT_FALSE(machine->lockedState);
    EXPECT_TRUE(Gun()->activeSelf());
}

TEST_F(StabTest, TheGunmansFacingChoosesTheSideAndAnUnresistedFrontStabKills) {
    struct Case {
        float yaw;
        const char* clip;
        float height = 0;  // of the gunman over the member
    } cases[] = {{0, "BackStab"},
                 {119.5f, "BackStab"},
                 {120.5f, "FrontStab"},
                 {180, "FrontStab"},
                 // A metre up, the direction to it climbs: 125 degrees of yaw
                 // read 114 from its facing, which is from behind.
                 {125, "BackStab", 1}};
    for (const Case& c : cases) {
        Ubot* bot = Gunman(c.yaw);
        // Lifted after its agent has put it on the floor, just for the knife's choice.
        bot->object().SetPosition({0, c.height, 1});
        ASSERT_TRUE(weapons->FoundEnemyToStab()) << c.yaw;
        machine->AimButtonAction();
        Frames(1);
        EXPECT_TRUE(MemberClips().IsPlaying(c.clip)) << c.yaw;
        ASSERT_TRUE(RunUntilFree()) << c.yaw;
        EXPECT_TRUE(Dead(bot)) << c.yaw;
        World::Get().Destroy(&bot->object());
        Frames(1);
    }
}

TEST_F(StabTest, AResistedFrontStabIsTriedOncePerGunmanAndNeverJustAfterAReloadOrInCriticalMode) {
    Ubot* tough = Gunman(180);
    tough->meleeResistanceLevel = 1;  // above the starting knife's id 0
    ASSERT_TRUE(weapons->FoundEnemyToStab());
    machine->AimButtonAction();
    EXPECT_TRUE(machine->lockedState) << "the first try goes ahead";
    EXPECT_TRUE(weapons->stabWasUnsuccessful);
    ASSERT_TRUE(RunUntilFree());
    EXPECT_FALSE(Dead(tough)) << "the gunman resists";

    auto refused = [&](const char* why) {
        ASSERT_TRUE(weapons->FoundEnemyToStab()) << why;
        machine->needRotation = false;
        machine->AimButtonAction();
        EXPECT_FALSE(machine->lockedState) << why;
        EXPECT_TRUE(motor->canControl) << why;
        EXPECT_TRUE(machine->needRotation) << why << ": the member still turns to the gunman";
    };
    // Its own reaction turns it; face it away from the member again for the next tries.
    tough->object().SetPosition({0, 0, 1});
    tough->object().SetRotation(math::Euler(0, 180, 0));
    refused("a second try on the same gunman");

    World::Get().Destroy(&tough->object());
    Frames(1);
    Ubot* other = Gunman(180);
    other->meleeResistanceLevel = 1;
    weapons->lastReloadTime = static_cast<float>(Time::time);
    refused("a resisted stab just after a reload");
    weapons->lastReloadTime = -10;
    machine->damage->criticalDamageMode = true;
    refused("a resisted stab in critical mode");

    other->meleeResistanceLevel = 0;  // an unresisted one goes ahead all the same
    weapons->lastReloadTime = static_cast<float>(Time::time);
    machine->AimButtonAction();
    EXPECT_TRUE(machine->lockedState);
    ASSERT_TRUE(RunUntilFree());
    EXPECT_TRUE(Dead(other));
}

TEST_F(StabTest, TheKnifeSkipsRootsWithoutABrainOrBehindAWallAndTeammates) {
    const std::string scene = R"(
- name: Turret
  layer: EnemyRoot
  position: [0, 0, 1]
  CapsuleCollider: {isTrigger: true, center: [0, 0.9, 0], radius: 0.4, height: 1.8}
- name: Wall
  layer: Level
  position: [0.7, 1, 0]
  BoxCollider: {size: [0.1, 2, 3]}
)";
    ASSERT_TRUE(LoadRange(scene));
    Frames(3);
    machine = Machine();
    weapons = Arm(Player(), 30);
    EXPECT_FALSE(weapons->FoundEnemyToStab()) << "a root without an enemy brain";
    machine->AimButtonAction();
    EXPECT_FALSE(machine->lockedState);
    World::Get().Destroy(World::Get().Find("Turret"));
    Frames(1);

    Ubot* walled = Gunman(90, {1.3f, 0, 0});
    EXPECT_FALSE(weapons->FoundEnemyToStab()) << "a gunman behind a wall";
    World::Get().Destroy(&walled->object());
    Frames(1);

    Ubot* bot = Gunman(0);
    bot->canBeStabbed = false;
    EXPECT_FALSE(weapons->FoundEnemyToStab()) << "a gunman that cannot be stabbed";
    bot->canBeStabbed = true;
    bot->object().tag = "Player";
    EXPECT_FALSE(weapons->FoundEnemyToStab()) << "a root of the member's own side";
    bot->object().tag = "Gangster";
    EXPECT_TRUE(weapons->FoundEnemyToStab());
}

TEST_F(StabTest, AnEnemyWithoutStabClipsIsStabbedWithTheMembersOwn) {
    const std::string plain = R"(
- name: Plain
  layer: EnemyRoot
  tag: Gangster
  position: [0, 0, 1]
  ProtoEnemy: {}
  CapsuleCollider: {isTrigger: true, center: [0, 0.9, 0], radius: 0.4, height: 1.8}
)";
    ASSERT_TRUE(LoadRange(plain));
    Frames(3);
    machine = Machine();
    motor = Player()->GetComponent<CharacterMotor>();
    weapons = Arm(Player(), 30);
    float ownLength = machine->aniCont->ClipLength("BackStab");
    ASSERT_GT(ownLength, 1) << "the member's template carries its own stab clips";
    float stabTime = machine->aniCont->stabTime;
    ASSERT_TRUE(weapons->FoundEnemyToStab());
    machine->AimButtonAction();
    EXPECT_TRUE(machine->lockedState);
    EXPECT_FLOAT_EQ(machine->aniCont->stabTime, stabTime);
    EXPECT_FLOAT_EQ(machine->aniCont->ClipLength("BackStab"), ownLength);
    Frames(static_cast<int>(ownLength / 0.02f) - 5);
    EXPECT_TRUE(machine->lockedState) << "the stab lasts the member's own clip";
    ASSERT_TRUE(RunUntilFree(20));
    EXPECT_TRUE(motor->canControl);
    EXPECT_TRUE(Gun()->activeSelf());
}

}  // namespace
