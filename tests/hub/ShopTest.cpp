// The terminal's shop on the shipped hub: what each weapon, grenade, outfit
// and upgrade offers, what a press of the buy button spends and grants, the
// list orders, and that what was bought reaches the members in a mission,
// also after a restart.
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "hub/shop/VantarsGrenadeItem.h"
#include "hub/shop/VantarsGrenadeSlot.h"
#include "hub/shop/VantarsSkinItem.h"
#include "hub/shop/VantarsUpgradeItem.h"
#include "hub/shop/VantarsWeaponItem.h"
#include "hub/shop/VantarsWeaponSlot.h"
#include "level/progress/CharInfo.h"
#include "level/progress/WeaponInfo.h"
#include "level/runtime/LevelControl.h"
#include "level/runtime/TeamLoader.h"
#include "level/text/GetTranslate.h"
#include "tests/hub/ShelterFixture.h"

#include <string>
#include <vector>

using namespace eng;
using namespace game;

namespace {

// The numbers that SelectWeaponSlot and the blueprint calls take. Grenades are slot 4 for
// blueprints, written out where their test needs it.
constexpr int kSidearmSlot = 1, kPrimarySlot = 2, kSecondarySlot = 3;

class ShopTest : public shelter_test::ShelterTest {
protected:
    // The tests pass 3 for weapons, 4 for outfits and 5 for upgrades. Level, wallet and replaced
    // tables are set before this call, because it loads the hub. A test that needs a list filled
    // still picks a slot or loads the screen itself.
    VantarsShelterMenu* OpenPanel(int panel) {
        VantarsShelterMenu* menu = LoadShelter();
        if (!menu) return nullptr;
        menu->OpenShelterMenu();
        menu->ShowPanelById(panel);
        return menu;
    }
    std::string WeaponsAt(const std::string& rest) { return std::string(kCanvas) + "/Weapons/" + rest; }
    std::string Description() { return TextAt(WeaponsAt("Description")); }
    // Must match the layout the shop gives a refusal, line breaks included, since the tests look
    // for this exact text in the description. The "! " mark also lets a test check that no refusal
    // is shown.
    static std::string Message(const std::string& code) { return "\n! " + GetTranslate::ByCode(code) + "\n"; }

