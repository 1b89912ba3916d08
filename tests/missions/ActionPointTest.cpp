// Action points driven by input on the shipped player: the prompt, the quick
// action's clip and its answer, the long action's progress and cancel, who
// may act, and a member whose state is locked.
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Image.h"
#include "level/objects/Description.h"
#include "tests/missions/ActionFixture.h"

#include <string>
#include <vector>

using namespace eng;
using namespace game;

namespace controls_test {
COMPONENT(ControlsTestReflections, Component) { MESSAGE(TurnSSR); }
}  // namespace controls_test

namespace {

/// A chain link and action object that records what reaches it, in order.
class RecordingLink : public ProtoMissionTrigger {
public:
    static inline std::vector<std::string> heard;
    void MakeAction() override { heard.push_back(object().name + ".MakeAction"); }
    void EndAction() override { heard.push_back(object().name + ".EndAction"); }
    void StartAni(Component*) { heard.push_back(object().name + ".StartAni"); }
    void CancelAction(Component*) { heard.push_back(object().name + ".CancelAction"); }
};
COMPONENT(RecordingLink, ProtoMissionTrigger) {
    MESSAGE(StartAni);
    MESSAGE(CancelAction);
}

// The point stands 1.5 m ahead; its collider reaches the feet from 0.3 m off.
constexpr const char* kPoints = R"(
- name: Receiver
  RecordingLink: {}
- name: Chain
  RecordingLink: {}
- name: Console
  template: Prefabs/Level/ActionPoint
  position: [0, 0, 1.5]
  UniversalActionTrigger: {actionObject: /Receiver, activateMissionTrigger: /Chain}
)";

class ActionPointTest : public action_test::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        RecordingLink::heard.clear();
    }
    void Load(const std::string& pointFields = "", const std::string& extra = "") {
        std::string points = kPoints;
        if (!pointFields.empty())
            points.replace(points.find("activateMissionTrigger: /Chain}"), 31,
                           "activateMissionTrigger: /Chain, " + pointFields + "}");
        LoadPlayground(points + extra);
        point = world().Find("Console")->GetComponent<UniversalActionTrigger>();
        ASSERT_NE(point, nullptr);
    }
    /// Stands the member at the point without walking.
    void StandAtPoint() {
        Player()->SetPosition({0, 0, 1.2f});
        Frames(2, kFrame);
        ASSERT_TRUE(weapons->action == ACTION_OF(weapons, UseAction));
    }
    UniversalActionTrigger* point = nullptr;
};

TEST_F(ActionPointTest, WalkingUpArmsTheButtonAndAPressPlaysTheClipThenFiresTheChain) {
    Load();
    EXPECT_FALSE(weapons->actionButtonIsActive);
    ASSERT_TRUE(WalkForwardUntil([&] { return weapons->action == ACTION_OF(weapons, UseAction); }));
    EXPECT_TRUE(weapons->actionButtonIsActive);
    EXPECT_TRUE(pad->screenElements.actionButton->object().activeSelf());
    auto* prompt = dynamic_cast<Description*>(weapons->searchActionDescription.Get());
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetText(), "USECONSOLE");

    PressUse();
    EXPECT_TRUE(point->actionStarted);
    EXPECT_TRUE(state->lockedState);
    EXPECT_FALSE(state->charMot->canControl);
    EXPECT_TRUE(Playing("UseConsole"));
    EXPECT_FALSE(weapons->weapons[1]->activeSelf()) << "the gun is hidden during the action";

    PressUse();  // the acting member is locked: a second press changes nothing
    EXPECT_TRUE(point->actionStarted);
    EXPECT_TRUE(RecordingLink::heard.empty());

    Seconds(point->actionAnimation->length + 0.1f);
    EXPECT_EQ(RecordingLink::heard, (std::vector<std::string>{"Receiver.MakeAction", "Chain.MakeAction"}));
    EXPECT_FALSE(point->actionStarted);
    EXPECT_FALSE(state->lockedState);
    EXPECT_TRUE(state->charMot->canControl);
    EXPECT_TRUE(weapons->weapons[1]->activeSelf());
    EXPECT_FALSE(point->thisCollider->enabled()) << "a used point is spent";
    EXPECT_FALSE(point->objectiveLight->activeSelf());
    Frames(2, kFrame);
    EXPECT_FALSE(weapons->actionButtonIsActive);
}

