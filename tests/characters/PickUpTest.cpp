// Guns, grenades and ammunition at a member's feet: taking a gun by the
// action button into a free slot, the swap, and what the button means when
// the nearest item offers nothing.
#include "characters/weapons/ProtoWeapon.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

#include <functional>
#include "tests/missions/ActionFixture.h"

using namespace eng;
using namespace game;

namespace {

class PickUpTest : public action_test::ActionTest {
protected:
    // Loads a shipped weapon template and stands it, unrotated, at the given point. The returned
    // pointer is what the slot checks later compare with, so a test can tell this very gun from
    // another of the same kind.
    Object* Place(const char* templatePath, Vec3 at) {
        Prefab prefab = Prefab::Load(templatePath);
        return world().Instantiate(*prefab, at, Quat{1, 0, 0, 0});
    }
    /// A bare item of a tag on the items layer.
    Object* Item(const std::string& tag, Vec3 at) {
        Object* item = world().Instantiate(Object("Item"), at, Quat{1, 0, 0, 0});
        item->tag = tag;
        item->layer = 10;
        item->AddComponent<BoxCollider>()->isTrigger = true;
        return item;
    }
    // Compares by text, through std::string, not by pointer. A name other than the three listed is
    // compared with Return, so a new action needs its own line here before a test can ask for it.
    bool Is(const char* what) const {
        if (std::string(what) == "AddWeapon") return weapons->action == ACTION_OF(weapons, AddWeapon);
        if (std::string(what) == "ReplaceWeapon") return weapons->action == ACTION_OF(weapons, ReplaceWeapon);
        if (std::string(what) == "AimGrenade") return weapons->action == ACTION_OF(weapons, AimGrenade);
        return weapons->action == ACTION_OF(weapons, Return);
    }
    // The length comes from the clip itself, so a re-timed animation does not break the tests. The
    // extra 0.4 s leaves room for what happens once the clip has ended.
    void WaitForPickUp() { Seconds(state->aniCont->ClipLength("RickPickUp") + 0.4f); }
};

// The ammunition and the gun come in two separate steps: the rounds arrive on contact, before the
// button is pressed, and the gun itself only after the pick-up clip.
TEST_F(PickUpTest, WalkingOntoAGunTakesItsAmmunitionAndAPressPutsItInTheFirstFreeSlot) {
    LoadPlayground("");
    Object* slug = Place("Prefabs/Weapons/SlugPistol", {0, 0, 1.2f});
    // Read before the walk, because reaching the gun already changes the pool.
    int pool = weapons->mm42;
    ASSERT_TRUE(WalkForwardUntil([&] { return Is("AddWeapon"); }));
    EXPECT_EQ(weapons->mm42, pool + ProtoWeapon::kPickUpRounds);
    EXPECT_TRUE(weapons->actionButtonIsActive);

    PressUse();
    EXPECT_TRUE(state->lockedState);
    EXPECT_TRUE(Playing("RickPickUp"));
    WaitForPickUp();
    EXPECT_FALSE(state->lockedState);
    EXPECT_TRUE(state->charMot->canControl);
    // The playground starts with two free slots, 2 and 3. The first gun must land in 2, which
    // leaves one free.
    EXPECT_EQ(weapons->weapons[2].Get(), slug);
    EXPECT_EQ(weapons->currentWeapon, 2);
    EXPECT_EQ(weapons->emptySlots, 1);
    EXPECT_EQ(slug->tag, "Null");
    EXPECT_FALSE(slug->GetComponent<Collider>()->enabled()) << "a carried gun is no longer found";
    EXPECT_EQ(weapons->mm42, pool + ProtoWeapon::kPickUpRounds) << "its ammunition was given once";

    // Placed at the member's own position, so no walk is needed. The second gun proves that the
    // search still works after a pick-up and moves on to slot 3.
    Object* smg = Place("Prefabs/Weapons/ScrapSmg", Player()->position());
    Frames(2, kFrame);
    ASSERT_TRUE(Is("AddWeapon"));
    PressUse();
    WaitForPickUp();
    EXPECT_EQ(weapons->weapons[3].Get(), smg);
    EXPECT_EQ(weapons->emptySlots, 0);
}

TEST_F(PickUpTest, WithFullSlotsTheGunInHandIsSwappedAndACopyOfItLeftBehind) {
    LoadPlayground("");
    // Fills slot 2 directly, without the action button, so the test begins with a spare gun
    // already in hand.
    weapons->LoadWeapon(Place("Prefabs/Weapons/ScrapSmg", {5, 0, 5}));
    ASSERT_EQ(weapons->currentWeapon, 2);
    weapons->emptySlots = 0;  // as if slot 3 held a gun too
    // Kept in a variable because the gun lying here is taken away; the copy left behind must lie
    // within 1 cm of the same spot.
    Vec3 ground{0.3f, 0, 0.2f};
    Object* slug = Place("Prefabs/Weapons/SlugPistol", ground);

    // Slot 1 comes first as the counter-example: the same gun on the ground and the same full
    // slots offer nothing until slot 2 is in hand.
    weapons->SelectWeapon(1);
    Frames(2, kFrame);
    EXPECT_TRUE(Is("Return")) << "the default weapon cannot be swapped";
    weapons->SelectWeapon(2);
    Frames(2, kFrame);
    ASSERT_TRUE(Is("ReplaceWeapon"));
    // Held as a Ref and tested before use below, since the object may no longer exist by then. The
    // later check accepts either outcome, destroyed or merely inactive.
    Ref<Object> given = weapons->weapons[2].Get();  // destroyed when given away

    PressUse();
    WaitForPickUp();
    EXPECT_EQ(weapons->weapons[2].Get(), slug);
    EXPECT_EQ(weapons->currentWeaponScript.Get(), slug->GetComponent<ProtoWeapon>());
    EXPECT_EQ(weapons->emptySlots, 0);
    EXPECT_EQ(weapons->currentWeapon, 2);
    EXPECT_FALSE(given && given->activeSelf()) << "the gun given away is gone";
    // The search is by name, so it could also return the old gun; the comparison with the given
    // one rules that out.
    Object* copy = world().Find("ScrapSmg");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, given.Get());
    EXPECT_LT(glm::distance(copy->position(), ground), 0.01f);
    // With rounds left in the copy, swapping two guns back and forth would yield ammunition each
    // time.
    EXPECT_EQ(copy->GetComponent<ProtoWeapon>()->bulletsToPickUp, 0) << "the copy gives no ammunition";
}

