// The member's utility moves on the shipped player: trigger-mode fire at a
// gunman under the cross, the health pack's heal and recharge, the noise of
// running feet, and death in the middle of a stab or a throw.
#include "characters/ai/CharacterAI.h"
#include "characters/member/AnimationController.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/weapons/Grenade.h"
#include "enemies/gunmen/Ubot.h"
#include "engine/animation/Animation.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Reflection.h"
#include "tests/characters/MemberFixture.h"
#include "tests/characters/SwitchingLevel.h"

#include <string>

using namespace eng;
using namespace game;

namespace {

constexpr float kFrame = 0.02f;
}  // namespace

// Registered once for every test of the folder.
namespace member_test {
// The control-passing test names this component in its "_global" scene text, and the registration
// is what lets the loader find it by that name.
COMPONENT(SwitchingLevel, game::LevelControl) {}
}  // namespace member_test

namespace {

using member_test::SwitchingLevel;

// Drives the shipped player through direct calls to its components and then lets frames run, so
// that timed ends of a move arrive as they do in play. Each test must call Load first, because the
// pointers below are null until then.
class BodyMovesTest : public member_test::MemberTest {
protected:
    // Builds the range with optional extra objects and optional components for "_global". It has
    // to return void, as ASSERT_TRUE leaves a function with a bare return; that ends Load alone
    // and not the test that called it.
    void Load(const std::string& extra = "", const std::string& global = "") {
        ASSERT_TRUE(LoadRange(extra, global));
        Frames(3);
        machine = Machine();
        motor = Player()->GetComponent<CharacterMotor>();
        damage = Player()->GetComponent<PlayerDamageReciever>();
        weapons = Arm(Player(), 60);
    }
    // Places a rifleman and runs one frame so that its start steps are done before a test uses it.
    // Yaw is in degrees and 0 faces +z, so a gunman at (0, 0, 1) with yaw 0 turns its back on a
    // member at the origin.
    Ubot* Gunman(Vec3 at, float yaw) {
        Prefab gunman = Prefab::Load("Prefabs/Enemies/Level0/RifleGuy");
        Object* bot = World::Get().Instantiate(*gunman, at, math::Euler(0, yaw, 0));
        Frames(1);
        return bot->GetComponent<Ubot>();
    }
    // Slot 1 holds the gun that the moves hide and give back; slot 0 has to stay inactive whenever
    // a member is whole.
    Object* Gun() { return weapons->weapons[1].Get(); }
    ProtoWeapon* GunScript() { return weapons->currentWeaponScript.Get(); }
    /// The member is whole again: free, armed, steerable, nothing pending.
    void ExpectWhole(const char* after) {
        EXPECT_FALSE(damage->dead) << after;
        EXPECT_FALSE(machine->lockedState) << after;
        EXPECT_TRUE(motor->canControl) << after;
        EXPECT_TRUE(Gun()->activeSelf()) << after;
        EXPECT_FALSE(weapons->weapons[0]->activeSelf()) << after;
        // A member without a grenade transform passes too, since the null check comes first.
        EXPECT_FALSE(weapons->grenadeTransform && weapons->grenadeTransform->activeSelf()) << after;
        // A call still pending would fire in some later frame and could change the state that was
        // just found good.
        EXPECT_FALSE(machine->IsCallPending()) << after;
        EXPECT_FALSE(weapons->IsCallPending()) << after;
        EXPECT_TRUE(machine->enabled() && weapons->enabled()) << after;
    }

    PlayerStateMachine* machine = nullptr;
    CharacterMotor* motor = nullptr;
    PlayerDamageReciever* damage = nullptr;
    WeaponController* weapons = nullptr;
};

// The wall spans x 2 to 10 at z 6 and is 2 m high. It leaves the first gunman at x 0.3 in plain
// view and hides the second one at (6, 0, 9).
TEST_F(BodyMovesTest, TriggerModeFiresAFifthOfASecondAfterAGunmanComesUnderTheCross) {
    Load(R"(
- name: Wall
  layer: Level
  position: [6, 1, 6]
  BoxCollider: {size: [8, 2, 0.2]}
)");
    machine->AimCamera();
    weapons->trigger = true;  // the aim control held, trigger mode on
    ProtoWeapon* gun = GunScript();
    // Runs the aim step and one frame at a time until the magazine loses a bullet, and returns the
    // time of that frame counted from 0, or -1 when no shot came. A shot in the eleventh frame
    // gives 10 * 0.02 = 0.2 s, and one in the very first gives 0, so only a negative result means
    // silence.
    auto firstShotAfter = [&](float seconds) {
        int before = gun->bulletsInMag;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            // The aim step is called anew before each frame, as happens while the aim control is
            // held; the trigger's delay builds up over these calls.
            weapons->AimWeapon();
            Frames(1, kFrame);
            if (gun->bulletsInMag < before) return i * kFrame;
        }
        return -1.0f;
    };
    EXPECT_LT(firstShotAfter(1), 0) << "no target, no shot";

