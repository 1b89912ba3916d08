// The weapon shop: the four weapon slots of the character shown, the list of
// weapons for the chosen slot in level and price order, and buying, equipping
// and the blueprints that some weapons need first.
#include "engine/core/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "hub/shop/BuyButton.h"
#include "hub/shop/ExpInfoPanel.h"
#include "hub/shop/ShopEntry.h"
#include "hub/shop/ShopTables.h"
#include "hub/shop/VantarsGrenadeSlot.h"
#include "hub/shop/VantarsWeaponItem.h"
#include "hub/shop/VantarsWeaponSlot.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/common/Table.h"
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"
#include "level/progress/WeaponInfo.h"
#include "level/text/GetTranslate.h"

#include <algorithm>
#include <numeric>

namespace game {

namespace {

// These match the slotId of the widgets and also serve as the bank number for blueprints. Their
// order matters: PrepareToBuy treats every slot from kPrimarySlot up as a gun slot with a shared
// list.
constexpr int kKnifeSlot = 0, kDefaultSlot = 1, kPrimarySlot = 2, kSecondarySlot = 3;
// Closes a weapon's description: a line feed and 21 em dashes.
constexpr const char* kDescriptionRule = "\n—————————————————————";

// The blueprint side of one weapon line. hasBlueprint is also true when the weapon needs none.
struct WeaponOffer {
    int bpId = 0;
    int bpPrice = 0;
    bool hasBlueprint = true;
};

WeaponOffer OfferOf(const std::vector<std::string>& fields, int bank, const std::string& list) {
    WeaponOffer offer;
    offer.bpId = shop::Whole(fields, shop::kWeaponBlueprint, list);
    offer.bpPrice = shop::Whole(fields, shop::kWeaponBlueprintPrice, list);
    // A blueprint price of 0 means that none is needed, and the saved blueprints are then not
    // consulted.
    offer.hasBlueprint = offer.bpPrice == 0 || WeaponInfo::CheckBlueprint(offer.bpId, bank);
    return offer;
}

}  // namespace

// Leaves out empty references and objects without the component, so callers can use each pointer
// directly. Because of the gaps, a position in the result is not a slot number; use slotId.
std::vector<VantarsWeaponSlot*> VantarsShelterMenu::WeaponSlots() const {
    std::vector<VantarsWeaponSlot*> widgets;
    for (const auto& slot : weaponScreen.slots)
        if (auto* widget = slot ? slot->GetComponent<VantarsWeaponSlot>() : nullptr) widgets.push_back(widget);
    return widgets;
}

BuyButton* VantarsShelterMenu::WeaponBuyButton() const { return weaponScreen.buyButtonScript.Get(); }

// Adds to the current text, so several warnings can stand below one description. ShowDescription
// must come first, as it would wipe them.
void VantarsShelterMenu::AppendMessage(const std::string& code) {
    if (Text* description = weaponScreen.description.Get())
        description->SetText(description->text + "\n! " + GetTranslate::ByCode(code) + "\n");
}

void VantarsShelterMenu::ShowDescription(const std::string& code) {
    const std::string text = WeaponInfo::GetDescription(code) + kDescriptionRule;
    if (Text* description = weaponScreen.description.Get()) description->SetText(text);
    Log::Info("{}", text);
}

void VantarsShelterMenu::RemoveChildren(Object* parent) {
    if (!parent) return;
    // Out of the list at once: a destroyed object stays until the frame ends,
    // and the list filled next in the same frame must not see it.
    std::vector<Object*> entries;
    // Copied first because SetParent changes the very list that this loop walks.
    for (const auto& entry : parent->children()) entries.push_back(entry.get());
    for (Object* entry : entries) {
        entry->SetParent(nullptr, false);
        World::Get().Destroy(entry);
    }
}

// Fills the whole weapon panel for the current character, ending with the knife slot selected and
// its list shown.
void VantarsShelterMenu::LoadWeapon() {
    SetupWeaponSlots();
    LoadGrenadeInfo();
}

void VantarsShelterMenu::SetupWeaponSlots() {
    for (VantarsWeaponSlot* slot : WeaponSlots()) slot->shelterMenu = this;
    LoadWeaponSlotsById(currentCharater.get());
    SelectWeaponSlot(kKnifeSlot);
}

// Goes by each widget's own slotId rather than its position. A widget with an unknown number keeps
// what it showed.
void VantarsShelterMenu::LoadWeaponSlotsById(int charId) {
    for (VantarsWeaponSlot* slot : WeaponSlots()) {
        switch (slot->slotId) {
            case kKnifeSlot: slot->SetWeapon(CharInfo::GetKnifeId(charId), charId); break;
            case kDefaultSlot: slot->SetWeapon(CharInfo::GetDefaultWeaponId(charId), charId); break;
            case kPrimarySlot: slot->SetWeapon(CharInfo::GetPrimaryId(charId), charId); break;
            case kSecondarySlot: slot->SetWeapon(CharInfo::GetSecondaryId(charId), charId); break;
            default: Log::Warning("{}: weapon slot {} is none of 0 to 3", object().name, slot->slotId);
        }
    }
}

// The slot number is stored before the list is built, because PopulateWeaponList reads it from
// there. The button and description are cleared since no weapon of the new list has been chosen
// yet.
void VantarsShelterMenu::SelectWeaponSlot(int slotId) {
    weaponScreen.currentWeaponSlot = slotId;
    for (VantarsWeaponSlot* slot : WeaponSlots()) slot->SetSelected(slot->slotId == slotId);
    if (Object* grenade = weaponScreen.grenadeSlot.Get())
        if (auto* widget = grenade->GetComponent<VantarsGrenadeSlot>()) widget->SetSelected(false);
    PopulateWeaponList();
    if (BuyButton* buy = WeaponBuyButton()) buy->SetInactive();
    if (Text* description = weaponScreen.description.Get()) description->SetText("");
}

// Creates one entry per line of the current slot's list and sorts them at the end. The id given to
// an entry is its line number in the table, not its place on screen, so sorting does not disturb
// later lookups.
void VantarsShelterMenu::PopulateWeaponList() {
    Object* scroll = weaponScreen.weaponScroll.Get();
    RemoveChildren(scroll);
    Object* original = weaponScreen.weaponItemPrefab.Get();
    if (!scroll || !original) {
        Log::Error("{}: the weapon panel has no list or entry template", object().name);
        return;
    }
    const int slot = weaponScreen.currentWeaponSlot;
    const int charId = currentCharater.get();
    const std::vector<std::string> lines = shop::WeaponLines(slot, charId);
    const std::string list = "weapon list of slot " + std::to_string(slot);
    // Starts at 0, unlike the grenade list, so here the first line is a real weapon.
    for (int id = 0; id < static_cast<int>(lines.size()); ++id) {
        const auto fields = shop::LineFields(lines, id);
        Object* entry = Instantiate(*original, scroll);
        entry->SetLocalScale(Vec3(1));
        auto* item = entry->GetComponent<VantarsWeaponItem>();
        if (!item) continue;
        const WeaponOffer offer = OfferOf(fields, slot, list);
        const int price = shop::Whole(fields, shop::kWeaponPrice, list);
        item->shelterMenu = this;
        item->SetWeapon(table::CellAt(fields, shop::kWeaponName), id,
                        shop::LoadSprite(table::CellAt(fields, shop::kWeaponIcon)), offer.hasBlueprint, price,
                        shop::Whole(fields, shop::kWeaponLevel, list));
        // A free or unlocked weapon is available whatever the balance. Otherwise the next payment
        // due decides: the weapon's regular price once the blueprint is settled, or the
        // blueprint's premium price before that.
        if (price == 0 || CharInfo::WeaponIsUnlocked(id, slot, charId)) {
            item->SetAvailable(true);
        } else {
            const bool covered =
                offer.hasBlueprint ? Purchase::CheckRegularPrice(price) : Purchase::CheckPremPrice(offer.bpPrice);
            if (!covered) item->SetAvailable(false);
        }
    }
    SortWeaponArrayList(lines);
}

// Lowest level first, then lowest price; ties keep the table's order.
void VantarsShelterMenu::SortWeaponArrayList(const std::vector<std::string>& lines) {
    Object* scroll = weaponScreen.weaponScroll.Get();
    if (!scroll) return;
    struct Key {
        int level, price;
        std::string name;
    };
    std::vector<Key> keys;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const auto fields = shop::LineFields(lines, i);
        keys.push_back({shop::Whole(fields, shop::kWeaponLevel, "weapon list"),
                        shop::Whole(fields, shop::kWeaponPrice, "weapon list"),
                        table::CellAt(fields, shop::kWeaponName)});
    }
    // As level and price, (2, 100), (1, 900) and (1, 300) become (1, 300), (1, 900) and (2, 100).
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return a.level != b.level ? a.level < b.level : a.price < b.price;
    });
    std::vector<std::string> order;
    order.reserve(keys.size());
    for (const Key& key : keys) order.push_back(key.name);
    shop::ArrangeInOrder<VantarsWeaponItem>(*scroll, order, [](const VantarsWeaponItem& item) { return item.nameId; });
}

