// The team AI on a small level with three members: the hand-over both ways,
// following the player, the run back and the idle turn toward the player.
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/scene/Time.h"
#include "tests/characters/SquadFixture.h"

using namespace eng;
using namespace game;
using squad_test::SquadInputTest;
using squad_test::SquadTest;

TEST_F(SquadTest, ControlPassesBetweenPlayerAndAiBothWays) {
    ASSERT_TRUE(LoadSquad());
    // Expects the state of a member the AI drives: the navigation agent moves the body, so the
    // motor is off, the hit box is on and both damage factors stand at 0.5. Its currentPlayer has
    // to be the member at currentCharacterId, so after a switch this also proves that the bot was
    // pointed at the new player.
    auto underAi = [&](int slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(Ai(slot)->enabled());
        EXPECT_TRUE(Of<NavMeshAgent>(slot)->enabled());
        EXPECT_FALSE(Of<CharacterMotor>(slot)->enabled());
        EXPECT_TRUE(Ai(slot)->thisCollider->enabled());
        EXPECT_FLOAT_EQ(Of<WeaponController>(slot)->overallDamage, 0.5f);
        EXPECT_FLOAT_EQ(Of<PlayerDamageReciever>(slot)->overallDamage, 0.5f);
        EXPECT_EQ(Ai(slot)->currentPlayer.Get(), Member(Level()->currentCharacterId));
    };
    // The mirror image of underAi: the motor takes over from the agent, the hit box goes off and
    // the weapon's damage factor is back at 1. Agent and motor must never both be on, or two
    // movers would drive one body.
    auto underPlayer = [&](int slot) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(Ai(slot)->enabled());
        EXPECT_FALSE(Of<NavMeshAgent>(slot)->enabled());
        EXPECT_TRUE(Of<CharacterMotor>(slot)->enabled());
        EXPECT_TRUE(Of<CharacterMotor>(slot)->canControl);
        EXPECT_FALSE(Ai(slot)->thisCollider->enabled());
        EXPECT_FLOAT_EQ(Of<WeaponController>(slot)->overallDamage, 1);
        EXPECT_TRUE(Of<PlayerStateMachine>(slot)->controlledByPlayer);
    };
    underPlayer(0);
    underAi(1);
    underAi(2);
    // The return value is the slot that takes over, here 0 to 1. Slot 2 is checked before and
    // after, since a bot that stays a bot must still follow the new player.
    EXPECT_EQ(Level()->SwitchToNextPlayer(), 1);
    Seconds(1);
    underAi(0);
    underPlayer(1);
    underAi(2);
    EXPECT_EQ(Ai(0)->movementAction, ACTION_OF(Ai(0), Idling));
}

TEST_F(SquadTest, BotsFollowThePlayerAcrossTheFloorAtTheirOwnSpeeds) {
    ASSERT_TRUE(LoadSquad());
    EXPECT_NE(Ai(1)->runSpeed, Ai(2)->runSpeed);
    for (int slot : {1, 2}) {
        EXPECT_GE(Ai(slot)->runSpeed, 4.5f);
        EXPECT_LE(Ai(slot)->runSpeed, 5.5f);
    }
    // The player jumps 25 m at once while the bots have to run. Even at 4.5 m/s, 8 seconds cover
    // 36 m, which leaves time to notice the gap and to speed up.
    Member(0)->SetPosition(Vec3(0, 0, 25));
    Seconds(8);
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        float gap = math::Distance(Member(slot)->position(), Member(0)->position());
        // maxDistanceRange.y is the upper end of the leash range; the extra metre allows for a bot
        // that stands just inside its leash.
        EXPECT_LT(gap, Ai(slot)->maxDistanceRange.y + 1);
        EXPECT_GT(Member(slot)->position().z, 12) << "walked most of the way";
    }
}

TEST_F(SquadTest, TheLeashStartsAFollowOnlyBeyondItsLength) {
    ASSERT_TRUE(LoadSquad());
    CharacterAI* ai = StandBot(1, Vec3(0, 0, 8));
    struct Case {
        float leash;
        bool follows;
    };
    // Measured after the warp, because the test needs the exact gap. A leash equal to the gap must
    // not start a follow, while one 5 cm shorter must, so the comparison is strict.
    float gap = math::Distance(Member(1)->position(), Member(0)->position());
    for (Case c : {Case{gap, false}, Case{gap - 0.05f, true}}) {
        SCOPED_TRACE(c.leash);
        ai->movementAction = ACTION_OF(ai, Idling);
        // A fresh timer keeps the idle time from running out, which would start a stroll or a run
        // back instead of leaving the choice to the leash. Idling() is then called directly, with
        // no frame in between, so the gap stays as measured.
        ai->lastMoveTimer.Reset();
        ai->maxDistanceFromPlayer = c.leash;
        ai->Idling();
        EXPECT_EQ(ai->movementAction == ACTION_OF(ai, FollowingPlayer), c.follows);
    }
}

