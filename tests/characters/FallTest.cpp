// Falls on the shipped player: walking off a ledge of a given height into a
// small room, the damage the landing costs, death past the fatal height, and
// what a revive after a fatal landing leaves of the fall.
#include "characters/ai/CharacterAI.h"
#include "characters/member/AnimationController.h"
#include "characters/member/PlayerDamageReciever.h"
#include "engine/animation/Animation.h"
#include "engine/physics/CharacterMotor.h"
#include "tests/characters/MemberFixture.h"
#include "tests/characters/SwitchingLevel.h"

#include <string>

using namespace eng;
using namespace game;

namespace {

constexpr float kFrame = 0.02f;

class FallTest : public member_test::MemberTest {
protected:
    /// A ledge `height` high whose edge runs along z = 0, the player on it
    /// half a metre back, facing the drop; walls keep the landing in the room.
    void LoadLedge(float height, const std::string& global = "") {
        std::string ledge = "- name: Ledge\n  layer: Level\n  position: [0, " + std::to_string(height / 2) +
                            ", -3]\n  scale: [6, " + std::to_string(height) +
                            ", 6]\n  BoxCollider: {size: [1, 1, 1]}\n"
                            "- name: Far wall\n  layer: Level\n  position: [0, 1, 4]\n"
                            "  BoxCollider: {size: [6, 2, 0.3]}\n";
        ASSERT_TRUE(LoadRange(ledge, global));
        Player()->SetPosition({0, height, -0.5f});
        Frames(3);
        machine = Machine();
        damage = Player()->GetComponent<PlayerDamageReciever>();
        damage->playerCamera.Reset();  // the landing is no hit from any side
        motor = Player()->GetComponent<CharacterMotor>();
        Arm(Player(), 30);
    }

    /// Walks forward over the edge and runs until the member stands again or
    /// lies dead; records whether the chain noticed a drop and whether it
    /// took the member for falling.
    void WalkOff() {
        Motion()->movementVector = Vec3(0, 1, 0);  // the stick pushed up: away from the camera
        for (int i = 0; i < 600; ++i) {
            Frames(1, kFrame);
            if (Player()->position().z > 0.8f) Motion()->movementVector = Vec3(0);
            std::string step = machine->currentAction2.Name();
            if (step == "CheckRealFallTime") fell = true;
            if (step != "CheckForFalling") dipped = true;
            if (damage->dead) return;
            if (step == "CheckForFalling" && dipped && !machine->lockedState) return;
        }
        ADD_FAILURE() << "the fall never ended";
    }

    float Weight(const char* clip) {
        auto* s = machine->aniCont->thisAnimation->GetState(clip);
        return s ? s->weight() : -1;
    }