    Ubot* seen = Gunman({0.3f, 0, 8}, 0);  // its back to the member, in the line of the view
    Frames(45);                            // the last look at nothing is long past
    float first = firstShotAfter(1);
    // One frame of slack below 0.2 s, because the delay can only be seen in whole frames.
    EXPECT_GE(first, 0.2f - kFrame);
    EXPECT_LE(first, 0.3f);
    int before = gun->bulletsInMag;
    for (int i = 0; i < 50; ++i) {
        weapons->AimWeapon();
        Frames(1, kFrame);
    }
    EXPECT_GE(before - gun->bulletsInMag, 2) << "the shots go on at the gun's own rate";

    // A gunman behind a wall draws no fire.
    World::Get().Destroy(&seen->object());
    // The first gunman is destroyed before this one is placed, so a shot now could only be drawn
    // by the hidden one. The line from (0.3, 0, 0) to (6, 0, 9) crosses z 6 at x 0.3 + 5.7 * 6 / 9
    // = 4.1, well inside the wall.
    Gunman({6, 0, 9}, 0);
    // Turns the view straight at the hidden gunman, a yaw of about 32 degrees, so that the wall
    // and not a poor aim is what holds the fire.
    Motion()->cameraVector = Vec3(math::EulerAngles(math::LookRotation(Vec3(6, 0, 9) - Vec3(0.3f, 0, 0))).y, 0, 0);
    Frames(45);
    EXPECT_LT(firstShotAfter(1), 0) << "a hidden target";
}

TEST_F(BodyMovesTest, TheHealthPackHealsOnceAndIsReadyAgainAMinuteLater) {
    Load();
    weapons->UseHealthPack();
    EXPECT_FALSE(machine->lockedState) << "no heal at full health";
    EXPECT_FALSE(weapons->updateHp);
    // A refused heal must cost nothing, or the pack would go into its recharge unused.
    EXPECT_FLOAT_EQ(weapons->healthPackAmount, 1);

    damage->health = 40;
    weapons->UseHealthPack();
    EXPECT_TRUE(machine->lockedState);
    EXPECT_FALSE(Gun()->activeSelf());
    EXPECT_TRUE(motor->canControl) << "a member may walk while it heals";
    EXPECT_TRUE(weapons->updateHp);
    float clip = machine->aniCont->ClipLength("RickUseHealthpackInj");
    ASSERT_GT(clip, 1);
    // The division is cut to whole frames; three more carry the run past the clip's end, where the
    // lock is released and the gun returns.
    Frames(static_cast<int>(clip / kFrame) + 3, kFrame);
    EXPECT_FLOAT_EQ(damage->health, 100) << "the injector's moment in the clip heals";
    EXPECT_FALSE(machine->lockedState);
    EXPECT_TRUE(Gun()->activeSelf());

    // Health is lowered again so that the next refusal can only come from the recharge and not
    // from full health.
    damage->health = 50;
    // These 28 s add to the heal clip that has already run. A full recharge takes a minute, so
    // about half of the pack is back, and the tolerance of 0.03 stands for 1.8 s.
    Frames(280, 0.1f);  // about 30 s into the recharge
    EXPECT_NEAR(weapons->healthPackAmount, 0.5f, 0.03f);
    weapons->UseHealthPack();
    EXPECT_FALSE(machine->lockedState) << "refused while it recharges";
    // Another 31 s take the total past the minute. The amount must then stop at exactly 1.
    Frames(310, 0.1f);
    EXPECT_FALSE(weapons->updateHp);
    EXPECT_FLOAT_EQ(weapons->healthPackAmount, 1);
    damage->health = 50;
    weapons->UseHealthPack();
    EXPECT_TRUE(machine->lockedState);
}

