// Faults the squad's route turned up, each on the real team: trigger-mode fire
// from every aim control, the sector a member taken over really stands in, and
// the sector portals and camera-move volumes as bots and bones reach them.
#include "characters/weapons/ProtoWeapon.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/input/ControllerLayout.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/MidSectorPortal.h"
#include "level/runtime/SceneParams.h"
#include "missions/camera/CameraMoveTrigger.h"
#include "tests/characters/SquadFixture.h"

using namespace eng;
using namespace game;

namespace {

// FaceAGunman sets the scene and HoldAim plays a device by pushing input events, so these tests
// run through the real control mapping instead of calling the state machine's aim directly.
class SquadFaultsTest : public squad_test::SquadInputTest {
protected:
    // The added event and the axis events must carry the same device id, or the trigger would
    // belong to an unknown pad.
    static constexpr int kPad = 2;
    /// Metres to the right of the member that the aimed camera looks along.
    static constexpr float kShoulder = 0.6f;

    /// The player's member facing a still gunman 6 m ahead, under the cross of
    /// the camera over its right shoulder.
    Object* FaceAGunman() {
        // The bots are switched off before the warp and sent to x = -27 and x = -24, so damage to
        // the gunman can be credited to the player's member.
        for (int slot : {1, 2}) {
            Ai(slot)->SetEnabled(false);
            Ai(slot)->navAgent->Warp(Vec3(-30 + 3 * slot, 0, -30));
        }
        // Identity faces +z. The gunman then stands at x = 0.6, on the camera's line rather than
        // straight ahead of the body.
        Member(0)->SetRotation(math::kIdentityRotation);
        Object* gunman = PlaceGunman(Vec3(kShoulder, 0, 6), true);
        Seconds(0.5f);
        return gunman;
    }

    /// Holds the aim control of a device for a while, then lets go.
    void HoldAim(bool pad, float seconds) {
        if (pad) {
            Input::Push(InputEvent::ControllerAdded(kPad, "pad"));
            // The pad has to be known before its trigger moves, so a frame passes between the two
            // events.
            Frames(1, kFrame);
            Input::Push(InputEvent::ControllerAxis(kPad, controller::kAxisLeftTrigger, 1));
        } else {
            Input::Push(InputEvent::MouseButton(1, true));
        }
        Seconds(seconds);
        if (pad)
            Input::Push(InputEvent::ControllerAxis(kPad, controller::kAxisLeftTrigger, 0));
        else
            Input::Push(InputEvent::MouseButton(1, false));
        // The release is only queued by the push. These frames let it take effect before the
        // caller reads the weapon's state.
        Frames(2, kFrame);
    }
};

TEST_F(SquadFaultsTest, InTriggerModeTheHeldAimFiresAtAGunmanByMouseAndPadAlike) {
    ASSERT_TRUE(LoadSquad());
    Object* gunman = FaceAGunman();
    auto* record = gunman->GetComponent<MainDamageReciever>();
    auto* weapons = Of<WeaponController>(0);
    auto* machine = Of<PlayerStateMachine>(0);
    // Nothing here turns trigger mode on; the test relies on the squad loading with it.
    ASSERT_TRUE(machine->triggerIsOn);
    for (bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "mouse");
        ProtoWeapon* gun = weapons->currentWeaponScript.Get();
        // A full magazine at the start of each pass makes a lower count proof of a shot by this
        // device, not a leftover of the pass before.
        gun->bulletsInMag = gun->magazineSize;
        float before = record->health;
        HoldAim(pad, 1);
        EXPECT_LT(gun->bulletsInMag, gun->magazineSize) << "no shot without the fire control";
        EXPECT_LT(record->health, before);
        EXPECT_FALSE(weapons->trigger) << "let go with the aim";
        // Health goes back up so that the same gunman survives to be the pad's target.
        record->health = before;
        Seconds(2.5f);  // a reload the empty magazine may have started
    }
}

