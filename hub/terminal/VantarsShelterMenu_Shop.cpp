// The grenade and skin shop: the grenade slot and list with their
// blueprints, the skin list in currency and price order, buying and choosing
// skins, and the walking hub character dressed in the hero's chosen skin.
#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "hub/shop/BuyButton.h"
#include "hub/shop/ShopEntry.h"
#include "hub/shop/ShopTables.h"
#include "hub/shop/VantarsGrenadeItem.h"
#include "hub/shop/VantarsGrenadeSlot.h"
#include "hub/shop/VantarsSkinItem.h"
#include "hub/shop/VantarsWeaponSlot.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/common/Table.h"
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"
#include "level/progress/WeaponInfo.h"
#include "level/runtime/LevelControl.h"
#include "level/runtime/MemberSkins.h"

#include <algorithm>

namespace game {

namespace {

// A character carries at most this many grenades.
constexpr int kMostGrenades = 2;
// Compared with the raw price cell as text, so "0" counts as free while a cell such as "00" would
// not.
constexpr const char* kFree = "0";

// Null both when the panel has no slot object and when that object lacks the component, so callers
// need a single null test.
VantarsGrenadeSlot* GrenadeSlotOf(const WeaponScreen& w) {
    return w.grenadeSlot ? w.grenadeSlot->GetComponent<VantarsGrenadeSlot>() : nullptr;
}

}  // namespace

// Shows the type and count stored for the character in currentCharater. It has to run again after
// that id changes, or the slot keeps the grenades of the character shown before.
void VantarsShelterMenu::LoadGrenadeInfo() {
    VantarsGrenadeSlot* slot = GrenadeSlotOf(weaponScreen);
    if (!slot) return;
    slot->shelterMenu = this;
    const int charId = currentCharater.get();
    slot->SetGrenade(CharInfo::GetGrenadesType(charId), CharInfo::GetGrenadesAmount(charId));
}

// The counterpart of SelectWeaponSlot: both fill the same scroll list, so each one clears the
// other's selection marks. currentWeaponSlot keeps its old value here; MakePurchase tells a
// grenade from a weapon by purchaseType.
void VantarsShelterMenu::SelectGrenadeSlot() {
    if (BuyButton* buy = WeaponBuyButton()) buy->SetInactive();
    if (Text* description = weaponScreen.description.Get()) description->SetText("");
    for (VantarsWeaponSlot* slot : WeaponSlots()) slot->SetSelected(false);
    if (VantarsGrenadeSlot* slot = GrenadeSlotOf(weaponScreen)) slot->SetSelected(true);
    PopulateGrenades();
}

// Rebuilds the shared list with one entry per grenade line. The old entries go first, so a table
// without grenades leaves the list empty rather than showing weapons. RemoveChildren accepts a
// null list, which is why the null check can come later.
void VantarsShelterMenu::PopulateGrenades() {
    Object* scroll = weaponScreen.weaponScroll.Get();
    RemoveChildren(scroll);
    const auto lines = shop::Lines(shop::kGrenadeTable);
    if (lines.size() < 2) return;
    Object* original = weaponScreen.grenadeItem.Get();
    if (!scroll || !original) {
        Log::Error("{}: the weapon panel has no list or grenade entry template", object().name);
        return;
    }
    for (int id = 1; id < static_cast<int>(lines.size()); ++id) {
        const auto fields = shop::LineFields(lines, id);
        Object* entry = Instantiate(*original, scroll);
        entry->SetLocalScale(Vec3(1));
        auto* item = entry->GetComponent<VantarsGrenadeItem>();
        if (!item) continue;
        item->shelterMenu = this;
        item->SetGrenade(table::CellAt(fields, shop::kGrenadeName), id,
                         shop::LoadSprite(table::CellAt(fields, shop::kGrenadeIcon)),
                         shop::Whole(fields, shop::kGrenadePrice, shop::kGrenadeTable));
    }
}

// Fills the pending purchase that MakePurchase later carries out, and sets the button to match. It
// starts from a regular purchase of the grenade itself and switches to a premium purchase of the
// blueprint when that is not yet owned.
void VantarsShelterMenu::PrepareToBuyGrenade(int grenId, int grenPrice, Object* itemGo) {
    WeaponScreen& w = weaponScreen;
    BuyButton* buy = WeaponBuyButton();
    w.purchaseType = WeaponScreen::kGrenadePurchase;
    w.paymentType = WeaponScreen::kRegularPayment;
    w.weaponToBuyItem = itemGo;
    w.weaponToBuy = grenId;
    w.weaponToBuyPrice = grenPrice;
    if (buy) buy->SetRegular(grenPrice);

    const auto fields = shop::LineFields(shop::Lines(shop::kGrenadeTable), grenId);
    // Replaces the whole description, so it has to come before the AppendMessage calls, which add
    // their warnings to the text already there.
    ShowDescription(table::CellAt(fields, shop::kGrenadeName));
    const int bpId = shop::Whole(fields, shop::kGrenadeBlueprint, shop::kGrenadeTable);
    // With the blueprint owned, the carry limit is tested before the price, so a full character
    // sees only the limit message even when the price is also out of reach.
    if (WeaponInfo::CheckBlueprint(bpId, shop::kGrenadeBank)) {
        if (CharInfo::GetGrenadesAmount(currentCharater.get()) >= kMostGrenades) {
            AppendMessage("YOUCANTGETMORE");
            if (buy) buy->SetInactive();
        } else if (!Purchase::CheckRegularPrice(grenPrice)) {
            AppendMessage("NOPARTS");
            if (buy) buy->SetInactive();
        }
        return;
    }
    // From here the pending id is a blueprint id, not a grenade id. MakePurchase hands it to
    // UnlockBlueprint, so id, price and payment type must change together; a regular payment type
    // left here would send the blueprint id to BuyGrenade.
    w.weaponToBuy = bpId;
    AppendMessage("NOBP");
    const int bpPrice = shop::Whole(fields, shop::kGrenadeBlueprintPrice, shop::kGrenadeTable);
    if (buy) buy->SetPrem(bpPrice);
    w.weaponToBuyPrice = bpPrice;
    w.paymentType = WeaponScreen::kPremiumPayment;
    if (!Purchase::CheckPremPrice(bpPrice)) {
        AppendMessage("NOCREDITS");
        if (buy) buy->SetInactive();
    }
}

// The bought type replaces the carried one and the count goes on.
void VantarsShelterMenu::BuyGrenade() {
    WeaponScreen& w = weaponScreen;
    PurchaseToken token;
    // A refused payment ends here, before the slot or the saved values change.
    if (!Purchase::RegularOperation(w.weaponToBuyPrice, token)) return;
    const int charId = currentCharater.get();
    // One purchase adds one grenade. With 1 carried the count becomes 2, which reaches
    // kMostGrenades and turns the button off below. The limit is not tested before paying;
    // PrepareToBuyGrenade disables the button for a character that is already full.
    const int carried = CharInfo::GetGrenadesAmount(charId) + 1;
    if (VantarsGrenadeSlot* slot = GrenadeSlotOf(w)) slot->SetGrenade(w.weaponToBuy, carried);
    BuyButton* buy = WeaponBuyButton();
    // The payment has lowered the balance, so the same price is tested again for a further
    // grenade. The pending purchase stays set, and the button can be pressed again while the price
    // is covered.
    if (!Purchase::CheckRegularPrice(w.weaponToBuyPrice) && buy) buy->SetInactive();
    RefreshExpPanel();
    CharInfo::SaveGrenadesType(charId, w.weaponToBuy);
    CharInfo::SaveGrenadesAmount(charId, carried);
    if (carried >= kMostGrenades) {
        AppendMessage("YOUCANTGETMORE");
        if (buy) buy->SetInactive();
    }
}

// The button is turned off until an entry is chosen, since the pending purchase may still belong
// to another character or screen. LoadSkin then puts the preview back to the worn skin, undoing a
// skin that was only tried on.
void VantarsShelterMenu::LoadSkinScreen() {
    if (BuyButton* buy = skinScreen.buyButtonScript.Get()) buy->SetInactive();
    LoadSkin(currentCharater.get());
    PopulateSkinList();
}

// Builds the entries in table order, sorts them, and then selects the one the character wears. The
// sort works on the cells collected here, so each cell that yields an entry must also go into the
// offered list.
void VantarsShelterMenu::PopulateSkinList() {
    Object* scroll = skinScreen.skinScroll.Get();
    RemoveChildren(scroll);
    Object* original = skinScreen.skinItemPrefab.Get();
    if (!scroll || !original) {
        Log::Error("{}: the skin panel has no list or entry template", object().name);
        return;
    }
    const int charId = currentCharater.get();
    const auto lines = shop::Lines(shop::kSkinTable);
    std::vector<std::string> offered;
    for (int line = 1; line < static_cast<int>(lines.size()); ++line) {
        const int skinId = line - 1;
        const std::string cell = shop::SkinCell(lines, skinId, charId);
        // An empty cell means this character has no such skin. The id is skipped, not reused, so
        // later skins keep their numbers.
        if (cell.empty()) continue;
        offered.push_back(cell);
        const auto fields = shop::SkinFields(cell);
        Object* entry = Instantiate(*original, scroll);
        entry->SetLocalScale(Vec3(1));
        auto* item = entry->GetComponent<VantarsSkinItem>();
        if (!item) continue;
        item->shelterMenu = this;
        item->SetSkin(table::CellAt(fields, shop::kSkinName), skinId, table::CellAt(fields, shop::kSkinPrice),
                      shop::Whole(fields, shop::kSkinPayType, shop::kSkinTable));
    }
    SortSkinArray(offered);
    const int chosen = CharInfo::GetSkinId(charId);
    for (const auto& child : scroll->children()) {
        auto* item = child->GetComponent<VantarsSkinItem>();
        if (item && item->skinId == chosen) {
            item->SelectSkin();
            break;
        }
    }
}

// Regular before premium, then lowest price; ties keep the table's order.
void VantarsShelterMenu::SortSkinArray(const std::vector<std::string>& cells) {
    Object* scroll = skinScreen.skinScroll.Get();
    if (!scroll) return;
    struct Key {
        int payType, price;
        std::string name;
    };
    std::vector<Key> keys;
    for (const std::string& cell : cells) {
        const auto fields = shop::SkinFields(cell);
        keys.push_back({shop::Whole(fields, shop::kSkinPayType, shop::kSkinTable),
                        shop::Whole(fields, shop::kSkinPrice, shop::kSkinTable),
                        table::CellAt(fields, shop::kSkinName)});
    }
    // For example, premium 5, regular 300 and regular 100 come out as regular 100, regular 300,
    // premium 5, provided the regular pay type has the lower number.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return a.payType != b.payType ? a.payType < b.payType : a.price < b.price;
    });
    std::vector<std::string> order;
    order.reserve(keys.size());
    for (const Key& key : keys) order.push_back(key.name);
    shop::ArrangeInOrder<VantarsSkinItem>(*scroll, order, [](const VantarsSkinItem& item) { return item.skinName; });
}