// The gunmen stand 4.5 m and 5.5 m away on opposite sides, both with their backs to the member, so
// that hearing and not sight gives them a target. A speed of 3 reaches neither, 5 reaches the
// nearer and 6 reaches both.
TEST_F(BodyMovesTest, RunningFeetAreHeardAsFarAsTheMemberRunsInASecond) {
    Load();
    Ubot* near = Gunman({0, 0, 4.5f}, 0);
    Ubot* far = Gunman({0, 0, -5.5f}, 180);
    struct Case {
        float speed;
        bool nearHears, farHears;
    } cases[] = {{3, false, false}, {5, true, false}, {6, true, true}};
    for (const Case& c : cases) {
        // Without the reset a target heard in an earlier case would still be set and count for
        // this one.
        near->targetObject.Reset();
        far->targetObject.Reset();
        // The velocity is written by hand and used at once, with no frame in between that could
        // replace it with the real one.
        machine->aniCont->horizontalVelocity = Vec3(0, 0, c.speed);
        weapons->StepLoud();
        EXPECT_EQ(near->targetObject.Get() == Player(), c.nearHears) << c.speed << " m/s";
        EXPECT_EQ(far->targetObject.Get() == Player(), c.farHears) << c.speed << " m/s";
        // The noise restarts the step timer, whether or not anyone was near enough to hear it.
        EXPECT_LT(weapons->stepTimer.Seconds(), 0.001f);
    }
    // The frame step listens about once a second.
    float longest = 0;
    // Samples the timer over 3 s. A listening step that failed to come would let it climb past one
    // second and a frame.
    for (int i = 0; i < 150; ++i) {
        Frames(1, kFrame);
        longest = std::max(longest, weapons->stepTimer.Seconds());
    }
    EXPECT_LE(longest, 1 + kFrame);
}

TEST_F(BodyMovesTest, AThrowSendsTheGrenadeAheadAndGivesTheGunBackAfterTheClip) {
    Load();
    weapons->grenades = 2;
    machine->AimCamera();
    weapons->AimGrenade();
    machine->GrenadeDisaim();
    EXPECT_FALSE(machine->lockedState) << "a release while aiming throws nothing";
    EXPECT_EQ(weapons->grenades, 2);
    // Leaving the aim is what makes the next release count as a throw, since a release while
    // aiming is ignored.
    machine->CameraDisaim();

    weapons->AimGrenade();
    EXPECT_TRUE(weapons->grenadeTransform->activeSelf());
    Object* inHand = weapons->grenadeTransform->Find("FragCan");
    ASSERT_TRUE(inHand && inHand->activeInHierarchy()) << "a grenade to see in the hand";
    EXPECT_FALSE(Gun()->activeSelf());
    Frames(10, kFrame);
    EXPECT_TRUE(machine->aniCont->thisAnimation->IsPlaying("RickAimGrenade"));
    machine->GrenadeDisaim();
    EXPECT_TRUE(machine->lockedState);
    EXPECT_FALSE(motor->canControl);
    EXPECT_EQ(weapons->grenades, 1);
    Grenade* thrown = weapons->grenadeScript.Get();
    ASSERT_NE(thrown, nullptr);
    Vec3 from = thrown->object().position();
    Frames(10, kFrame);
    Vec3 flight = thrown->object().position() - from;
    // More than 1 m in 0.2 s means a forward speed above 5 m/s.
    EXPECT_GT(flight.z, 1) << "along the camera's view, and fast";
    EXPECT_GT(flight.y, 0) << "lifted";
    float unlockAt = 0.8f * machine->aniCont->ClipLength("RickThrowGrenade");
    // The gun comes back 0.5 s after the throw and the lock ends at 80% of the clip. The guard
    // keeps these two in that order and the second frame count below positive.
    ASSERT_GT(unlockAt, 0.5f);
    // 0.2 s have already passed, so 0.3 s are left; the two extra frames make up for the cut to
    // whole frames and step over the moment itself.
    Frames(static_cast<int>((0.5f - 0.2f) / kFrame) + 2, kFrame);  // 0.5 s after the throw
    EXPECT_FALSE(weapons->grenadeTransform->activeSelf());
    EXPECT_TRUE(Gun()->activeSelf());
    Frames(static_cast<int>((unlockAt - 0.5f) / kFrame) + 2, kFrame);
    ExpectWhole("a throw");
}

