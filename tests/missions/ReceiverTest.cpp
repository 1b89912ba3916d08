// Action receivers on the shipped player and the shipped templates: a lever
// worked by the action button, a held pull cancelled, switches that must be
// held together, the cell-door lock with the leader down, and the chain links
// that switch objects and play clips.
#include "characters/member/PlayerDamageReciever.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "level/runtime/LevelControl.h"
#include "missions/actions/Activator.h"
#include "missions/actions/LeverAction.h"
#include "missions/actions/MultipleSwitchTrigger.h"
#include "missions/actions/OpenCellDoorAction.h"
#include "missions/actions/PartSource.h"
#include "missions/actions/PlayAnimationAction.h"
#include "missions/actions/SingleActivator.h"
#include "missions/doors/CellDoor.h"
#include "tests/missions/ActionFixture.h"
#include "tests/missions/MissionStandIns.h"

using namespace eng;
using namespace game;

namespace {

/// A chain link that also counts reverts.
class RevertCounter : public ProtoMissionTrigger {
public:
    int actions = 0;
    int reverts = 0;
    void MakeAction() override { ++actions; }
    void RevertAction() override { ++reverts; }
};
// Registers the type under its base, which lets the scene texts below name RevertCounter as a
// component and use it as a chain target.
COMPONENT(RevertCounter, ProtoMissionTrigger) {}

/// A cell door as the lock sees it: it hears "OpenDoor".
class DoorEar : public CellDoor {
public:
    int opened = 0;
    // Does not call the base, so no door moves and the count alone tells how often the lock
    // reached it.
    void OpenDoor() override { ++opened; }
};
COMPONENT(DoorEar, CellDoor) {}

// Adds the shipped prop clips and models that the templates draw on, and helpers to find a
// component, read the lever's handle and place an actor.
class ReceiverTest : public action_test::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        namespace fs = std::filesystem;
        for (const char* folder : {"Clips/Props", "Models/Props", "Models/Kit"}) {
            fs::path target = resourceRoot() / folder;
            // A folder that the base set-up already provided is left as it is; creating a link
            // over an existing path would throw.
            if (fs::exists(target)) continue;
            fs::create_directories(target.parent_path());
            fs::create_directory_symlink(fs::absolute(fs::path("resources") / folder), target);
        }
    }
    template <class T>
    T* Part(const char* name) {
        Object* object = world().Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// The handle's swing about x, in degrees.
    float HandleSwing() { return world().Find("Lever")->Find("Handle")->localEulerAngles().x; }
    // The two frames let the triggers notice the actor in its new place, so a use press that
    // follows has something to act on.
    void StandAt(Object* who, Vec3 at) {
        who->SetPosition(at);
        Frames(2, kFrame);
    }
};

// The word POINT marks a gap in the field list, so this text is not meant to be loaded as it
// stands; Lever() fills the gap.
constexpr const char* kLever = R"(
- name: Chain
  CountingLink: {}
- name: Lever
  template: Prefabs/Level/Lever
  position: [0, 0, 1.5]
  LeverAction: {activateMissionTrigger: /Chain}
  children:
    - name: Point
      UniversalActionTrigger: {disableAfterUse: false POINT}
)";

std::string Lever(const std::string& pointFields = "") {
    std::string scene = kLever;
    // The 6 is the length of " POINT" with its leading space. With "actionTime: 3" the fields read
    // "disableAfterUse: false, actionTime: 3"; with nothing given the marker just disappears.
    // Renaming it means changing the search text and the length together.
    return scene.replace(scene.find(" POINT"), 6, pointFields.empty() ? "" : ", " + pointFields);
}