// Whatever the nearest item is, when it offers nothing the button must not
// keep the meaning it had a frame before.
TEST_F(PickUpTest, AnItemThatOffersNothingLeavesTheButtonHarmless) {
    LoadPlayground("");
    struct Case {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"a gun of a carried name", [&] { Place("Prefabs/Weapons/RivetPistol", Player()->position()); }},
        {"a gun with full slots and the knife in hand",
         [&] {
             weapons->emptySlots = 0;
             weapons->SelectWeapon(0);
             Place("Prefabs/Weapons/SlugPistol", Player()->position());
         }},
        {"a grenade at the limit",
         [&] {
             weapons->grenades = weapons->maxGrenades;
             Item("Grenade", Player()->position());
         }},
        {"ammunition", [&] { Item("Ammo", Player()->position()); }},
        {"an untagged item", [&] { Item("Crate", Player()->position()); }},
    };
    // Each case gets a freshly loaded level, so items and counters of the case before cannot leak
    // in. The arranging functions run after the load and therefore work on the new level.
    for (const Case& c : cases) {
        LoadPlayground("");
        // Plants a leftover offer and a leftover target. Without them Return could simply be the
        // value a fresh level starts with, and the test would pass even if the search never
        // cleared anything.
        weapons->action = ACTION_OF(weapons, AddWeapon);
        weapons->hittedObject = Player();
        c.arrange();
        Frames(2, kFrame);
        EXPECT_TRUE(Is("Return")) << c.what;
        PressUse();
        // Waits as long as a real pick-up takes, so that one started by mistake would have filled
        // slot 2 by the time of the checks.
        WaitForPickUp();
        // The knife case set the counter to 0 itself; the others keep the 2 of a fresh level. An
        // unchanged counter and an empty slot 2 together show that the press did nothing.
        EXPECT_EQ(weapons->emptySlots, c.what == std::string("a gun with full slots and the knife in hand") ? 0 : 2)
            << c.what;
        EXPECT_FALSE(weapons->weapons[2]) << c.what;
    }
}

TEST_F(PickUpTest, GrenadesAreTakenUpToTheLimitAndNothingNearRestsOnTheGrenadeAim) {
    LoadPlayground("");
    EXPECT_TRUE(Is("Return"));
    Object* grenade = Item("Grenade", Player()->position());
    // Set before the first frame, so the one grenade taken makes exactly 2.
    weapons->grenades = 1;
    Frames(1, kFrame);
    EXPECT_EQ(weapons->grenades, 2);
    // The object is moved far below the level, not destroyed, which is why its pointer can still
    // be read here.
    EXPECT_LT(grenade->position().y, -100) << "a taken grenade leaves the level";
    // The grenade was still the nearest item in the frame that took it; one more frame lets the
    // search come up empty.
    Frames(1, kFrame);
    EXPECT_TRUE(Is("AimGrenade"));
    EXPECT_FALSE(weapons->actionButtonIsActive);
    PressUse();
    EXPECT_FALSE(state->lockedState) << "the button does nothing on the grenade aim";
}

TEST_F(PickUpTest, AGunGoneDuringThePickUpClipLeavesTheGunInHandAndNoGrenadeAim) {
    LoadPlayground("");
    // One grenade makes AimGrenade the action when nothing is near. That is the action which must
    // not run by mistake when the clip ends.
    weapons->grenades = 1;
    Object* slug = Place("Prefabs/Weapons/SlugPistol", Player()->position());
    Frames(2, kFrame);
    ASSERT_TRUE(Is("AddWeapon"));
    PressUse();
    // Moves the gun out of reach after the press but before the clip ends, so the running pick-up
    // loses its target and the search changes the action underneath it.
    slug->SetPosition({20, 0, 20});
    Frames(2, kFrame);
    ASSERT_TRUE(Is("AimGrenade"));
    WaitForPickUp();
    EXPECT_FALSE(weapons->weapons[2]);
    EXPECT_TRUE(weapons->weapons[1]->activeSelf());
    EXPECT_FALSE(state->lockedState);
}

TEST_F(PickUpTest, ADeadMembersSearchFindsNothing) {
    LoadPlayground("");
    Place("Prefabs/Weapons/SlugPistol", Player()->position());
    // The same placement offers AddWeapon to a living member in the test above; only this flag
    // differs.
    state->damage->dead = true;
    Frames(2, kFrame);
    EXPECT_TRUE(Is("Return"));
    EXPECT_FALSE(weapons->actionButtonIsActive);
    EXPECT_FALSE(weapons->hittedObject);
}

}  // namespace
