// Swinging doors on the shipped player: opening to the side away from who
// comes, staying open while the owner stands in the doorway, closing after
// its timer, the lock (team stopped, enemies let through), lockers that reach
// a door before its start step, and the hub gate.
#include "engine/settings/Settings.h"
#include "missions/doors/DoorLocker.h"
#include "missions/doors/GenericDoor.h"
#include "tests/missions/DoorsFixture.h"

#include <string>

using namespace eng;
using namespace game;

namespace {

// The door's volume spans 2 m across the walk, 3 m ahead of the player.
std::string DoorAt(float x, const std::string& fields = "", const std::string& name = "Door") {
    return "- name: " + name + "\n  position: [" + std::to_string(x) + R"(, 0, 3]
  BoxCollider: {center: [0, 1, 0], size: [2, 2, 1.6], isTrigger: true}
  AudioSource: {}
  GenericDoor: {openSound: Sounds/Doors/Open, closeSound: Sounds/Doors/Close, midClosing: Sounds/Doors/Closing,
                lockedSound: Sounds/Doors/Locked)" +
           (fields.empty() ? "" : ", " + fields) + R"(}
  children: [{name: Leaf}]
)";
}

class SwingingDoorTest : public doors_test::DoorsTest {
protected:
    void Load(const std::string& extra) {
        LoadPlayground(extra);
        door = At("Door")->GetComponent<GenericDoor>();
        leaf = At("Door/Leaf");
    }
    void Walk() {
        ASSERT_TRUE(WalkForwardUntil([&] { return door->currentOwner.Get() != nullptr; }));
    }
    GenericDoor* door = nullptr;
    Object* leaf = nullptr;
};

TEST_F(SwingingDoorTest, ALockerBeforeTheStartStepLocksSilentlyAndCanOpenOnUnlock) {
    // The lockers are created before any door has run its start step.
    Load(DoorAt(0, "lockedMaterial: Materials/Kit/Oxide") + DoorAt(6, "openOnUnlock: -1", "Unlocked") + R"(
- name: Lock
  position: [0, 0.5, 3]
  DoorLocker: {}
- name: Unlock
  position: [6, 0.5, 3]
  DoorLocker: {lockAtStart: false}
)");
    EXPECT_TRUE(door->botsOnly);
    EXPECT_TRUE(At("Lock")->GetComponent<DoorLocker>()->locked);
    EXPECT_EQ(door->doorTransform.Get(), leaf) << "the lock took the leaf";
    EXPECT_EQ(Yaw(leaf), 0);
    EXPECT_EQ(OneShots(door->audioSrc.Get()), 0) << "the first locking is silent";

    auto* unlocked = At("Unlocked")->GetComponent<GenericDoor>();
    EXPECT_FALSE(unlocked->botsOnly);
    Seconds(unlocked->doorOpenTime * 0.9f);
    EXPECT_LT(Yaw(At("Unlocked/Leaf")), -60) << "unlocking before the start step still swings the leaf";
    EXPECT_EQ(OneShots(unlocked->audioSrc.Get()), 0);
}