// Records the chosen weapon as the pending purchase for MakePurchase and sets the button. The
// checks run from weakest to strongest: price and blueprint, then already worn, then level, and a
// later one overrides the button state of an earlier one.
void VantarsShelterMenu::PrepareToBuy(int weaponId, int weaponPrice, Object* itemGo, int weaponLvl) {
    WeaponScreen& w = weaponScreen;
    BuyButton* buy = WeaponBuyButton();
    // The grenade shop uses the same fields, so the kind and payment must be set anew on each
    // choice; a leftover grenade kind would send this weapon to BuyGrenade.
    w.purchaseType = WeaponScreen::kWeaponPurchase;
    w.paymentType = WeaponScreen::kRegularPayment;
    w.weaponToBuyItem = itemGo;
    w.weaponToBuy = weaponId;
    w.weaponToBuyPrice = weaponPrice;
    if (buy) buy->SetRegular(weaponPrice);

    const int slot = w.currentWeaponSlot;
    const int charId = currentCharater.get();
    const auto fields = shop::LineFields(shop::WeaponLines(slot, charId), weaponId);
    ShowDescription(table::CellAt(fields, shop::kWeaponName));
    const WeaponOffer offer = OfferOf(fields, slot, "weapon list of slot " + std::to_string(slot));
    const bool unlocked = CharInfo::WeaponIsUnlocked(weaponId, slot, charId);

    // Comes before the blueprint test, so a free or unlocked weapon can be equipped without one.
    // The price of 0 lets BuyWeapon equip it without charging again.
    if (weaponPrice == 0 || unlocked) {
        if (buy) buy->SetEquip();
        w.weaponToBuyPrice = 0;
    } else if (offer.hasBlueprint) {
        if (!Purchase::CheckRegularPrice(weaponPrice)) {
            AppendMessage("NOPARTS");
            if (buy) buy->SetInactive();
        }
    } else {
        // The pending id now names the blueprint, and price and payment type follow it. Buying the
        // weapon itself takes a second purchase after this one.
        w.weaponToBuy = offer.bpId;
        AppendMessage("NOBP");
        if (buy) buy->SetPrem(offer.bpPrice);
        w.weaponToBuyPrice = offer.bpPrice;
        w.paymentType = WeaponScreen::kPremiumPayment;
        if (!Purchase::CheckPremPrice(offer.bpPrice)) {
            AppendMessage("NOCREDITS");
            if (buy) buy->SetInactive();
        }
    }

    // The primary and secondary slots share one list, so a gun worn in either
    // shows as worn in both.
    std::vector<int> worn;
    for (VantarsWeaponSlot* s : WeaponSlots()) {
        // With slot 2 chosen, the weapons in slots 2 and 3 both count. With slot 0 chosen, only
        // the knife does, which keeps equal ids from different lists apart.
        const bool sharedGunSlots = slot >= kPrimarySlot && s->slotId >= kPrimarySlot;
        if (s->slotId == slot || sharedGunSlots) worn.push_back(s->currentWeaponId);
    }
    if (std::find(worn.begin(), worn.end(), weaponId) != worn.end() && buy) buy->SetInactiveEquip();

    // Stands last so that a level too low blocks the button even when the weapon is affordable or
    // its blueprint could be bought.
    if (CharInfo::GetGlobalLevel(charId) < weaponLvl) {
        AppendMessage("LEVELISLOW");
        if (buy) buy->SetInactive();
    }
}

