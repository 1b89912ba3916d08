// The weapon slots, pools and the rivet pistol on the shipped player: the
// magazine as a share of the pool, the fire interval, switching, pick-ups,
// holsters and what a shot hits.
#include "characters/member/PlayerDamageReciever.h"
#include "engine/scene/Reflection.h"
#include "level/common/DamageParams.h"
#include "tests/characters/MemberFixture.h"

using namespace eng;
using namespace game;

namespace {

/// A target that counts the damage it is sent.
class DamageTally : public Component {
public:
    int hits = 0;
    float total = 0;
    // Kept so a test can compare the shooter carried in the damage with the player's camera
    // holder.
    Ref<Object> lastShooter;
    void GetDamage(DamageParams hit) {
        hits++;
        total += hit.damage;
        lastShooter = hit.shootSource;
    }
};
// GetDamage is registered as a message here, and the scene text below names this component by its
// type.
COMPONENT(DamageTally, Component) { MESSAGE(GetDamage); }

// The box spans x from -1.2 to 1.8, y from 0 to 3 and z from 7.75 to 8.25, a wide wall ahead of
// the range. Moving or shrinking it can turn the expected hits into misses.
constexpr const char* kTarget = R"(
- name: Target
  layer: Enemy
  position: [0.3, 1.5, 8]
  BoxCollider: {size: [3, 3, 0.5]}
  DamageTally: {}
)";

class WeaponTest : public member_test::MemberTest {
protected:
    // Call this first in a test: weapons and gun stay null until it has run. The range has to be
    // loaded and stepped before the player is armed, and the camera is left aimed so that shots
    // can go out.
    void Start(int rounds) {
        ASSERT_TRUE(LoadRange(kTarget));
        Frames(3);
        weapons = Arm(Player(), rounds);
        gun = Gun(Player());
        Machine()->AimCamera();
    }
    // Looks the target up by name on each call and dereferences the result, so the range must
    // already be loaded.
    DamageTally& Target() { return *World::Get().Find("Target")->GetComponent<DamageTally>(); }
    WeaponController* weapons = nullptr;
    ProtoWeapon* gun = nullptr;
};

// The pool of 30 splits into 12 loaded and 18 in reserve. One shot leaves 11 + 18 = 29, so the
// reserve changes on a reload, not on a shot.
TEST_F(WeaponTest, TheMagazineIsPartOfThePoolAndAShotTakesFromBoth) {
    Start(30);
    EXPECT_EQ(gun->bulletsInMag, 12);
    EXPECT_EQ(gun->totalBulletsOfType, 18);
    Machine()->FireState();
    EXPECT_EQ(gun->bulletsInMag, 11);
    EXPECT_EQ(weapons->mm42, 29);
    EXPECT_EQ(gun->totalBulletsOfType, 18);
    EXPECT_EQ(Target().hits, 1);
    EXPECT_FLOAT_EQ(Target().total, 35);
    EXPECT_EQ(Target().lastShooter.Get(), MotorMotionInput::cameraHolder.get().Get());
}

TEST_F(WeaponTest, PullingEveryFrameFiresAtMostOncePerInterval) {
    Start(100);
    for (int i = 0; i < 50; ++i) {  // one second
        Machine()->FireState();
        Frames(1);
    }
    EXPECT_EQ(Target().hits, 3);  // at 0, 0.34 and 0.68 s of the second
    weapons->overallDamage = 0.5f;
    // The third shot came 16 frames (0.32 s) before the loop ended, which is still inside the
    // interval. Without this wait the next pull would not fire.
    Frames(20);
    Machine()->FireState();
    // Halving overallDamage applies to the new shot alone: 105 from before plus 35 * 0.5.
    EXPECT_FLOAT_EQ(Target().total, 3 * 35 + 17.5f);
}

// A pool of 5 is smaller than the 12 round magazine, so all of it is loaded and the reserve starts
// at 0.
TEST_F(WeaponTest, AShortPoolLoadsWhatThereIsAndAnEmptyReserveCannotReload) {
    Start(5);
    EXPECT_EQ(gun->bulletsInMag, 5);
    EXPECT_EQ(gun->totalBulletsOfType, 0);
    for (int i = 0; i < 5; ++i) {
        Machine()->FireState();
        // 20 frames are 0.4 s, longer than the fire interval, so each of the five pulls is a real
        // shot.
        Frames(20);
    }
    EXPECT_EQ(gun->bulletsInMag, 0);
    Machine()->FireState();  // asks for a reload, which an empty reserve refuses
    EXPECT_FALSE(gun->reloading);
    // A refused reload must not leave the state machine locked, or the player would be stuck.
    EXPECT_FALSE(Machine()->lockedState);
    EXPECT_EQ(Target().hits, 5);
}