TEST_F(SquadFaultsTest, InTriggerModeTheHeldAimBreaksACrateWhoseOwnBodyStandsBeforeItsHitVolume) {
    // The crate's solid box sits inside its hit volume, at the cross's height;
    // a wall in front of a second crate still hides that one.
    ASSERT_TRUE(LoadSquad(R"(
- name: Crate
  template: Prefabs/Pickups/AmmoCrate
  position: [0.6, 1.1, 5]
- name: Hidden
  template: Prefabs/Pickups/AmmoCrate
  position: [-3, 1.1, 5]
- name: Wall
  layer: Level
  position: [-3, 1.5, 3.5]
  BoxCollider: {size: [1.5, 3, 0.3]}
)"));
    // The call is wanted for its staging. With the gunman inactive, the crate at x = 0.6, under
    // the cross, is what can draw the fire.
    FaceAGunman()->SetActive(false);
    ProtoWeapon* gun = Of<WeaponController>(0)->currentWeaponScript.Get();
    HoldAim(false, 2.5f);
    EXPECT_LT(gun->bulletsInMag, gun->magazineSize);
    EXPECT_TRUE(world().Find("Crate/Inside")->activeInHierarchy()) << "the crate broke open";
    Seconds(2.5f);  // the reload
    // The direction allows for the shoulder offset: the hidden crate's x of -3 less 0.6 gives
    // -3.6, with 5 m ahead.
    Member(0)->SetRotation(math::LookRotation(Vec3(-3.6f, 0, 5)));
    Seconds(0.5f);
    // Read after the reload wait, since a reload ending during the hold would also change the
    // count and break the equality below.
    int full = gun->bulletsInMag;
    HoldAim(false, 1);
    EXPECT_EQ(gun->bulletsInMag, full) << "no automatic shot at a crate behind a wall";
}

TEST_F(SquadFaultsTest, WithTheCloseCameraTheHeldAimIsOnlyAnAim) {
    ASSERT_TRUE(LoadSquad());
    FaceAGunman();
    auto* machine = Of<PlayerStateMachine>(0);
    machine->CloseCameraMode();
    // The squad loads with trigger mode on, so it has to be turned off explicitly here.
    machine->TriggerMode(false);
    ProtoWeapon* gun = Of<WeaponController>(0)->currentWeaponScript.Get();
    for (bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "mouse");
        int full = gun->bulletsInMag;
        HoldAim(pad, 1);
        EXPECT_EQ(gun->bulletsInMag, full);
    }
}

TEST_F(SquadFaultsTest, AReloadCutShortByASwitchAndTheBotsWeaponChangeLeavesTheGunFiring) {
    ASSERT_TRUE(LoadSquad());
    FaceAGunman();
    auto* machine = Of<PlayerStateMachine>(0);
    auto* weapons = Of<WeaponController>(0);
    ProtoWeapon* sidearm = weapons->currentWeaponScript.Get();
    // One round leaves room for a reload and still something to fire if that reload never
    // completes: the count read later would be 1 and the shot would take it to 0.
    sidearm->bulletsInMag = 1;
    machine->ReloadState();
    ASSERT_TRUE(sidearm->reloading);
    // Must stay shorter than the reload, so that the switch lands in the middle of it.
    Seconds(0.2f);
    Level()->SwitchToNextPlayer();
    // Under the AI the member reaches for another gun before the reload is over.
    int other = weapons->weapons[2] ? 2 : WeaponController::kKnifeSlot;
    // No frame runs between this call and the check below, so the lock has to be gone by the time
    // the call returns, not after a timer.
    weapons->SelectWeapon(other);
    EXPECT_FALSE(machine->lockedState) << "the reload put away with its gun still locks the member";
    Seconds(3);
    while (Level()->currentCharacterId != 0) Level()->SwitchToNextPlayer();
    // The AI may have changed guns during the wait, so the sidearm is taken in hand explicitly
    // before its state is checked.
    weapons->SelectWeapon(1);
    Seconds(0.5f);
    EXPECT_FALSE(machine->lockedState);
    EXPECT_FALSE(sidearm->reloading);
    machine->AimCamera();
    // No frame passes from here to the last check, so the difference of one round is the work of
    // FireState alone.
    int before = sidearm->bulletsInMag;
    ASSERT_GT(before, 0);
    machine->FireState();
    EXPECT_EQ(sidearm->bulletsInMag, before - 1) << "the gun no longer fires";
}