TEST_F(ReceiverTest, ALeverPulledTwiceByTheActionButtonCallsItsChainOnce) {
    LoadPlayground(Lever());
    auto* point = world().Find("Lever")->Find("Point")->GetComponent<UniversalActionTrigger>();
    ASSERT_NE(point, nullptr);
    // The swing is always judged against this starting angle, so the tests do not depend on how
    // the template sets the handle.
    const float rest = HandleSwing();
    // Walks until the point has offered itself as the current use action; a press before that
    // would not reach the lever.
    ASSERT_TRUE(WalkForwardUntil([&] { return weapons->action == ACTION_OF(weapons, UseAction); }));
    PressUse();
    EXPECT_TRUE(Playing("PullLever"));
    Seconds(point->actionAnimation->length + 0.1f);
    EXPECT_EQ(Part<CountingLink>("Chain")->calls, 1);
    EXPECT_GT(std::abs(HandleSwing() - rest), 30) << "the handle swung down with the pull";
    // The point stays usable because disableAfterUse is false, so a second pull really runs. It is
    // the lever, through actionIsDone, that keeps the chain at one call.
    Frames(3, kFrame);
    PressUse();
    Seconds(point->actionAnimation->length + 0.1f);
    EXPECT_FALSE(point->actionStarted);
    EXPECT_EQ(Part<CountingLink>("Chain")->calls, 1);
    EXPECT_TRUE(Part<LeverAction>("Lever")->actionIsDone);
}

TEST_F(ReceiverTest, ACancelledHeldPullSnapsTheLeverBack) {
    // An actionTime of 3 s turns the pull into one that must be held, and so can be broken off
    // midway.
    LoadPlayground(Lever("actionTime: 3, switchPlayer: false"));
    auto* point = world().Find("Lever")->Find("Point")->GetComponent<UniversalActionTrigger>();
    const float rest = HandleSwing();
    StandAt(Player(), {0, 0, 1.2f});
    PressUse();
    Seconds(0.8f);
    EXPECT_GT(std::abs(HandleSwing() - rest), 10) << "the handle moves with the held pull";
    // A second press during a held action lets go of it, here after about 0.8 of the 3 s.
    PressUse();
    EXPECT_FALSE(point->actionStarted);
    Frames(2, kFrame);
    EXPECT_NEAR(HandleSwing(), rest, 0.5f);
    // Runs past the time at which the pull would have finished, so a completion that was left
    // pending would show in the count.
    Seconds(3);
    EXPECT_EQ(Part<CountingLink>("Chain")->calls, 0);
}

// Two held switches on one switch set, worked by the player and a bot.
constexpr const char* kSwitches = R"(
- name: Chain
  RevertCounter: {}
- name: Set
  MultipleSwitchTrigger: {activateMissionTrigger: /Chain}
- name: Left
  template: Prefabs/Level/HeldSwitch
  position: [0, 0, 1.5]
  UniversalActionTrigger: {actionObject: /Set}
- name: Right
  template: Prefabs/Level/HeldSwitch
  position: [3, 0, 1.5]
  UniversalActionTrigger: {actionObject: /Set}
- name: Bot
  template: Prefabs/Characters/BotPrefab
  position: [3, 0, 1.2]
)";

TEST_F(ReceiverTest, SwitchesHeldTogetherVanishReleaseTheirMembersAndCallTheChainOnce) {
    LoadPlayground(kSwitches);
    auto* left = Part<UniversalActionTrigger>("Left");
    auto* right = Part<UniversalActionTrigger>("Right");
    auto* bot = Part<PlayerStateMachine>("Bot");
    auto* set = Part<MultipleSwitchTrigger>("Set");
    StandAt(Player(), {0, 0, 1.2f});
    PressUse();
    // The set counts a switch as soon as it is pressed, not when its hold time is over.
    EXPECT_EQ(set->switchActivated, 1);
    Frames(3, kFrame);
    EXPECT_FALSE(set->actionDone) << "one switch is not enough";
    // The use button works for the player only, so the bot's hold is started directly on the other
    // switch.
    right->LongAction(world().Find("Bot"));
    Frames(2, kFrame);
    auto* chain = Part<RevertCounter>("Chain");
    EXPECT_EQ(chain->actions, 1);
    // A set that cannot be reverted removes its switches once done. Both members must be released
    // as well, or they would stay half locked at switches that no longer exist.
    EXPECT_FALSE(left->object().activeSelf());
    EXPECT_FALSE(right->object().activeSelf());
    EXPECT_FALSE(state->semiLockedState);
    EXPECT_FALSE(bot->semiLockedState);
    EXPECT_EQ(set->switchActivated, 0);
    // Leaves time for anything still pending on the switches to run, which must not call the chain
    // again.
    Seconds(5);
    EXPECT_EQ(chain->actions, 1);
}