TEST_F(SwingingDoorTest, OpensAwayFromTheMemberStaysWhileItStandsThereAndClosesAfterItsTimer) {
    struct Case {
        float doorX;
        float openYaw;
    };
    // The member walks up the z axis: a door to its left (its right axis
    // points at the member) swings to +90, one to its right to -90.
    for (Case c : {Case{-0.4f, 90}, Case{0.4f, -90}}) {
        SCOPED_TRACE(c.doorX);
        Load(DoorAt(c.doorX));
        Walk();
        EXPECT_TRUE(PlayingOneShot(door->audioSrc.Get(), door->openSound));
        EXPECT_EQ(door->currentOwner.Get(), Player());
        Seconds(2);  // standing in the doorway
        EXPECT_NEAR(Yaw(leaf), c.openYaw, 0.5f);
        EXPECT_EQ(door->doorAction.Name(), "CheckIfNooneInDoors");

        Player()->SetPosition({0, 0, -4});
        Seconds(GenericDoor::kOwnerGoneSeconds + 0.05f);
        EXPECT_EQ(door->doorAction.Name(), "Autoclose");
        EXPECT_TRUE(PlayingOneShot(door->audioSrc.Get(), door->midClosing));
        Seconds(door->doorOpenTime * 0.5f);
        EXPECT_GT(std::abs(Yaw(leaf)), 5) << "part way shut";
        EXPECT_LT(std::abs(Yaw(leaf)), 85) << "part way shut";
        Seconds(door->doorOpenTime * 0.5f + 0.05f);
        EXPECT_EQ(door->doorAction.Name(), "Wait");
        EXPECT_NEAR(Yaw(leaf), 0, 0.01f);
        EXPECT_EQ(door->currentOwner.Get(), nullptr);
        EXPECT_TRUE(PlayingOneShot(door->audioSrc.Get(), door->closeSound));
    }
}

TEST_F(SwingingDoorTest, ALockedDoorStopsTheTeamWithItsSoundButOpensForAnEnemy) {
    Load(DoorAt(-0.4f) + doors_test::kStandInEnemy + R"(
- name: Lock
  position: [-0.4, 0.5, 3]
  DoorLocker: {}
)");
    ASSERT_TRUE(door->botsOnly);
    WalkForwardUntil([&] { return PlayingOneShot(door->audioSrc.Get(), door->lockedSound); });
    EXPECT_TRUE(PlayingOneShot(door->audioSrc.Get(), door->lockedSound));
    Seconds(1);
    EXPECT_EQ(door->currentOwner.Get(), nullptr);
    EXPECT_EQ(Yaw(leaf), 0);

    Player()->SetPosition({0, 0, -6});
    At("Enemy")->SetPosition({-1.2f, 0, 3});  // on the side the right axis points away from
    Seconds(door->doorOpenTime + 0.1f);
    EXPECT_EQ(door->currentOwner.Get(), At("Enemy"));
    EXPECT_NEAR(Yaw(leaf), -90, 0.5f);
}

TEST_F(SwingingDoorTest, LockingSnapsAnOpenDoorShutAndKeepOpenedOnlyYieldsToCloseDoor) {
    Load(DoorAt(-0.4f, "keepOpened: true, openOnUnlock: -1"));
    Walk();
    Player()->SetPosition({0, 0, -4});
    Seconds(door->doorOpenTime + 3);
    EXPECT_NEAR(Yaw(leaf), 90, 0.5f) << "kept open";

    door->object().SendMessage("CloseDoor", {}, true);
    EXPECT_EQ(Yaw(leaf), 0);
    EXPECT_EQ(door->doorAction.Name(), "Wait");

    door->OpenOnUnlock(1);
    Seconds(door->doorOpenTime + 0.1f);
    door->LockDoor(true);
    EXPECT_EQ(Yaw(leaf), 0);
    EXPECT_TRUE(PlayingOneShot(door->audioSrc.Get(), door->closeSound));

    door->LockDoor(false);
    EXPECT_FALSE(door->botsOnly);
    Seconds(door->doorOpenTime + 0.1f);
    EXPECT_NEAR(Yaw(leaf), -90, 0.5f);
}

TEST_F(SwingingDoorTest, AHubDoorStaysLockedUntilEnoughGroupsAreCleared) {
    for (int cleared : {1, 2}) {
        SCOPED_TRACE(cleared);
        Settings::SetInt("ShelterLastClearedGroup", cleared);
        Load(DoorAt(-0.4f, "closedUntillMission: 2"));
        EXPECT_EQ(door->lastClearedObjGroup, cleared);
        EXPECT_EQ(door->botsOnly, cleared < 2);
        EXPECT_EQ(door->showDialog, cleared < 2);
        EXPECT_EQ(door->charIcon != nullptr, cleared < 2);
    }
}

}  // namespace