TEST_F(BodyMovesTest, ABotThrowsAsFarAsItsTargetAndNothingWhenTheTargetIsGone) {
    Load();
    // Without player control the throw is measured against the AI's target instead of following
    // the camera, which is why the target decides here whether anything is thrown.
    machine->controlledByPlayer = false;
    weapons->grenades = 2;
    auto* ai = Player()->GetComponent<CharacterAI>();
    ai->targetObject.Reset();
    weapons->AimGrenade();
    machine->GrenadeDisaim();
    EXPECT_EQ(weapons->grenades, 2) << "nothing spent without a target";
    EXPECT_FALSE(weapons->grenadeScript);
    // Gives anything that the refused throw might have scheduled 1.2 s to show itself.
    Frames(60, kFrame);
    ExpectWhole("a bot's release with its target gone");

    Object* target = World::Get().CreateObject("Target");
    target->SetPosition({0, 0, 8});
    ai->targetObject = target;
    weapons->AimGrenade();
    machine->GrenadeDisaim();
    EXPECT_EQ(weapons->grenades, 1);
    ASSERT_TRUE(weapons->grenadeScript);
    Vec3 from = weapons->grenadeScript->object().position();
    // Only 0.1 s, so the average speed stays close to the launch speed: at 8 m/s the grenade
    // covers about 0.8 m along z.
    Frames(5, kFrame);
    // An impulse of 8 on a kilo: about 8 m/s along the member's facing.
    Vec3 speed = (weapons->grenadeScript->object().position() - from) / (5 * kFrame);
    EXPECT_NEAR(speed.z, 8, 1);
    Frames(60, kFrame);
    ExpectWhole("a bot's throw");
}

// Both blows come from the member itself. Were it taken as the shooter, the AI would pick its own
// body as target and go into attack mode.
TEST_F(BodyMovesTest, ABotHurtByItsOwnLandingOrFailedStabTakesNoAimAtItself) {
    Load();
    machine->controlledByPlayer = false;
    auto* ai = Player()->GetComponent<CharacterAI>();
    damage->playerCamera.Reset();  // full damage from any side
    // The fall's damage comes off in full: 100 - 30 = 70.
    machine->EndFallState(30);
    EXPECT_FLOAT_EQ(damage->health, 70);
    damage->AnimationHurt(10);  // the failed stab's blow
    EXPECT_FALSE(ai->targetObject);
    EXPECT_FALSE(ai->attackMode);
}

// The two bodies mirror each other at x 0.2 and -0.2, in reach of a member standing at the origin.
// Gravity is off, so the loose one moves only when it is pushed.
TEST_F(BodyMovesTest, TheMemberShovesLooseBodiesOutOfItsWay) {
    Load(R"(
- name: Loose
  layer: DeadEnemy
  position: [0.2, 0.15, 0]
  Rigidbody: {mass: 1, useGravity: false}
  SphereCollider: {radius: 0.1}
- name: Pinned
  layer: DeadEnemy
  position: [-0.2, 0.15, 0]
  Rigidbody: {mass: 1, useGravity: false, isKinematic: true}
  SphereCollider: {radius: 0.1}
)");
    Player()->SetPosition({0, 0, 0});
    Frames(3, kFrame);
    Object* body = World::Get().Find("/Loose");
    EXPECT_GT(body->position().x, 0.4f) << "pushed away from the member";
    EXPECT_FLOAT_EQ(World::Get().Find("/Pinned")->position().x, -0.2f) << "a kinematic body does not move";
}