// Shows the skin on the preview at once, before any payment, and records it as the pending
// purchase. The button is set for buying first; the ownership test at the end then overrides that.
void VantarsShelterMenu::PrepareToBuySkin(const std::string& price, int type, int skinId, Object* itemGo) {
    WeaponScreen& w = weaponScreen;
    BuyButton* buy = skinScreen.buyButtonScript.Get();
    const int charId = currentCharater.get();
    w.weaponToBuyItem = itemGo;
    SelectSkin(charId, skinId);
    w.paymentType = type;
    w.weaponToBuy = skinId;
    w.weaponToBuyPrice = table::ToWhole(price, shop::kSkinTable);
    const bool premium = type == WeaponScreen::kPremiumPayment;
    if (buy) {
        if (premium) {
            buy->SetPrem(w.weaponToBuyPrice);
        } else {
            buy->SetRegular(w.weaponToBuyPrice);
        }
    }
    const bool covered =
        premium ? Purchase::CheckPremPrice(w.weaponToBuyPrice) : Purchase::CheckRegularPrice(w.weaponToBuyPrice);
    if (!covered && buy) buy->SetInactive();
    // Runs after the price test on purpose: an owned skin must be wearable even when its price is
    // no longer covered. The pending price drops to 0, so BuySkin equips it without charging
    // again.
    if (price == kFree || CharInfo::CheckSkinById(skinId, charId)) {
        Log::Info("skin is already bought");
        if (buy) {
            if (skinId == CharInfo::GetSkinId(charId)) {
                buy->SetEquipped();
            } else {
                buy->SetEquip();
            }
        }
        w.weaponToBuyPrice = 0;
    }
}