TEST_F(ReceiverTest, ARevertibleSetTakesTheChainBackWhenASwitchIsLetGo) {
    LoadPlayground(kSwitches);
    auto* set = Part<MultipleSwitchTrigger>("Set");
    // Set after loading, as the shared scene text leaves it at the default used by the test above.
    set->canRevertAction = true;
    auto* left = Part<UniversalActionTrigger>("Left");
    auto* right = Part<UniversalActionTrigger>("Right");
    // Long enough that neither hold can run out during the test, so letting go is the only thing
    // that can undo the set.
    left->actionTime = right->actionTime = 30;
    StandAt(Player(), {0, 0, 1.2f});
    PressUse();
    right->LongAction(world().Find("Bot"));
    Frames(2, kFrame);
    auto* chain = Part<RevertCounter>("Chain");
    EXPECT_EQ(chain->actions, 1);
    EXPECT_TRUE(left->object().activeSelf()) << "a revertible set keeps its switches";
    PressUse();  // the player lets go
    Frames(2, kFrame);
    EXPECT_EQ(chain->reverts, 1);
    // Clearing the flag is what allows the set to act again; with it left on, the press below
    // could not raise the count to 2.
    EXPECT_FALSE(set->actionDone);
    // The bot has held the right switch all along, so taking the left one again completes the
    // pair.
    PressUse();
    Frames(2, kFrame);
    EXPECT_EQ(chain->actions, 2);
}

TEST_F(ReceiverTest, TheCellDoorLockIsWorkedByTheLeaderOrByThePresserWhenTheLeaderIsDown) {
    for (bool leaderDown : {false, true}) {
        SCOPED_TRACE(leaderDown ? "leader down" : "leader up");
        LoadPlayground(R"(
- name: Cell
  DoorEar: {}
- name: Lock
  template: Prefabs/Level/CellDoorLock
  position: [3, 0, 2]
  OpenCellDoorAction: {cellDoor: /Cell}
- name: Bot
  template: Prefabs/Characters/BotPrefab
  position: [3, 0, 1.6]
)");
        // The leader is a static reference, and each pass loads a new player, so it must be set
        // again after the load.
        LevelControl::playerStateMachine = state;
        auto* bot = Part<PlayerStateMachine>("Bot");
        auto* lock = Part<OpenCellDoorAction>("Lock");
        // Only the flag is set, which leaves the player standing and unlocked; a lock seen on it
        // later can therefore come only from the action.
        Player()->GetComponent<PlayerDamageReciever>()->dead = leaderDown;
        // The bot presses in both passes. With the leader up, the player is the one locked into
        // the action although it stands elsewhere.
        lock->StartAction(world().Find("Bot"));
        PlayerStateMachine* actor = leaderDown ? bot : state;
        PlayerStateMachine* other = leaderDown ? state : bot;
        EXPECT_TRUE(actor->lockedState);
        EXPECT_FALSE(other->lockedState);
        Seconds(lock->actionAnimation->length + 0.2f);
        // The door is told once, whoever did the work, and the lock is then spent.
        EXPECT_EQ(Part<DoorEar>("Cell")->opened, 1);
        EXPECT_FALSE(actor->lockedState);
        EXPECT_FALSE(lock->object().activeSelf());
    }
}