// Carries out what PrepareToBuy or PrepareToBuyGrenade recorded. Regular payment buys the item
// itself; premium payment here buys only its blueprint.
void VantarsShelterMenu::MakePurchase() {
    WeaponScreen& w = weaponScreen;
    if (w.paymentType != WeaponScreen::kPremiumPayment) {
        if (w.purchaseType == WeaponScreen::kGrenadePurchase) {
            BuyGrenade();
        } else {
            BuyWeapon();
        }
        return;
    }
    PurchaseToken token;
    if (!Purchase::PremOperation(w.weaponToBuyPrice, token)) return;
    const bool grenade = w.purchaseType == WeaponScreen::kGrenadePurchase;
    // Blueprint ids are kept per bank: grenades have their own, and weapons use the number of the
    // current slot.
    WeaponInfo::UnlockBlueprint(w.weaponToBuy, grenade ? shop::kGrenadeBank : w.currentWeaponSlot);
    RefreshExpPanel();
    // Selecting the entry again lets it prepare the next step, since the pending id still names
    // the blueprint just bought.
    if (Object* item = w.weaponToBuyItem.Get()) item->SendMessage(grenade ? "SelectGrenade" : "SelectWeapon", {}, true);
}

// Also the way to equip an owned weapon, which arrives with price 0. The weapon goes into the
// current slot, is unlocked for this character and is saved as worn.
void VantarsShelterMenu::BuyWeapon() {
    WeaponScreen& w = weaponScreen;
    PurchaseToken token;
    // Nothing is shown, unlocked or saved unless the payment goes through. The same token is then
    // handed to UnlockWeapon, so the payment has to come first.
    if (!Purchase::RegularOperation(w.weaponToBuyPrice, token)) return;
    const int charId = currentCharater.get();
    for (VantarsWeaponSlot* slot : WeaponSlots())
        if (slot->slotId == w.currentWeaponSlot) slot->SetWeapon(w.weaponToBuy, charId);
    if (BuyButton* buy = WeaponBuyButton()) buy->SetInactive();
    CharInfo::UnlockWeapon(w.weaponToBuy, w.currentWeaponSlot, charId, token);
    RefreshExpPanel();
    // The worn weapon is saved under a separate entry per slot. These cases must match those in
    // LoadWeaponSlotsById, or a weapon would not reappear in the slot it was bought for.
    switch (w.currentWeaponSlot) {
        case kKnifeSlot: CharInfo::SaveKnifeId(charId, w.weaponToBuy); break;
        case kDefaultSlot: CharInfo::SaveDefaultWeaponId(charId, w.weaponToBuy); break;
        case kPrimarySlot: CharInfo::SavePrimaryId(charId, w.weaponToBuy); break;
        case kSecondarySlot: CharInfo::SaveSecondaryId(charId, w.weaponToBuy); break;
        default: break;
    }
}

}  // namespace game
