// Sector doors with their camera show, cell doors opened by a shot lock,
// the lock-unlock trigger and its revert, lockers with nothing in reach, and
// the walkable way through the shipped doors as they open and shut.
#include "engine/animation/Animation.h"
#include "engine/graphics/Camera.h"
#include "engine/navigation/NavMesh.h"
#include "missions/chain/SendMessageAction.h"
#include "missions/doors/CellDoor.h"
#include "missions/doors/DoorLocker.h"
#include "missions/doors/GenericDoor.h"
#include "missions/doors/LockUnlockDoor.h"
#include "missions/doors/SectorDoor.h"
#include "missions/doors/ShootDoor.h"
#include "tests/missions/DoorsFixture.h"
#include "tests/missions/MissionStandIns.h"

#include <string>

using namespace eng;
using namespace game;

namespace {

// Builds doors, lockers, shootable locks and triggers as small YAML scenes, works them through
// messages, colliders or direct calls, and checks the outcome after running frames. Movement is
// judged by the local position of a door's leaves once the wait has covered the clip, and passage
// by asking the navigation mesh for a path. A lock is read in two places, the door's botsOnly flag
// and the locker's own locked flag, and the tests compare them. CountingLink objects at the end of
// a chain show how often it was called. A scene must be loaded before the helpers look anything up
// in it.
class DoorLocksTest : public doors_test::DoorsTest {
protected:
    CountingLink* Link(const std::string& name) { return At(name)->GetComponent<CountingLink>(); }
    bool Locked(const std::string& door) { return At(door)->GetComponent<GenericDoor>()->botsOnly; }
};

/// Whether the walkable mesh leads all the way through the doorway at z = 8.
bool WayThrough() {
    // A path may be found that stops short of its goal, so the call's result is not enough and the
    // status must be Complete as well.
    NavPath path;
    return NavMesh::CalculatePath(Vec3(0, 0, 4), Vec3(0, 0, 12), NavMesh::kAllAreas, path) &&
           path.status == NavPathStatus::Complete;
}

TEST_F(DoorLocksTest, TheShippedDoorsBarTheWayOnlyWhileShut) {
    struct Case {
        const char* prefab;
        const char* open;
        const char* shut;
    };
    // The walls are 60 m long and centred at 30.6 m either side, so they run from 0.6 m to 60.6 m
    // and leave only the doorway from -0.6 to 0.6. The two prefabs answer to different message
    // names, hence the pair in each case.
    for (const Case& door : {Case{"Prefabs/Doors/SectorDoor", "OpenSectorDoor", "CloseDoorFast"},
                             Case{"Prefabs/Doors/CellDoor", "OpenDoor", "CloseDoor"}}) {
        SCOPED_TRACE(door.prefab);
        // A wall across the floor, its 1.2 m doorway filled by the door.
        LoadPlayground(std::string(R"(
- {name: WallWest, layer: Level, position: [-30.6, 1.5, 8], BoxCollider: {size: [60, 3, 0.4]}}
- {name: WallEast, layer: Level, position: [30.6, 1.5, 8], BoxCollider: {size: [60, 3, 0.4]}}
- name: Door
  position: [0, 0, 8]
  template: )") + door.prefab +
                       "\n");
        Seconds(1);
        EXPECT_FALSE(WayThrough()) << "shut";
        At("Door")->SendMessage(door.open, {}, true);
        // One frame is enough: the way must be clear as soon as the door begins to open, not when
        // its leaves have come to rest.
        Frames(1, kFrame);
        EXPECT_TRUE(WayThrough()) << "opened: a bot follows through";
        At("Door")->SendMessage(door.shut, {}, true);
        Seconds(3);  // the leaves slide back, then stand still long enough to carve
        EXPECT_FALSE(WayThrough()) << "shut again";
    }
}

TEST_F(DoorLocksTest, ASectorDoorShowsItsCameraForTheWholeSecondsOfItsClipThenHandsBack) {
    LoadPlayground(R"(
- name: SectorDoor
  position: [0, 0, 8]
  Animation: {clips: [Clips/Doors/BigDoorOpen, Clips/Doors/BigDoorClose], playAutomatically: false}
  SectorDoor: {doorCamera: /SectorDoor/DoorCamera}
  children:
    - {name: Left, position: [-1, 0, 0]}
    - {name: Right, position: [1, 0, 0]}
    - {name: DoorCamera, position: [0, 2, -6], Camera: {enabled: false}}
)");
    auto* door = At("SectorDoor")->GetComponent<SectorDoor>();
    auto* doorCamera = At("SectorDoor/DoorCamera")->GetComponent<Camera>();
    EXPECT_EQ(door->cameraTime, 2) << "2.7 s of clip, cut to whole seconds";

    At("SectorDoor")->SendMessage("OpenSectorDoor", {}, true);
    // The scene names only the door's own camera; the player's is looked up by the door, and the
    // lines below rely on it.
    ASSERT_NE(door->playerCamera.Get(), nullptr) << "found by name";
    EXPECT_TRUE(door->showingCamera);
    EXPECT_TRUE(doorCamera->enabled());
    EXPECT_FALSE(door->playerCamera->enabled());
    EXPECT_FALSE(motion->enabled()) << "the player's control is suspended";

    // The show lasts 2 s, so the checks at 1.9 s and 2.1 s stand just before and just after its
    // end.
    Seconds(1.9f);
    EXPECT_TRUE(door->showingCamera);
    Seconds(0.2f);
    EXPECT_FALSE(door->showingCamera);
    EXPECT_FALSE(doorCamera->enabled());
    EXPECT_TRUE(door->playerCamera->enabled());
    EXPECT_TRUE(motion->enabled());
    // By now 3.1 s have passed, more than the 2.7 s clip, so the left half has gone its whole 1.9
    // m from -1 to -2.9. The camera goes back before the doors have finished moving.
    Seconds(1);
    EXPECT_NEAR(At("SectorDoor/Left")->localPosition().x, -2.9f, 0.01f) << "the halves have slid apart";
    EXPECT_TRUE(door->playerCamera->enabled()) << "the show ends once";

    At("SectorDoor")->SendMessage("CloseDoorFast", {}, true);
    Seconds(1.3f);
    EXPECT_NEAR(At("SectorDoor/Right")->localPosition().x, 1, 0.01f);
}

TEST_F(DoorLocksTest, AShotLockBreaksOnItsEleventhHitAndItsChainOpensTheCell) {
    // A bare object serves as both sparks and break particles, so looking up its name tells
    // whether an effect is alive.
    WriteResource("Prefabs/Test/Spark.yaml", "name: Spark\n");
    // The lock calls Opener, which calls Counter and sends OpenDoor to the cell, so one break
    // shows up both as a count and as a moving gate.
    LoadPlayground(R"(
- name: Cell
  position: [0, 0, 6]
  CellDoor: {destinationSector: 1}
  children:
    - name: Frame
      Animation: {clips: [Clips/Doors/CellDoorOpen, Clips/Doors/CellDoorClose], playAutomatically: false}
      children: [{name: Gate}]
- name: Opener
  SendMessageAction: {receiver: /Cell, message: OpenDoor, activateMissionTrigger: /Counter}
- name: Counter
  CountingLink: {}
- name: Lock
  position: [0, 1, 5.5]
  ShootDoor: {activateMissionTrigger: /Opener, sparks: Prefabs/Test/Spark, breakParticles: Prefabs/Test/Spark}
)");
    Object* lock = At("Lock");
    for (int hit = 1; hit <= 10; ++hit)
        lock->SendMessage("GetDamage", Value::Record(DamageParams({}, {}, 0, 100)), true);
    // Ten hits of 100 bring health to exactly 0 and the lock still stands. It takes one more hit
    // to break it, and a hit of 1 will do.
    EXPECT_EQ(lock->GetComponent<ShootDoor>()->health, 0);
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_EQ(Link("Counter")->calls, 0);
    EXPECT_NE(world().Find("Spark"), nullptr);
    Seconds(1.1f);
    EXPECT_EQ(world().Find("Spark"), nullptr) << "the sparks last a second";

    lock->SendMessage("GetDamage", Value::Record(DamageParams({}, {}, 0, 1)), true);
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_EQ(Link("Counter")->calls, 1);
    lock->SendMessage("GetDamage", Value::Record(DamageParams({}, {}, 0, 1)));
    EXPECT_EQ(Link("Counter")->calls, 1) << "a broken lock hears no more hits";
    Seconds(1.1f);
    EXPECT_NEAR(At("Cell/Frame/Gate")->localPosition().x, 1.3f, 0.01f);

    At("Cell")->SendMessage("CloseDoor", {}, true);
    Seconds(1.4f);
    EXPECT_NEAR(At("Cell/Frame/Gate")->localPosition().x, 0, 0.01f);
}

TEST_F(DoorLocksTest, ALockUnlockTriggerSwapsTheLocksForAnyoneAndItsRevertPutsThemBack) {
    std::string doors;
    // The first letter of the name picks the side: North stands at x -5 and South at x 5, both at
    // z 10.
    for (const char* name : {"North", "South"})
        doors += std::string("- name: ") + name + R"(
  position: [)" + (name[0] == 'N' ? "-5" : "5") +
                 R"(, 0, 10]
  BoxCollider: {center: [0, 1, 0], size: [2, 2, 0.2], isTrigger: true}
  GenericDoor: {}
  children: [{name: Leaf}]
)";
    // NorthLock and SouthLock stand at their doors, and only the first locks at the start. Nowhere
    // is 20 m behind them, so it finds no door to act on.
    LoadPlayground(doors + doors_test::kStandInEnemy + R"(
- name: NorthLock
  position: [-5, 0.5, 10]
  DoorLocker: {}
- name: SouthLock
  position: [5, 0.5, 10]
  DoorLocker: {lockAtStart: false}
- name: Nowhere
  position: [0, 0.5, -10]
  DoorLocker: {}
- name: Swap
  position: [0, 0, 20]
  BoxCollider: {center: [0, 1.2, 0], size: [2, 2, 2], isTrigger: true}  # clear of the floor, which would set it off
  LockUnlockDoor: {toUnlock: [/NorthLock, /Nowhere], toLock: [/SouthLock], activateMissionTrigger: /Counter}
- name: Counter
  CountingLink: {}
)");
    EXPECT_FALSE(At("Nowhere")->GetComponent<DoorLocker>()->locked) << "no door in reach: the flag stays";
    ASSERT_TRUE(Locked("North"));
    ASSERT_FALSE(Locked("South"));

    Object* swap = At("Swap");
    At("Enemy")->SetPosition({0, 0, 20});  // an enemy sets it off as well as a member
    // The enemy is placed straight into the trigger, and frames have to run before the overlap is
    // noticed.
    Frames(2, kFrame);
    EXPECT_FALSE(Locked("North"));
    EXPECT_TRUE(Locked("South"));
    // A locker without a door may stand in the trigger's list; it changes nothing and does not
    // keep the others from being switched.
    EXPECT_FALSE(At("Nowhere")->GetComponent<DoorLocker>()->locked);
    EXPECT_FALSE(swap->activeSelf());
    EXPECT_EQ(Link("Counter")->calls, 1);

    // The trigger has switched itself off by now, and the direct call still works on the inactive
    // object.
    swap->GetComponent<LockUnlockDoor>()->RevertAction();
    EXPECT_TRUE(Locked("North"));
    EXPECT_FALSE(Locked("South"));
    // The locker's own flag has to follow the door's, or the two would disagree after a revert.
    EXPECT_TRUE(At("NorthLock")->GetComponent<DoorLocker>()->locked);
    EXPECT_EQ(Link("Counter")->calls, 1) << "the revert does not call the chain";
}

}  // namespace