TEST_F(SquadTest, AnIdleBotFacingAWallTurnsToThePlayerForASecond) {
    ASSERT_TRUE(LoadSquad(R"(
- name: Wall
  layer: Level
  position: [6, 1.5, 4.2]
  BoxCollider: {size: [4, 3, 0.6]}
)"));
    CharacterAI* ai = StandBot(1, Vec3(6, 0, 1));  // the wall's face 2.9 m ahead
    ai->Idle();
    ai->lastMoveTimer.Reset();
    Frames(1, kFrame);
    EXPECT_EQ(ai->weaponAction, ACTION_OF(ai, RotateToPlayer));
    EXPECT_EQ(ai->movementAction, ACTION_OF(ai, Wait));
    Seconds(0.6f);
    // With the player near the origin, the bot at (6, 0, 1) facing +z starts about 99 degrees off,
    // so an angle under 60 shows a real turn after 0.6 s.
    Vec3 toPlayer = Member(0)->position() - Member(1)->position();
    EXPECT_LT(math::Angle(Member(1)->forward(), toPlayer), 60) << "turned toward the player";
    // This brings the total to about 1.2 s, past the one second of turning. The weapon action must
    // be back to searching, and the agent must have its rotation back, or the bot would no longer
    // face the way it walks.
    Seconds(0.6f);
    EXPECT_EQ(ai->weaponAction, ACTION_OF(ai, SearchForEnemies));
    EXPECT_TRUE(ai->navAgent->updateRotation);
}

// After its idle time a bot strolls when it sees the player and runs back
// along a path when level geometry hides the player.
TEST_F(SquadTest, AfterIdlingABotStrollsOrRunsBackByWhetherItSeesThePlayer) {
    ASSERT_TRUE(LoadSquad(R"(
- name: Screen
  layer: Level
  position: [0, 1.5, 4]
  BoxCollider: {size: [3, 3, 0.4]}
)"));
    struct Case {
        Vec3 at;
        bool hidden;
    };
    // From (6, 0, 2) the line to the player stays below z = 2 and misses the screen at z = 4. From
    // (0, 0, 6.5) it runs straight through the screen, which spans x from -1.5 to 1.5.
    for (Case c : {Case{Vec3(6, 0, 2), false}, Case{Vec3(0, 0, 6.5f), true}}) {
        SCOPED_TRACE(c.hidden);
        CharacterAI* ai = StandBot(1, c.at);
        ai->Idle();
        // A leash far longer than either distance, so that following the player cannot take over
        // from the choice under test.
        ai->maxDistanceFromPlayer = 20;
        // Sets the last reset back to 0.1 s more than the bot's own wait, so the idle time is
        // already over and no frames need to run.
        ai->lastMoveTimer.lastTimerReset = Time::time - ai->randomWaitTime - 0.1;
        ai->Idling();
        if (c.hidden) {
            EXPECT_EQ(ai->movementAction, ACTION_OF(ai, GoingToThePlayer));
            EXPECT_FALSE(ai->tempPath.empty());
            Seconds(3.2f);
            EXPECT_LT(math::Distance(Member(1)->position(), Member(0)->position()), 3.5f);
            EXPECT_EQ(ai->weaponAction, ACTION_OF(ai, SearchForEnemies));
        } else {
            EXPECT_EQ(ai->movementAction, ACTION_OF(ai, GoingToNewPosition));
            EXPECT_FLOAT_EQ(ai->navAgent->speed, ai->walkSpeed);
            EXPECT_TRUE(ai->randomMoveTime == 3 || ai->randomMoveTime == 4);
            // The stroll's goal stays within 6 m of the starting place on each axis taken alone,
            // so the straight distance may be greater.
            for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(ai->newPos[axis] - c.at[axis]), 6);
        }
    }
}

TEST_F(SquadTest, ACallForHelpBringsOnlyAFreeIdleBotBack) {
    ASSERT_TRUE(LoadSquad());
    CharacterAI* ai = StandBot(1, Vec3(6, 0, 4));
    struct Case {
        const char* name;
        bool fighting, stabbing, carrying, comes;
    };
    for (Case c : {Case{"idle", false, false, false, true}, Case{"fighting", true, false, false, false},
                   Case{"stabbing", false, true, false, false}, Case{"carrying", false, false, true, false}}) {
        SCOPED_TRACE(c.name);
        // Clears the movement left by the case before; the first one ends in GoingToThePlayer,
        // which would otherwise make the next look as if it had come.
        ai->Idle();
        ai->weaponAction = c.stabbing ? ACTION_OF(ai, StabbingAction) : ACTION_OF(ai, SearchForEnemies);
        ai->attackMode = c.fighting;
        Of<PlayerStateMachine>(1)->semiLockedState = c.carrying;
        // The call goes by method name, and the result is read with no frame in between, so the
        // bot has to decide within the message itself.
        Member(1)->SendMessage("PlayerNeedHelp");
        EXPECT_EQ(ai->movementAction == ACTION_OF(ai, GoingToThePlayer), c.comes);
    }
}

TEST_F(SquadTest, HandingControlToACarryingMemberLeavesItsMotorSwitchOff) {
    ASSERT_TRUE(LoadSquad());
    // Stands in for carrying: the half-locked state with the motor's control already taken away.
    // The switch must turn the motor on without giving control back, unlike the plain hand-over,
    // where canControl ends up true.
    Of<PlayerStateMachine>(1)->semiLockedState = true;
    Of<CharacterMotor>(1)->canControl = false;
    Level()->SwitchToNextPlayer();
    EXPECT_TRUE(Of<CharacterMotor>(1)->enabled());
    EXPECT_FALSE(Of<CharacterMotor>(1)->canControl);
    // The AI of the member the player now drives is parked, with both of its actions at Wait.
    EXPECT_EQ(Ai(1)->movementAction, ACTION_OF(Ai(1), Wait));
    EXPECT_EQ(Ai(1)->weaponAction, ACTION_OF(Ai(1), Wait));
}

TEST_F(SquadTest, ATripToAnActionPointEndsInIdleWhenNobodyAnswersAndADeadBotMakesNone) {
    ASSERT_TRUE(LoadSquad("- name: Mute\n  position: [6, 0, 10]\n"));
    CharacterAI* ai = StandBot(1, Vec3(6, 0, 2));
    Object* mute = world().Find("Mute");
    ai->MakeAction(mute, "QuickAction");
    EXPECT_EQ(ai->movementAction, ACTION_OF(ai, GoingToAction));
    EXPECT_EQ(ai->weaponAction, ACTION_OF(ai, Wait));
    // Set before the frames run, since the error is logged during the trip, when the action's
    // message finds nobody to take it.
    expectErrors = true;  // the point has no receiver
    // The two checks close in on the time limit from both sides: after 9.8 s the bot still holds
    // the action, after 10.2 s it has let go, so it gives up at about 10 s.
    Seconds(9.8f);
    EXPECT_EQ(ai->movementAction, ACTION_OF(ai, GoingToAction)) << "still standing at the point";
    Seconds(0.4f);
    EXPECT_NE(ai->movementAction, ACTION_OF(ai, GoingToAction)) << "gave up and went back to the player";
    EXPECT_TRUE(ErrorMentions("QuickAction"));

    Of<PlayerDamageReciever>(2)->Kill();
    // A dead bot must ignore the order: its movement stays at Wait instead of changing to
    // GoingToAction.
    Ai(2)->MakeAction(mute, "QuickAction");
    EXPECT_EQ(Ai(2)->movementAction, ACTION_OF(Ai(2), Wait));
}

TEST_F(SquadTest, BotsFollowingThroughAPortalTakeItsSector) {
    ASSERT_TRUE(LoadSquad(R"(
- name: Sector1
- name: Into the yard
  position: [0, 1, 10]
  BoxCollider: {size: [30, 2, 0.4], isTrigger: true}
  MidSectorPortal: {nextSector: 1}
)"));
    // The player is set down beyond the portal at z = 10, while the bots have to walk through its
    // trigger. Past z = 11 they are clear of its far face at 10.2 and must carry its nextSector.
    Member(0)->SetPosition(Vec3(0, 0, 22));
    Seconds(8);
    for (int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        EXPECT_GT(Member(slot)->position().z, 11);
        EXPECT_EQ(Ai(slot)->characterInSector, 1);
    }
}

// The speed-up key is a development aid of the editor, which the game never
// runs in: holding it changes no member's speed.
TEST_F(SquadInputTest, TheEditorsSpeedUpKeyDoesNothingInTheGame) {
    ASSERT_TRUE(LoadSquad());
    CharacterAI* ai = Ai(1);
    ai->SetEnabled(false);  // its own steps set speeds too
    Input::Push(InputEvent::KeyDown(KeyCode::V));
    Frames(1, kFrame);
    // Makes sure the key really counts as held; otherwise the unchanged speed below would prove
    // nothing.
    ASSERT_TRUE(Input::GetKey("v"));
    ai->SetSpeed(ai->walkSpeed);
    ai->DebugSpeedUp();
    EXPECT_FLOAT_EQ(ai->navAgent->speed, ai->walkSpeed);
    // The release is checked as well, so that letting go of the key does not change the speed
    // either.
    Input::Push(InputEvent::KeyUp(KeyCode::V));
    Frames(1, kFrame);
    ai->DebugSpeedUp();
    EXPECT_FLOAT_EQ(ai->navAgent->speed, ai->walkSpeed);
}