TEST_F(ActionPointTest, ALongActionShowsItsProgressAndASecondPressCancelsIt) {
    Load("actionTime: 2, preActionName: StartAni, switchPlayer: false, disableAfterUse: false");
    StandAtPoint();
    PressUse();
    EXPECT_TRUE(point->actionStarted);
    EXPECT_TRUE(state->semiLockedState);
    EXPECT_FALSE(state->lockedState) << "a cancellable action leaves the state free";
    EXPECT_EQ(RecordingLink::heard, (std::vector<std::string>{"Receiver.StartAni"}));
    Seconds(1);
    EXPECT_EQ(point->descr->descriptionCode, "Cancel") << "the prompt offers the cancel";
    if (auto* fill = pad->screenElements.messageBarFill.Get()) {
        EXPECT_NEAR(fill->fillAmount, 0.5f, 0.05f);
    }

    PressUse();
    EXPECT_EQ(RecordingLink::heard, (std::vector<std::string>{"Receiver.StartAni", "Receiver.CancelAction"}));
    EXPECT_FALSE(point->actionStarted);
    EXPECT_FALSE(point->actionCanceled);
    EXPECT_FALSE(state->semiLockedState);
    EXPECT_EQ(point->descr->descriptionCode, "USECONSOLE");
    Seconds(2.5f);
    EXPECT_EQ(RecordingLink::heard.size(), 2u) << "a cancelled action never completes";

    // The next action after a cancel completes and is not thrown away.
    RecordingLink::heard.clear();
    PressUse();
    Seconds(2.2f);
    EXPECT_EQ(RecordingLink::heard,
              (std::vector<std::string>{"Receiver.StartAni", "Receiver.MakeAction", "Chain.MakeAction"}));
    EXPECT_TRUE(point->thisCollider->enabled()) << "reusable with disableAfterUse off";
}

TEST_F(ActionPointTest, AnUncancellableLongActionLocksTheMemberUntilItsTimeIsUp) {
    Load("actionTime: 1, canCancel: false, switchPlayer: false");
    StandAtPoint();
    PressUse();
    EXPECT_TRUE(state->lockedState);
    Seconds(0.5f);
    PressUse();
    EXPECT_TRUE(point->actionStarted);
    EXPECT_EQ(point->descr->descriptionCode, "");
    Seconds(0.7f);
    EXPECT_EQ(RecordingLink::heard, (std::vector<std::string>{"Receiver.MakeAction", "Chain.MakeAction"}));
    EXPECT_FALSE(state->lockedState);
}

TEST_F(ActionPointTest, ALockedOrUnlistedMemberStartsNothing) {
    Load();
    StandAtPoint();
    state->LockState();  // as a reload does
    point->StartAction(Player());
    EXPECT_FALSE(point->actionStarted) << "a refused action does not count as running";
    state->UnlockState();
    point->StartAction(Player());
    EXPECT_TRUE(point->actionStarted);
    Seconds(point->actionAnimation->length + 0.1f);
    EXPECT_EQ(RecordingLink::heard.size(), 2u);

    point->playerId = 2;  // the player's member is character 0
    point->ShowUp();
    Frames(1, kFrame);
    RecordingLink::heard.clear();
    PressUse();
    EXPECT_FALSE(point->actionStarted);
    EXPECT_FALSE(state->lockedState);
    Seconds(2);
    EXPECT_TRUE(RecordingLink::heard.empty());
}

TEST_F(ActionPointTest, WithoutAnActionObjectTheChainStillRuns) {
    Load();
    point->actionObject.Reset();
    StandAtPoint();
    PressUse();
    Seconds(point->actionAnimation->length + 0.1f);
    EXPECT_EQ(RecordingLink::heard, (std::vector<std::string>{"Chain.MakeAction"}));
}

// A member sent by scene data walks up under its AI and acts whatever
// playerId says; while its state is locked it asks again each step.
TEST_F(ActionPointTest, ASentMemberActsOnceItsStateIsFree) {
    Load("playerId: 2, team: [/Bot]",
         "- name: Bot\n  template: Prefabs/Characters/BotPrefab\n  position: [0.5, 0, 1.2]\n");
    auto* bot = world().Find("Bot")->GetComponent<PlayerStateMachine>();
    bot->LockState();
    point->BotQuickAction(0);
    Frames(5, kFrame);
    EXPECT_FALSE(point->actionStarted) << "a locked member is refused";
    bot->UnlockState();
    Frames(2, kFrame);
    EXPECT_TRUE(point->actionStarted) << "it asked again";
    EXPECT_EQ(point->state.Get(), bot);
    Seconds(point->actionAnimation->length + 0.1f);
    EXPECT_EQ(RecordingLink::heard, (std::vector<std::string>{"Receiver.MakeAction", "Chain.MakeAction"}));
}

}  // namespace

// A point may name its own object as the action object: its cancel message
// then comes back to the point itself, which must cancel once, not again and
// again.
TEST_F(ActionPointTest, APointThatIsItsOwnActionObjectCancelsOnce) {
    Load("actionTime: 2, preActionName: StartAni, switchPlayer: false, disableAfterUse: false");
    point->actionObject = &point->object();
    StandAtPoint();
    PressUse();
    ASSERT_TRUE(point->actionStarted);
    Seconds(0.5f);
    PressUse();
    EXPECT_FALSE(point->actionStarted);
    EXPECT_FALSE(state->semiLockedState);
    EXPECT_FALSE(point->cancelling);
    Seconds(2.5f);
    EXPECT_TRUE(RecordingLink::heard.empty()) << "a cancelled action never completes";

    // The point still works afterwards.
    PressUse();
    Seconds(2.2f);
    EXPECT_EQ(RecordingLink::heard, (std::vector<std::string>{"Chain.MakeAction"}));
}