    template <class Item>
    std::vector<Item*> Entries(const std::string& list) {
        // Keeps the order of the children, which is what the ordering test compares. The pointers
        // belong to the loaded scene, so they must not be used after another load or a Restart.
        std::vector<Item*> items;
        for (const auto& child : world().Find(list)->children())
            if (auto* item = child->GetComponent<Item>()) items.push_back(item);
        return items;
    }
    // Looks only in the list of the slot selected now, so a slot has to be chosen first. A name
    // that is not listed gives null, which Tap reports as a failure.
    VantarsWeaponItem* Weapon(const std::string& name) {
        for (auto* item : Entries<VantarsWeaponItem>(WeaponsAt("List")))
            if (item->nameId == name) return item;
        return nullptr;
    }
    void Tap(Component* entry) {
        // A fatal assertion leaves only this helper: the failure is recorded, but the calling test
        // runs on.
        ASSERT_NE(entry, nullptr);
        entry->object().GetComponent<Button>()->onClick.Invoke();
    }
    /// How many entries of a list show their frame.
    template <class Item>
    int Lit(const std::string& list) {
        int lit = 0;
        // An entry without a frame counts as unlit. Tests expect 1 after a tap, which also proves
        // that the frame of the earlier choice went out.
        for (auto* item : Entries<Item>(list)) lit += item->frame && item->frame->enabled();
        return lit;
    }
};

TEST_F(ShopTest, ASidearmNeedsItsBlueprintThenItsPriceThenShowsWorn) {
    // Level 3 is enough for this pistol, so only the blueprint and the price stand in the way
    // below.
    CharInfo::SetGlobalLevel(3, 0);
    SetWallet(500, 30, 0);
    VantarsShelterMenu* menu = OpenPanel(3);
    ASSERT_NE(menu, nullptr);
    Click(std::string(kCanvas) + "/Main/Weapons");
    Click(WeaponsAt("Slots/Slot1"));
    ASSERT_EQ(menu->weaponScreen.currentWeaponSlot, kSidearmSlot);

    Tap(Weapon("SLUGPISTOL"));
    EXPECT_EQ(Lit<VantarsWeaponItem>(WeaponsAt("List")), 1);
    EXPECT_NE(Description().find(Message("NOBP")), std::string::npos);
    EXPECT_EQ(TextAt(WeaponsAt("Buy/Label")), GetTranslate::ByCode("WEAPONUNLOCK"));
    EXPECT_EQ(TextAt(WeaponsAt("Buy/Price")), "20");
    // One button sells two things in turn. This press takes the blueprint for 20 premium, 30 - 20
    // = 10, and leaves the 500 regular untouched; the next takes the gun for 450, leaving 50.
    Press(WeaponsAt("Buy"));
    EXPECT_EQ(Purchase::GetPurData(), Vec3(500, 10, 0));
    EXPECT_TRUE(WeaponInfo::CheckBlueprint(1, kSidearmSlot));
    // The entry chose itself again: now the gun itself is offered.
    EXPECT_EQ(TextAt(WeaponsAt("Buy/Label")), GetTranslate::ByCode("WEAPONBUY"));
    EXPECT_EQ(TextAt(WeaponsAt("Buy/Price")), "450");
    EXPECT_EQ(Description().find("! "), std::string::npos);

    Press(WeaponsAt("Buy"));
    EXPECT_EQ(Purchase::GetPurData(), Vec3(50, 10, 0));
    // Buying the gun also equips it, so id 1 becomes the member's default sidearm with no further
    // press.
    EXPECT_EQ(CharInfo::GetDefaultWeaponId(0), 1);
    EXPECT_TRUE(CharInfo::WeaponIsUnlocked(1, kSidearmSlot, 0));
    EXPECT_EQ(TextAt(WeaponsAt("Slots/Slot1/Name")), GetTranslate::ByCode("SLUGPISTOL"));
    EXPECT_FALSE(Usable(WeaponsAt("Buy")));
    Press(WeaponsAt("Buy"));  // a second press buys nothing
    EXPECT_EQ(Purchase::GetPurData(), Vec3(50, 10, 0));

    Tap(Weapon("SLUGPISTOL"));
    EXPECT_FALSE(Usable(WeaponsAt("Buy")));
    EXPECT_EQ(TextAt(WeaponsAt("Buy/Price")), GetTranslate::ByCode("OPENED"));
    // The free pistol is equipped back for nothing.
    Tap(Weapon("RIVETPISTOL"));
    // An owned gun that is not worn offers to be equipped, and the wallet of 50:10 must come
    // through the press unchanged.
    EXPECT_EQ(TextAt(WeaponsAt("Buy/Label")), GetTranslate::ByCode("WEAPONEQUIP"));
    Press(WeaponsAt("Buy"));
    EXPECT_EQ(CharInfo::GetDefaultWeaponId(0), 0);
    EXPECT_EQ(Purchase::GetPurData(), Vec3(50, 10, 0));
}

TEST_F(ShopTest, RefusalsStackTheirMessagesAndTheLevelTestComesLast) {
    struct Case {
        int level, regular, premium;
        bool blueprintOwned;
        std::vector<std::string> messages;
    };
    // The pistol costs 450 regular and its blueprint 20 premium. Without the blueprint it is the
    // blueprint's price that is tested, so 100:5 gives NOBP and NOCREDITS but no NOPARTS. With
    // 9000:100 everything can be paid and the level alone refuses.
    const Case cases[] = {
        {3, 100, 0, true, {"NOPARTS"}},
        {3, 100, 5, false, {"NOBP", "NOCREDITS"}},
        {1, 9000, 100, true, {"LEVELISLOW"}},
        {1, 0, 0, false, {"NOBP", "NOCREDITS", "LEVELISLOW"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", wallet " + std::to_string(c.regular) + ":" +
                     std::to_string(c.premium));
        // Every case starts from nothing: class-wide state and the save are both emptied, or a
        // blueprint unlocked by one case would carry over. DeleteAll also removes the language,
        // which is why it is written again.
        ClassWideState::ResetAll();
        Settings::DeleteAll();
        Settings::SetString("Language", "English");
        CharInfo::SetGlobalLevel(c.level, 0);
        if (c.blueprintOwned) WeaponInfo::UnlockBlueprint(1, kSidearmSlot);
        SetWallet(c.regular, c.premium, 0);
        VantarsShelterMenu* menu = OpenPanel(3);
        ASSERT_NE(menu, nullptr);
        menu->LoadWeapon();
        menu->SelectWeaponSlot(kSidearmSlot);
        VantarsWeaponItem* slug = Weapon("SLUGPISTOL");
        ASSERT_NE(slug, nullptr);
        Tap(slug);
        std::string expected;
        for (const auto& code : c.messages) expected += Message(code);
        const std::string description = Description();
        // The item's own text comes first, so only the tail as long as the expected messages is
        // compared. This fixes their order as well as their presence.
        EXPECT_EQ(description.substr(description.size() - expected.size()), expected);
        EXPECT_FALSE(Usable(WeaponsAt("Buy")));
        // The warning sign marks what the wallet can't pay; red marks the level.
        EXPECT_EQ(slug->warningSign->activeSelf(), c.messages.front() != "LEVELISLOW");
        EXPECT_EQ((slug->lvlPic->color == Color{1, 0, 0, 1}), c.level < 3);
        // The balance is taken before the press and compared whole, so a refused press may change
        // none of the three amounts.
        const Vec3 before = Purchase::GetPurData();
        Press(WeaponsAt("Buy"));
        EXPECT_EQ(Purchase::GetPurData(), before);
    }
}

TEST_F(ShopTest, TheSharedGunListShowsEitherWornGunAsWornInBothSlots) {
    CharInfo::SetGlobalLevel(5, 0);
    CharInfo::SavePrimaryId(0, 2);
    CharInfo::SaveSecondaryId(0, 0);
    CharInfo::UnlockWeapon(0, kPrimarySlot, 0, PurchaseToken{});  // refused: no spend stands behind it
    SetWallet(5000, 100, 0);
    VantarsShelterMenu* menu = OpenPanel(3);
    ASSERT_NE(menu, nullptr);
    menu->LoadWeapon();
    // An empty token stands for no payment, so the unlock tried above must have left this gun
    // locked.
    EXPECT_FALSE(CharInfo::WeaponIsUnlocked(0, kPrimarySlot, 0));
    for (int slot : {kPrimarySlot, kSecondarySlot}) {
        SCOPED_TRACE(slot);
        menu->SelectWeaponSlot(slot);
        for (const char* worn : {"SCRAPSMG", "BREACHER"}) {
            Tap(Weapon(worn));
            EXPECT_FALSE(Usable(WeaponsAt("Buy"))) << worn;
            // A disabled button alone could also mean that the gun can't be paid for; the OPENED
            // text is what shows that it counts as owned and worn.
            EXPECT_EQ(TextAt(WeaponsAt("Buy/Price")), GetTranslate::ByCode("OPENED")) << worn;
        }
    }
}

TEST_F(ShopTest, ListsAreOrderedByLevelAndPriceAndTiesKeepTableOrder) {
    const std::string icon = ":Prefabs/Weapons/RivetPistol:Textures/Gui/Weapons/RivetPistol:";
    // Written before the hub is loaded, so the lists are built from these rows. The first field is
    // the level, and the rows are out of order on purpose, with GUNA2 and GUNA3 equal in both
    // level and price.
    WriteOwn("Settings/Weapons/SidearmList0.txt", "3:GUNC" + icon + "0:300:0:0\n1:GUNA" + icon + "0:200:0:0\n2:GUNB" +
                                                      icon + "1:100:0:25\n1:GUNA2" + icon + "0:100:0:0\n1:GUNA3" +
                                                      icon + "0:100:0:0");
    const std::string skin = "Prefabs/Characters/Skins/Crew0_Skin0*Materials/Characters/Crew0_Skin0*";
    WriteOwn("Settings/Skins.txt", "Skin\tDask\nA\t" + skin + "SKINFREE*0*0\nB\t" + skin + "SKINFIFTY*50*0\nC\t" +
                                       skin + "SKINPREM*10*1\nD\tX\nE\t" + skin + "SKINTWENTY*20*0");
    VantarsShelterMenu* menu = OpenPanel(3);
    ASSERT_NE(menu, nullptr);
    menu->SelectWeaponSlot(kSidearmSlot);
    std::vector<std::string> weapons;
    for (auto* item : Entries<VantarsWeaponItem>(WeaponsAt("List"))) weapons.push_back(item->nameId);
    // Level decides first, then price: the level 1 guns go 100, 100, 200, and the two equal ones
    // stay in table order. GUNB costs 100 too but comes after GUNA's 200, because it is level 2.
    EXPECT_EQ(weapons, (std::vector<std::string>{"GUNA2", "GUNA3", "GUNA", "GUNB", "GUNC"}));

    menu->LoadSkinScreen();
    std::vector<std::string> skins;
    std::vector<int> ids;
    for (auto* item : Entries<VantarsSkinItem>(std::string(kCanvas) + "/Skins/List")) {
        skins.push_back(item->skinName);
        ids.push_back(item->skinId);
    }
    // Regular prices come first, 0, 20 and 50. SKINPREM is sold for premium and goes last although
    // its 10 is the smaller number.
    EXPECT_EQ(skins, (std::vector<std::string>{"SKINFREE", "SKINTWENTY", "SKINFIFTY", "SKINPREM"}));
    // An id is the row's place in the table, not in the list. The fifth row is shown second and
    // still has id 4, so what is saved doesn't depend on the sorting.
    EXPECT_EQ(ids, (std::vector<int>{0, 4, 1, 2}));  // skin 3 offers nothing to this character
}

TEST_F(ShopTest, GrenadesNeedTheirBlueprintAndAMemberCarriesTwoOfTheTypeBoughtLast) {
    // Two types that differ in what they need: the first costs 60 and no blueprint, the second
    // costs 80 after a blueprint for 15 premium.
    WriteOwn("Settings/Weapons/Grenades.txt",
             "Label:Name:Icon:Price:Blueprint:BlueprintPrice\nFrag:FRAGCAN:Textures/Gui/Weapons/FragCan:60:0:0\n"
             "Shock:SHOCKCAN:Textures/Gui/Weapons/FragCan:80:2:15");
    SetWallet(1000, 20, 0);
    VantarsShelterMenu* menu = OpenPanel(3);
    ASSERT_NE(menu, nullptr);
    Click(WeaponsAt("Slots/Grenades"));
    auto grenades = Entries<VantarsGrenadeItem>(WeaponsAt("List"));
    ASSERT_EQ(grenades.size(), 2u);
    EXPECT_EQ(TextAt(WeaponsAt("Slots/Grenades/Name")), GetTranslate::ByCode("EMPTYWEAPON"));
    // A type with no grenades left is an empty slot too.
    auto* slot = world().Find(WeaponsAt("Slots/Grenades"))->GetComponent<VantarsGrenadeSlot>();
    // Type numbers start at 1 and 0 means none, so type 1 with an amount of 0 has to fall back to
    // 0 and hide the counter.
    slot->SetGrenade(1, 0);
    EXPECT_EQ(slot->currentGrenadeId, 0);
    EXPECT_FALSE(slot->amountPanel->activeSelf());

    Tap(grenades[0]);
    Press(WeaponsAt("Buy"));
    // The regular balance goes 1000 - 60 = 940 here and 940 - 80 = 860 after the second type; the
    // blueprint in between takes only premium, 20 - 15 = 5.
    EXPECT_EQ(Purchase::GetCache(), 940);
    EXPECT_EQ(CharInfo::GetGrenadesType(0), 1);
    EXPECT_EQ(CharInfo::GetGrenadesAmount(0), 1);
    EXPECT_EQ(TextAt(WeaponsAt("Slots/Grenades/Amount/Text")), "1");

    // The second type: its blueprint first, then one of it joins the first.
    Tap(grenades[1]);
    EXPECT_EQ(Lit<VantarsGrenadeItem>(WeaponsAt("List")), 1);
    EXPECT_NE(Description().find(Message("NOBP")), std::string::npos);
    Press(WeaponsAt("Buy"));
    EXPECT_EQ(Purchase::GetPrem(), 5);
    EXPECT_TRUE(WeaponInfo::CheckBlueprint(2, 4));
    EXPECT_EQ(TextAt(WeaponsAt("Buy/Price")), "80");
    Press(WeaponsAt("Buy"));
    EXPECT_EQ(Purchase::GetCache(), 860);
    // A member has one grenade type and one amount. Buying the second type raises the amount from
    // 1 to 2 and turns the grenade already carried into that type too.
    EXPECT_EQ(CharInfo::GetGrenadesType(0), 2);
    EXPECT_EQ(CharInfo::GetGrenadesAmount(0), 2);
    EXPECT_NE(Description().find(Message("YOUCANTGETMORE")), std::string::npos);
    EXPECT_FALSE(Usable(WeaponsAt("Buy")));
    // Full: every type with its blueprint is refused.
    for (auto* grenade : grenades) {
        Tap(grenade);
        EXPECT_NE(Description().find(Message("YOUCANTGETMORE")), std::string::npos);
        EXPECT_FALSE(Usable(WeaponsAt("Buy")));
    }
}

TEST_F(ShopTest, AnOutfitIsBoughtOnceThenOnlyChosen) {
    SetWallet(450, 0, 0);
    VantarsShelterMenu* menu = OpenPanel(4);
    ASSERT_NE(menu, nullptr);
    Click(std::string(kCanvas) + "/Main/Skins");
    const std::string list = std::string(kCanvas) + "/Skins/List";
    auto skins = Entries<VantarsSkinItem>(list);
    ASSERT_EQ(skins.size(), 2u);
    // The worn free outfit is chosen when the panel opens.
    EXPECT_EQ(Lit<VantarsSkinItem>(list), 1);
    EXPECT_EQ(skins[0]->price->text, GetTranslate::ByCode("OPENED"));
    EXPECT_EQ(TextAt(std::string(kCanvas) + "/Skins/Buy/Label"), GetTranslate::ByCode("WEAPONEQUIPPED"));

    Tap(skins[1]);
    Press(std::string(kCanvas) + "/Skins/Buy");
    // The outfit costs 400 of the 450, and the same press puts it on. The remaining 50 could not
    // pay for it twice, so the later changes of outfit work only if they are free.
    EXPECT_EQ(Purchase::GetCache(), 50);
    EXPECT_TRUE(CharInfo::CheckSkinById(1, 0));
    EXPECT_EQ(CharInfo::GetSkinId(0), 1);
    EXPECT_EQ(skins[1]->price->text, GetTranslate::ByCode("OPENED"));
    EXPECT_FALSE(Usable(std::string(kCanvas) + "/Skins/Buy"));
    // The walking hero wears it at once.
    auto winter = Prefab::Load("Prefabs/Characters/Skins/Crew0_Skin1");
    auto* body = LevelControl::staticTeam.get().front()->GetComponentInChildren<SkinnedMeshRenderer>(true);
    // Compared by mesh with the outfit's prefab: the hero in the loaded hub has to be redressed,
    // not just the saved id changed.
    EXPECT_EQ(body->sharedMesh(), winter->GetComponentInChildren<SkinnedMeshRenderer>(true)->sharedMesh());

    // Back to the free outfit and to the bought one again: nothing more to pay.
    Tap(skins[0]);
    Press(std::string(kCanvas) + "/Skins/Buy");
    EXPECT_EQ(CharInfo::GetSkinId(0), 0);
    Tap(skins[1]);
    // Owned but not worn is a state of its own: the label offers to equip, unlike the worn
    // outfit's WEAPONEQUIPPED.
    EXPECT_EQ(TextAt(std::string(kCanvas) + "/Skins/Buy/Label"), GetTranslate::ByCode("WEAPONEQUIP"));
    Press(std::string(kCanvas) + "/Skins/Buy");
    EXPECT_EQ(CharInfo::GetSkinId(0), 1);
    EXPECT_EQ(Purchase::GetCache(), 50);
}

TEST_F(ShopTest, AnUpgradeSellsItsNextLevelUntilTheTopOne) {
    SetWallet(0, 0, 2000);
    VantarsShelterMenu* menu = OpenPanel(5);
    ASSERT_NE(menu, nullptr);
    const std::string ammo = std::string(kCanvas) + "/Upgrades/List/TeamAmmo";
    auto* item = world().Find(ammo)->GetComponent<VantarsUpgradeItem>();
    EXPECT_EQ(item->currentLevel, 1);
    EXPECT_FLOAT_EQ(item->levelImage->fillAmount, 0.25f);  // level 1 of four
    EXPECT_EQ(item->price->text, "200 EXP");
    EXPECT_EQ(item->skillValue, "45*150*60*15");
    Press(ammo);
    Press(ammo);
    Press(ammo);
    // Three presses take the entry from level 1 to 4 for 200, 400 and 700 points, 1300 of 2000, so
    // 700 are left.
    EXPECT_EQ(Purchase::GetExp(), 2000 - 200 - 400 - 700);
    EXPECT_EQ(CharInfo::GetSkillData("TeamAmmo"), "4");
    EXPECT_EQ(item->price->text, GetTranslate::ByCode("MAXLEVEL"));
    EXPECT_FALSE(Usable(ammo));
    // Past the top there is nothing to sell, whoever asks.
    item->Upgrade();
    EXPECT_EQ(Purchase::GetExp(), 700);
    EXPECT_EQ(CharInfo::GetSkillData("TeamAmmo"), "4");
    // Every entry repriced itself against the smaller balance.
    auto* health = world().Find(std::string(kCanvas) + "/Upgrades/List/TeamHealth")->GetComponent<VantarsUpgradeItem>();
    EXPECT_TRUE(health->butt->interactable);  // 150 of 700
    SetWallet(0, 0, 100);
    // This wallet was changed behind the entry's back, so it is asked to price itself again: 150
    // against 100 points disables it.
    health->LoadSkillLevel();
    EXPECT_FALSE(health->butt->interactable);
}

// Bought in the hub, carried into a mission scene: the member spawned there
// holds the bought sidearm and wears the bought outfit, also when the
// program was closed in between.
TEST_F(ShopTest, WhatWasBoughtIsCarriedIntoAMissionAfterARestart) {
    CharInfo::SetGlobalLevel(3, 0);
    SetWallet(1000, 50, 0);
    VantarsShelterMenu* menu = OpenPanel(3);
    ASSERT_NE(menu, nullptr);
    menu->SelectWeaponSlot(kSidearmSlot);
    Tap(Weapon("SLUGPISTOL"));
    // Two presses, because the first buys the blueprint and only the second buys the gun and
    // equips it.
    Press(WeaponsAt("Buy"));
    Press(WeaponsAt("Buy"));
    menu->ShowPanelById(4);
    // ShowPanelById goes round the Skins button of the main panel, so the outfit list is loaded by
    // hand before its second entry is tapped.
    menu->LoadSkinScreen();
    Tap(Entries<VantarsSkinItem>(std::string(kCanvas) + "/Skins/List")[1]);
    Press(std::string(kCanvas) + "/Skins/Buy");
    // Regular: 1000 - 450 for the gun - 400 for the outfit = 150. Premium: 50 - 20 for the
    // blueprint = 30.
    ASSERT_EQ(Purchase::GetPurData(), Vec3(150, 30, 0));

    // Drops the scene, the class-wide state and the cached resources, so whatever the mission
    // shows next was read back from the save. The menu pointer must not be used from here on.
    Restart();
    ASSERT_TRUE(world().LoadSceneNow("Range"));
    Frames(10);
    Object* player = world().Find("/Player");
    ASSERT_NE(player, nullptr);
    Object* gun = world().Find("SlugPistol");
    ASSERT_NE(gun, nullptr);
    while (gun && gun != player) gun = gun->parent();
    // The walk up the parents stops at the player or runs out at null, so equality means the gun
    // hangs somewhere below the player and not loose in the scene.
    EXPECT_EQ(gun, player) << "the sidearm is not the player's";
    auto winter = Prefab::Load("Prefabs/Characters/Skins/Crew0_Skin1");
    EXPECT_EQ(player->GetComponentInChildren<SkinnedMeshRenderer>(true)->sharedMesh(),
              winter->GetComponentInChildren<SkinnedMeshRenderer>(true)->sharedMesh());
    // Entering the mission must neither charge again for what is owned nor lose the balance that
    // was saved.
    EXPECT_EQ(Purchase::GetPurData(), Vec3(150, 30, 0));
}

}  // namespace