TEST_F(BodyMovesTest, ControlPassingMidStabOrMidThrowLeavesBothMembersFreeAndArmed) {
    Load("- name: Bot\n  template: Prefabs/Characters/BotPrefab\n  position: [4, 0, 0]\n", "  SwitchingLevel: {}\n");
    auto* level = World::Get().Find("_global")->GetComponent<SwitchingLevel>();
    Object* botObject = World::Get().Find("/Bot");
    // The order in the list gives the ids: the player is 0 and the bot 1. The switch returns the
    // id that it passes control to, which is what passMidMove compares.
    level->characterTeam = {Player(), botObject};
    level->currentCharacterId = 0;
    auto* bot = botObject->GetComponent<PlayerStateMachine>();
    WeaponController* botWeapons = Arm(botObject, 30);
    // Does the work of ExpectWhole for either of the two members.
    auto free = [&](PlayerStateMachine* m, WeaponController* w, const char* when) {
        EXPECT_FALSE(m->lockedState) << when;
        EXPECT_TRUE(w->weapons[1]->activeSelf()) << when;
        EXPECT_FALSE(w->weapons[0]->activeSelf()) << when;
        EXPECT_FALSE(w->grenadeTransform && w->grenadeTransform->activeSelf()) << when;
        EXPECT_FALSE(m->IsCallPending() || w->IsCallPending()) << when;
        // Steering is demanded only of the member that the player controls; the other one may be
        // without it.
        EXPECT_TRUE(!m->controlledByPlayer || m->charMot->canControl) << when;
    };
    // Passes control in the middle of a move and lets the move run out.
    auto passMidMove = [&](int to, const char* move) {
        // Makes sure that a move is really under way, or the switch would prove nothing about
        // passing control in the middle of one.
        ASSERT_TRUE(machine->lockedState || bot->lockedState) << move;
        Frames(10, kFrame);
        ASSERT_EQ(level->SwitchToNextPlayer(), to) << move;
        // Two seconds, long enough for the delayed ends of the move to reach both members, the one
        // that lost control included.
        Frames(100, kFrame);
        free(machine, weapons, move);
        free(bot, botWeapons, move);
    };

    Ubot* stabbed = Gunman({0, 0, 1}, 0);
    // The search also stores the enemy it finds, and the aim button then stabs that one instead of
    // raising the gun, so this call has to come first.
    ASSERT_TRUE(weapons->FoundEnemyToStab());
    machine->AimButtonAction();
    // Out of the team AI's sight, so the check sees the moves' own ends and
    // not a new fight with it.
    stabbed->object().tag = "Untagged";
    passMidMove(1, "a stab");

    // Control rests with the bot after the first pass, so now the bot makes the move and the
    // switch goes back to id 0.
    botWeapons->grenades = 1;
    botWeapons->AimGrenade();
    bot->GrenadeDisaim();
    passMidMove(0, "a throw");
}

TEST_F(BodyMovesTest, DeathInTheMiddleOfAStabLeavesTheRevivedMemberWhole) {
    Load();
    Gunman({0, 0, 1}, 0);
    ASSERT_TRUE(weapons->FoundEnemyToStab());
    machine->AimButtonAction();
    ASSERT_TRUE(machine->lockedState);
    Frames(20, kFrame);
    damage->Kill();
    Frames(60, kFrame);  // the stab's end comes to a dead member
    // The stab's end must not hand the gun or the steering back to a dead member; only the revive
    // may do so.
    EXPECT_FALSE(Gun()->activeSelf());
    EXPECT_FALSE(motor->canControl);
    damage->InstantRevive();
    Frames(5, kFrame);
    ExpectWhole("a stab cut short by death");

    // A revive before the stab's pending end comes.
    Ubot* second = Gunman({0, 0, 1}, 0);
    ASSERT_TRUE(weapons->FoundEnemyToStab());
    // The first gunman was stored by the earlier search, so this shows that the new search
    // replaced it.
    EXPECT_EQ(weapons->enemy.Get(), &second->object());
    machine->AimButtonAction();
    ASSERT_TRUE(machine->lockedState);
    // Death and revive fall between the same two frames. The stab's end, if it were still pending,
    // would reach a living member, which is a different path from the one above.
    damage->Kill();
    damage->InstantRevive();
    Frames(100, kFrame);
    ExpectWhole("a revive within the stab");
}

TEST_F(BodyMovesTest, DeathWithAGrenadeDrawnOrThrownLeavesTheRevivedMemberWhole) {
    Load();
    weapons->grenades = 2;
    ASSERT_TRUE(weapons->grenadeTransform);
    weapons->AimGrenade();
    EXPECT_TRUE(weapons->grenadeTransform->activeSelf());
    EXPECT_FALSE(Gun()->activeSelf());
    damage->Kill();
    EXPECT_FALSE(weapons->grenadeTransform->activeSelf()) << "the drawn grenade goes with the death";
    machine->GrenadeDisaim();  // the release comes after the death
    EXPECT_EQ(weapons->grenades, 2) << "a dead hand throws nothing";
    damage->InstantRevive();
    Frames(5, kFrame);
    ExpectWhole("a drawn grenade");

    weapons->AimGrenade();
    machine->GrenadeDisaim();
    EXPECT_TRUE(machine->lockedState);
    // The grenade is spent at the release, so the death that follows does not give it back.
    EXPECT_EQ(weapons->grenades, 1);
    Frames(5, kFrame);
    // Comes 0.1 s into the throw, before the gun's return at 0.5 s and the end of the lock.
    damage->Kill();
    Frames(60, kFrame);
    damage->InstantRevive();
    Frames(5, kFrame);
    ExpectWhole("a throw cut short by death");
}

}  // namespace