TEST_F(WeaponTest, SwitchingWalksTheGunSlotsAndNeverReachesTheKnife) {
    Start(30);
    Machine()->CameraDisaim();
    Prefab pistol = Prefab::Load("Prefabs/Weapons/RivetPistol");
    weapons->SelectWeapon(1);
    weapons->SwitchWeapon();
    EXPECT_EQ(weapons->currentWeapon, 1) << "slot 2 is empty";
    weapons->LoadWeapon(World::Get().Instantiate(*pistol));
    weapons->SelectWeapon(2);
    // Slot 2 now holds a gun but slot 3 does not, so the walk wraps past the knife in slot 0 back
    // to slot 1.
    weapons->SwitchWeapon();
    EXPECT_EQ(weapons->currentWeapon, 1) << "slot 3 is empty";
    weapons->LoadWeapon(World::Get().Instantiate(*pistol));
    EXPECT_EQ(weapons->currentWeapon, 3);
    EXPECT_EQ(weapons->emptySlots, 0);
    weapons->SwitchWeapon();
    EXPECT_EQ(weapons->currentWeapon, 1);
    weapons->SwitchWeapon();
    EXPECT_EQ(weapons->currentWeapon, 2);
    weapons->SwitchWeapon();
    EXPECT_EQ(weapons->currentWeapon, 3);
    // The guns not in hand hang in their holster; the knife stays in the hand.
    EXPECT_EQ(weapons->weapons[1]->parent(), weapons->pistolHolder.Get());
    EXPECT_EQ(weapons->weapons[3]->parent(), weapons->handTransform.Get());
    EXPECT_EQ(weapons->weapons[0]->parent(), weapons->handTransform.Get());
}

TEST_F(WeaponTest, FillingAFreeCarriedSlotDirectlyTakesOneFreePlace) {
    Start(30);
    Prefab pistol = Prefab::Load("Prefabs/Weapons/RivetPistol");
    ASSERT_EQ(weapons->emptySlots, 2);
    weapons->AddSpecial(World::Get().Instantiate(*pistol), 2);
    EXPECT_EQ(weapons->emptySlots, 1);
    weapons->AddSpecial(World::Get().Instantiate(*pistol), 2);  // a replacement frees nothing
    EXPECT_EQ(weapons->emptySlots, 1);
    // Slot 2 was filled directly, so this gun has to land in slot 3 and bring the count of free
    // places from 1 to 0.
    weapons->LoadWeapon(World::Get().Instantiate(*pistol));
    EXPECT_EQ(weapons->emptySlots, 0);
    EXPECT_TRUE(weapons->weapons[3]) << "the next gun found a slot";
}

TEST_F(WeaponTest, AHolsteredGunWithNoFreeHolderStaysWhereItIs) {
    Start(30);
    Object* pistol = weapons->weapons[1].Get();
    // Selecting the knife sends the gun to its holster, which gives the position to compare with.
    weapons->SelectWeapon(0);
    ASSERT_EQ(pistol->parent(), weapons->pistolHolder.Get());
    Vec3 hanging = pistol->position();
    // Cleared after the gun already hangs there, so the Disable below finds no holder to attach
    // to.
    weapons->pistolHolder = nullptr;
    pistol->SendMessage("Disable");
    EXPECT_NEAR(glm::distance(pistol->position(), hanging), 0, 1e-4f);
    EXPECT_GT(glm::length(pistol->position()), 0.1f) << "not dropped at the world origin";
}

TEST_F(WeaponTest, PickUpsFillThePoolsAndTheReserve) {
    Start(30);
    // The 42 pool goes from 30 to 80 while the magazine keeps its 12, so the reserve reads 80 - 12
    // = 68.
    weapons->AddAmmoPack(2);
    EXPECT_EQ(weapons->bullets, 100);
    EXPECT_EQ(weapons->mm42, 80);
    EXPECT_EQ(weapons->shells, 32);
    EXPECT_EQ(weapons->subGrenades, 6);
    EXPECT_EQ(gun->totalBulletsOfType, 68);
    weapons->grenades = weapons->maxGrenades;
    weapons->AddGrenade();
    EXPECT_EQ(weapons->grenades, 3) << "only the search stops at the limit";
}

TEST_F(WeaponTest, FireGoesOutOnlyWhileAimed) {
    Start(30);
    Machine()->CameraDisaim();
    // Both ways of firing are tried unaimed. The full magazine shows that no round was spent,
    // which a missed shot would also have done without touching the target.
    weapons->Fire();
    weapons->BotFire(Vec3(0, 0, 1));
    EXPECT_EQ(gun->bulletsInMag, 12);
    EXPECT_EQ(Target().hits, 0);
}

}  // namespace