TEST_F(SquadFaultsTest, AMemberTakenOverShowsTheSectorOfTheGroundUnderIt) {
    ASSERT_TRUE(LoadSquad(R"(
- name: Sector1
  children:
    - name: Platform
      layer: Level
      position: [20, 0.5, 20]
      scale: [4, 1, 4]
      BoxCollider: {size: [1, 1, 1]}
- name: Passage
  children:
    - name: Step
      layer: Level
      position: [-20, 0.5, 20]
      scale: [4, 1, 4]
      BoxCollider: {size: [1, 1, 1]}
)"));
    LevelControl* level = Level();
    // Appended behind the level's own Sector0, the module gets index 1, the number the cases use.
    level->sectorModules.emplace_back(world().Find("/Sector1"));
    CharacterAI* ai = Ai(1);
    // A running AI could walk the member off its spot or overwrite the stored sector before
    // DisableAI is called.
    ai->SetEnabled(false);
    // Only the shown module's ground is solid, so that is the one the ground
    // can vouch for; in a hidden one the stored sector stands.
    struct Case {
        const char* where;
        int shownBefore;
        Vec3 at;
        // What the AI remembers before the call, and the sector expected afterwards both in its
        // memory and on show.
        int stored, shown;
    };
    // The platform and the step are 1 m high boxes centred at y = 0.5, so their tops are at y = 1,
    // where the member is put. In the first case the ground overrules the stored 0. The step hangs
    // under Passage, which is not in sectorModules, so in the third case the stored 1 wins and
    // sector 1 replaces the shown 0. In the last, 7 matches no module and the result is 0.
    const Case cases[] = {
        {"on sector 1's platform, stored 0", 1, Vec3(20, 1, 20), 0, 1},
        {"on sector 0's floor, stored 1", 0, Vec3(10, 0, 10), 1, 0},
        {"on a step of no sector, stored 1", 0, Vec3(-20, 1, 20), 1, 1},
        {"on a step of no sector, stored 7", 0, Vec3(-20, 1, 20), 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Comes before the move and the call because the ground lookup depends on which module is
        // shown, and the previous case may have left another one on show.
        level->RevealSector(c.shownBefore);
        Member(1)->SetPosition(c.at);
        ai->characterInSector = c.stored;
        ai->DisableAI();
        EXPECT_EQ(ai->characterInSector, c.shown);
        EXPECT_EQ(world().Find("/Sector1")->activeSelf(), c.shown == 1);
        EXPECT_EQ(world().Find("/Sector0")->activeSelf(), c.shown == 0);
    }
}

TEST_F(SquadFaultsTest, APortalKnowsTheControlledMemberByAnyOfItsColliders) {
    ASSERT_TRUE(LoadSquad(R"(
- name: Sector1
- name: Into the yard
  position: [0, 1, 40]
  BoxCollider: {size: [2, 2, 0.4], isTrigger: true}
  MidSectorPortal: {nextSector: 1}
)"));
    LevelControl* level = Level();
    level->sectorModules.emplace_back(world().Find("/Sector1"));
    // The loop keeps the last collider that is not on the root; which bone it is does not matter.
    Collider* bone = nullptr;
    for (Collider* c : Member(0)->GetComponentsInChildren<Collider>())
        if (&c->object() != Member(0)) bone = c;
    ASSERT_NE(bone, nullptr) << "the member has colliders below its root";
    // Calling the handler directly chooses the collider exactly. Walking the member in could let
    // its root collider touch the volume first.
    world().Find("/Into the yard")->GetComponent<MidSectorPortal>()->OnTriggerEnter(bone);
    // A passage has to update three things together: the level's current sector, the member's
    // stored one and the visible module.
    EXPECT_EQ(level->currentSector, 1);
    EXPECT_EQ(Ai(0)->characterInSector, 1);
    EXPECT_TRUE(world().Find("/Sector1")->activeSelf());
}

TEST_F(SquadFaultsTest, ACameraMoveVolumeWaitsForTheMemberUnderControl) {
    ASSERT_TRUE(LoadSquad(R"(
- name: Door view
  template: Prefabs/Level/CameraMove
  position: [0, 0, 40]
)"));
    auto* move = world().Find("/Door view")->GetComponent<CameraMoveTrigger>();
    auto* volume = move->GetComponent<Collider>();
    Object* camera = world().Find("PlayerCamera");
    ASSERT_NE(camera, nullptr);
    Object* holder = camera->parent();
    // The bot must go first: the member's entry disables the volume, after which a wrongly
    // accepted bot could no longer be noticed.
    move->OnTriggerEnter(Ai(1)->thisCollider.Get());
    Frames(2, kFrame);
    // The move takes the camera off its holder, so an unchanged parent shows that it has not
    // begun.
    EXPECT_EQ(camera->parent(), holder) << "a bot strolling through spent the move";
    EXPECT_TRUE(volume->enabled());
    move->OnTriggerEnter(Member(0)->GetComponent<Collider>());
    Frames(2, kFrame);
    EXPECT_NE(camera->parent(), holder);
    EXPECT_FALSE(volume->enabled());
}

TEST_F(SquadFaultsTest, TheCloseCameraShowsTheCrossInALevelButNotInTheHub) {
    ASSERT_TRUE(LoadSquad());
    auto* machine = Of<PlayerStateMachine>(0);
    Image* cross = machine->inGameGui->crossGui.Get();
    ASSERT_NE(cross, nullptr);
    SceneParams* scene = LevelControl::staticParams.get().Get();
    ASSERT_NE(scene, nullptr);
    for (bool hub : {false, true}) {
        SCOPED_TRACE(hub ? "hub" : "level");
        scene->levelIsShelter = hub;
        // The level pass leaves the cross on. Hiding it first means the hub pass tests whether the
        // camera calls show it again.
        machine->inGameGui->HideCross();
        machine->CloseCameraMode();
        EXPECT_EQ(cross->enabled(), !hub);
        machine->AimCamera();
        EXPECT_EQ(cross->enabled(), !hub);
    }
}

}  // namespace