// Serves both buying and equipping, since an owned skin arrives with price 0. After a successful
// payment the skin is saved as owned and as worn, and the walking character is refreshed on both
// paths.
void VantarsShelterMenu::BuySkin() {
    WeaponScreen& w = weaponScreen;
    PurchaseToken token;
    const bool paid = w.paymentType == WeaponScreen::kPremiumPayment
                          ? Purchase::PremOperation(w.weaponToBuyPrice, token)
                          : Purchase::RegularOperation(w.weaponToBuyPrice, token);
    if (!paid) {
        UpdatePlayerSkin();
        return;
    }
    const int charId = currentCharater.get();
    CharInfo::SaveSkinById(w.weaponToBuy, charId, token);
    CharInfo::SaveSkinId(charId, w.weaponToBuy);
    RefreshExpPanel();
    // The entry is held by a reference that may have become empty, for instance after the list was
    // rebuilt. The purchase is already saved by then, so only the entry's display is skipped.
    if (Object* item = w.weaponToBuyItem.Get()) {
        item->SendMessage("SelectSkin", {}, true);
        item->SendMessage("SetOpened", {}, true);
    }
    UpdatePlayerSkin();
}

// Reads the skin of character 0 whatever character the shop shows, and applies it to the first
// team member. Without a team or a mesh the current look stays.
void VantarsShelterMenu::UpdatePlayerSkin() {
    const auto& members = LevelControl::staticTeam.get();
    Object* walker = members.empty() ? nullptr : members.front().Get();
    if (!walker) return;
    ModelSkin look = shop::SkinLook(0, CharInfo::GetSkinId(0));
    if (look.mesh) ApplyBodySkin(*walker, look);
}

}  // namespace game