TEST_F(ReceiverTest, ChainLinksSwitchObjectsAndPlayTheClipNextToThem) {
    LoadPlayground(R"(
- name: Chain
  RevertCounter: {}
- name: Shown
  active: false
- name: Gone
- name: Switch
  Activator: {toActivate: [/Shown], toDeactivate: [/Gone], activateMissionTrigger: /Chain}
- name: Lever
  template: Prefabs/Level/Lever
  position: [5, 0, 5]
- name: Swing
  position: [5, 1, 5.5]
  PlayAnimationAction: {searchRadius: 1.5, activateMissionTrigger: /Chain, makeActionOnRevert: true}
)");
    auto* activator = Part<Activator>("Switch");
    activator->MakeAction();
    EXPECT_TRUE(activator->toActivate[0]->activeSelf());
    EXPECT_FALSE(activator->toDeactivate[0]->activeSelf());
    auto* chain = Part<RevertCounter>("Chain");
    EXPECT_EQ(chain->actions, 1);
    EXPECT_FALSE(activator->object().activeSelf()) << "one-shot by default";

    auto* swing = Part<PlayAnimationAction>("Swing");
    // Swing stands 1 m above and 0.5 m behind the lever's root, about 1.12 m away and so within
    // the search radius of 1.5.
    ASSERT_NE(swing->thisAnimation, nullptr) << "the lever's clip is found by its collider";
    const float rest = HandleSwing();
    swing->MakeAction();
    Seconds(1.1f);
    EXPECT_GT(std::abs(HandleSwing() - rest), 30);
    // One call came from Switch and one from Swing.
    EXPECT_EQ(chain->actions, 2);
    swing->RevertAction();  // no revert clip: logged, and the chain's MakeAction still runs
    EXPECT_EQ(chain->actions, 3);
    // With makeActionOnRevert the revert goes down the chain as another action, so the third call
    // is counted there and the reverts stay at 0.
    EXPECT_EQ(chain->reverts, 0);
}

TEST_F(ReceiverTest, ALootCratePaysWhatItRolledOnEveryAction) {
    LoadPlayground(R"(
- name: Crate
  template: Prefabs/Level/LootCrate
  position: [5, 0, 5]
  PartSource: {partsToGiveMin: 2, partsToGiveMax: 3, moneyToGiveMin: 4, moneyToGiveMax: 5, moneyChance: 99}
)");
    auto* crate = Part<PartSource>("Crate");
    // Each range leaves a single outcome, its lower end: 2 parts, which count as 20, and 4 of
    // money. That makes a random roll testable with exact numbers.
    EXPECT_EQ(crate->cac, Vec3(20, 4, 0));
    crate->MakeAction();
    crate->MakeAction();
    // The roll is made once and paid on each call, so two actions give twice 20 and twice 4.
    EXPECT_EQ(world().Find("_global")->GetComponent<LevelControl>()->purData, Vec3(40, 8, 0));
}

}  // namespace

// The shipped wall button tells its target "Activate" as the member's clip
// starts; an Activator answers it by switching its objects. The button is
// spent once the clip has run.
TEST_F(ReceiverTest, AWallButtonWorksAnActivatorAtTheStartOfItsClip) {
    LoadPlayground(R"(
- name: Lamp
  active: false
- name: Switch
  Activator: {toActivate: [/Lamp]}
- name: Button
  template: Prefabs/Level/WallButton
  position: [0, 0, 1.5]
  SingleActivator: {targetObject: /Switch}
)");
    Object* button = world().Find("Button");
    // Taken from the Activator's own list, so the check below also shows that the reference to the
    // inactive lamp was resolved.
    Object* lamp = Part<Activator>("Switch")->toActivate[0].Get();
    ASSERT_NE(lamp, nullptr);
    StandAt(Player(), {0, 0, 1.2f});
    PressUse();
    EXPECT_TRUE(lamp->activeSelf()) << "the target is told as the clip starts";
    EXPECT_TRUE(state->lockedState);
    // Waits out the clip with a small margin; the member is released and the button goes inactive
    // only at that end, unlike the lamp, which was lit at the start.
    Seconds(Part<SingleActivator>("Button")->actionAnimation->length + 0.2f);
    EXPECT_FALSE(state->lockedState);
    EXPECT_FALSE(button->activeSelf());
}