    PlayerStateMachine* machine = nullptr;
    PlayerDamageReciever* damage = nullptr;
    CharacterMotor* motor = nullptr;
    bool dipped = false;
    bool fell = false;
};

TEST_F(FallTest, TheLandingCostsSixPointsAMetrePastThreeOfTheDropSinceTheFallBegan) {
    struct Case {
        float height;
        bool falls;  // past the half second that makes a dip a fall
        bool hurts;
    } cases[] = {{1.5f, false, false}, {4, false, false}, {7, true, false}, {12, true, true}};
    for (const Case& c : cases) {
        dipped = fell = false;
        LoadLedge(c.height);
        WalkOff();
        EXPECT_TRUE(dipped) << c.height;
        EXPECT_EQ(fell, c.falls) << c.height;
        EXPECT_FALSE(damage->dead) << c.height;
        // The landing test meets the floor up to half a metre before the feet do.
        float drop = machine->fallPosition.y - Player()->position().y;
        float lost = 100 - damage->health;
        if (c.hurts) {
            EXPECT_GT(drop, 3.5f) << c.height;
            EXPECT_LE(lost, drop * 6 + 0.1f) << c.height << " m, fall from " << machine->fallPosition.y;
            EXPECT_GE(lost, (drop - 0.5f) * 6) << c.height << " m, fall from " << machine->fallPosition.y;
        } else {
            EXPECT_FLOAT_EQ(lost, 0) << c.height;
        }
        // Back in control once the landing clip has had its time.
        EXPECT_FALSE(machine->lockedState) << c.height;
        EXPECT_TRUE(motor->canControl) << c.height;
    }
}

TEST_F(FallTest, AStepDownNeverStartsTheChain) {
    LoadLedge(0.8f);
    Motion()->movementVector = Vec3(0, 1, 0);
    for (int i = 0; i < 100; ++i) {
        Frames(1, kFrame);
        ASSERT_EQ(machine->currentAction2.Name(), "CheckForFalling") << "frame " << i;
        ASSERT_FALSE(machine->lockedState);
    }
    EXPECT_GT(Player()->position().z, 1) << "the member walked on below the step";
    EXPECT_FLOAT_EQ(damage->health, 100);
}

TEST_F(FallTest, AFatalLandingKillsAndTheReviveStandsTheMemberUpForGood) {
    LoadLedge(24);
    // A bot made after the player is the team's last-made member; its aim is its own.
    Prefab botTemplate = Prefab::Load("Prefabs/Characters/BotPrefab");
    Object* botObject = World::Get().Instantiate(*botTemplate, Vec3(20, 0, 20), math::kIdentityRotation);
    auto* bot = botObject->GetComponent<PlayerStateMachine>();
    Frames(1);
    ASSERT_EQ(PlayerStateMachine::stateMachine.get().Get(), bot);
    // Held by hand: with no enemy about, the bot's own AI would lower it.
    botObject->GetComponent<CharacterAI>()->SetEnabled(false);
    bot->BotAimCamera();
    machine->AimCamera();
    WalkOff();
    ASSERT_TRUE(damage->dead);
    EXPECT_TRUE(fell);
    EXPECT_FALSE(machine->aimed) << "the fall ended the falling member's aim";
    EXPECT_TRUE(bot->aimed) << "and no other's";
    EXPECT_EQ(machine->currentAction2.Name(), "CheckRealFallTime");
    EXPECT_GT(machine->fallDamage, 100);
    EXPECT_LT(machine->lastVelocity.y, -10) << "the body keeps the speed of the fall";
    EXPECT_GT(Weight("FallingToDeath"), 0);
    Frames(60);

    damage->InstantRevive();
    EXPECT_EQ(machine->currentAction2.Name(), "CheckForFalling");
    Frames(30);
    EXPECT_FALSE(damage->dead) << "the same drop is not counted again";
    EXPECT_FLOAT_EQ(damage->health, 50);
    EXPECT_FALSE(machine->lockedState);
    EXPECT_TRUE(motor->canControl);
    EXPECT_FLOAT_EQ(Weight("Falling"), 0);
    EXPECT_FLOAT_EQ(Weight("FallingToDeath"), 0);
    // And it walks again.
    Vec3 before = Player()->position();
    Motion()->movementVector = Vec3(0, -1, 0);
    Frames(20);
    EXPECT_GT(glm::distance(before, Player()->position()), 0.5f);
}

TEST_F(FallTest, ControlPassingInMidAirLeavesNoMemberLockedAfterTheLanding) {
    LoadLedge(12, "  SwitchingLevel: {}\n");
    Prefab botTemplate = Prefab::Load("Prefabs/Characters/BotPrefab");
    Object* botObject = World::Get().Instantiate(*botTemplate, Vec3(3, 0, 3), math::kIdentityRotation);
    Frames(1);
    auto* level = World::Get().Find("_global")->GetComponent<member_test::SwitchingLevel>();
    level->characterTeam = {Player(), botObject};
    level->currentCharacterId = 0;
    Arm(botObject, 30);

    Motion()->movementVector = Vec3(0, 1, 0);
    for (int i = 0; i < 300 && machine->currentAction2.Name() != "CheckRealFallTime"; ++i) Frames(1, kFrame);
    Motion()->movementVector = Vec3(0);
    ASSERT_EQ(machine->currentAction2.Name(), "CheckRealFallTime");
    ASSERT_EQ(level->SwitchToNextPlayer(), 1);  // the falling member goes to the team AI
    Frames(150, kFrame);
    // The team AI's agent holds the member where it was handed over; the
    // chain takes the stop for a landing and lets go of the member.
    EXPECT_FALSE(machine->lockedState) << "step " << machine->currentAction2.Name();
    EXPECT_EQ(machine->currentAction2.Name(), "CheckForFalling");

    ASSERT_EQ(level->SwitchToNextPlayer(), 0);
    Frames(150, kFrame);
    EXPECT_LT(Player()->position().y, 0.5f) << "down on the floor";
    EXPECT_FALSE(machine->lockedState);
    EXPECT_TRUE(motor->canControl);
    EXPECT_TRUE(Gun(Player()) && Gun(Player())->object().activeSelf());
}

}  // namespace
