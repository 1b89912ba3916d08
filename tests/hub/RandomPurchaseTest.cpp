// Many random taps and presses through the terminal's shop, with random
// wallets and levels: no balance ever goes below zero, every spend buys
// exactly what it cost and nothing is granted unpaid, and the save read back
// after a restart holds the same wallet and possessions.
#include "engine/core/Random.h"
#include "hub/shop/VantarsGrenadeItem.h"
#include "hub/shop/VantarsSkinItem.h"
#include "hub/shop/VantarsUpgradeItem.h"
#include "hub/shop/VantarsWeaponItem.h"
#include "level/common/Table.h"
#include "level/progress/CharInfo.h"
#include "level/progress/UpgradeInfo.h"
#include "level/progress/WeaponInfo.h"
#include "level/runtime/TeamLoader.h"
#include "level/runtime/WeaponLoader.h"
#include "tests/hub/ShelterFixture.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace eng;
using namespace game;

namespace {

constexpr int kCharacters = TeamLoader::kCharacterCount;
constexpr int kGunBanks = 3;  // knife, sidearm and the gun list that two slots share
constexpr int kGrenadeBank = 4;
constexpr int kSteps = 2000;
constexpr const char* kUpgrades[] = {"TeamHealth", "TeamAmmo", "TeamRevive"};

std::vector<std::vector<std::string>> Fields(const std::string& path, char separator, int firstLine) {
    std::vector<std::vector<std::string>> rows;
    auto text = table::Load(path);
    if (!text) return rows;
    auto lines = table::Lines(*text);
    for (size_t i = firstLine; i < lines.size(); ++i) rows.push_back(table::Cells(lines[i], separator));
    return rows;
}
int Whole(const std::vector<std::string>& row, int index) { return table::ToWhole(table::CellAt(row, index), "test"); }

/// Everything the shop can grant, with its price, read from the tables
/// independently of the shop's own code.
struct PriceList {
    // (character, bank, weapon id) -> regular price, for weapons that cost something
    std::map<std::tuple<int, int, int>, int> weapons;
    // (bank, blueprint id) -> premium price
    std::map<std::pair<int, int>, int> blueprints;
    // (character, skin id) -> (price, premium?)
    std::map<std::pair<int, int>, std::pair<int, bool>> skins;
    std::vector<int> grenadePrice;                         // by type
    std::map<std::string, std::vector<int>> upgradePrice;  // by level

    void Read() {
        for (int c = 0; c < kCharacters; ++c)
            for (int bank = 0; bank < kGunBanks; ++bank) {
                auto rows = Fields(WeaponLoader::ListPath(bank, c), ':', 0);
                for (int id = 0; id < static_cast<int>(rows.size()); ++id) {
                    if (int price = Whole(rows[id], 5)) weapons[{c, bank, id}] = price;
                    if (int bp = Whole(rows[id], 7)) blueprints[{bank, Whole(rows[id], 4)}] = bp;
                }
            }
        auto grenades = Fields("Settings/Weapons/Grenades", ':', 0);
        grenadePrice.assign(grenades.size(), 0);
        for (size_t type = 1; type < grenades.size(); ++type) {
            grenadePrice[type] = Whole(grenades[type], 3);
            if (int bp = Whole(grenades[type], 5)) blueprints[{kGrenadeBank, Whole(grenades[type], 4)}] = bp;
        }
        auto skinRows = Fields("Settings/Skins", '\t', 1);
        for (int s = 0; s < static_cast<int>(skinRows.size()); ++s)
            for (int c = 0; c < kCharacters; ++c) {
                auto cell = table::Cells(table::CellAt(skinRows[s], c + 1), '*');
                if (cell.size() >= 5) skins[{c, s}] = {Whole(cell, 3), Whole(cell, 4) == 1};
            }
        for (auto& row : Fields(UpgradeInfo::kTable, '\t', 0)) {
            auto& prices = upgradePrice[table::CellAt(row, 0)];
            prices.assign(1, 0);  // level 0 is never bought
            for (size_t level = 1; level < row.size(); ++level)
                prices.push_back(table::ToWhole(row[level].substr(row[level].find('v') + 1), "test"));
        }
    }
};

/// The wallet and everything owned, as the save holds them.
struct Possessions {
    Vec3 wallet{0};
    std::set<std::tuple<int, int, int>> weapons;
    std::set<std::pair<int, int>> blueprints;
    std::set<std::pair<int, int>> skins;
    std::vector<int> grenadeType, grenadeCount, chosenSkin, loadout;
    std::map<std::string, int> upgrades;

    static Possessions Read(const PriceList& prices) {
        Possessions p;
        p.wallet = Vec3(std::stoi(Cell(0)), std::stoi(Cell(1)), std::stoi(Cell(2)));
        for (auto& [key, price] : prices.weapons)
            if (CharInfo::WeaponIsUnlocked(std::get<2>(key), std::get<1>(key), std::get<0>(key))) p.weapons.insert(key);
        for (auto& [key, price] : prices.blueprints)
            if (WeaponInfo::CheckBlueprint(key.second, key.first)) p.blueprints.insert(key);
        for (auto& [key, price] : prices.skins)
            if (CharInfo::CheckSkinById(key.second, key.first)) p.skins.insert(key);
        for (int c = 0; c < kCharacters; ++c) {
            p.grenadeType.push_back(CharInfo::GetGrenadesType(c));
            p.grenadeCount.push_back(CharInfo::GetGrenadesAmount(c));
            p.chosenSkin.push_back(CharInfo::GetSkinId(c));
            for (int cell :
                 {CharInfo::kKnifeCell, CharInfo::kDefaultWeaponCell, CharInfo::kPrimaryCell, CharInfo::kSecondaryCell})
                p.loadout.push_back(CharInfo::GetIntById(cell, c));
        }
        for (const char* upgrade : kUpgrades) p.upgrades[upgrade] = UpgradeInfo::GetUpgradeLevel(upgrade);
        return p;
    }
    static std::string Cell(int i) { return table::CellAt(table::Cells(Settings::GetString(Purchase::kKey), ':'), i); }
    bool operator==(const Possessions&) const = default;
};

/// What became owned between two looks, priced per currency.
Vec3 GrantedValue(const Possessions& before, const Possessions& after, const PriceList& prices) {
    Vec3 value(0);
    for (auto& key : after.weapons)
        if (!before.weapons.count(key)) value.x += prices.weapons.at(key);
    for (auto& key : after.blueprints)
        if (!before.blueprints.count(key)) value.y += prices.blueprints.at(key);
    for (auto& key : after.skins)
        if (!before.skins.count(key)) {
            auto [price, premium] = prices.skins.at(key);
            (premium ? value.y : value.x) += price;
        }
    for (int c = 0; c < kCharacters; ++c) {
        int bought = after.grenadeCount[c] - before.grenadeCount[c];
        if (bought > 0) value.x += bought * prices.grenadePrice.at(after.grenadeType[c]);
    }
    for (auto& [upgrade, level] : after.upgrades)
        for (int l = before.upgrades.at(upgrade) + 1; l <= level; ++l) value.z += prices.upgradePrice.at(upgrade)[l];
    return value;
}

class RandomPurchaseTest : public shelter_test::ShelterTest {
protected:
    void TapAny(const std::string& list) {
        Object* parent = world().Find(list);
        if (!parent || parent->childCount() == 0) return;
        Object* entry = parent->GetChild(Random::Range(0, parent->childCount()));
        entry->GetComponent<Button>()->onClick.Invoke();
    }
    void RandomWallet() { SetWallet(Random::Range(0, 6000), Random::Range(0, 200), Random::Range(0, 3000)); }
};

TEST_F(RandomPurchaseTest, SpendsMatchGrantsAndTheSaveReadsBackTheSame) {
    Random::Seed(20261229);
    for (int c = 1; c < kCharacters; ++c) CharInfo::OpenCharacter(c);
    RandomWallet();
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    menu->OpenShelterMenu();
    PriceList prices;
    prices.Read();
    ASSERT_FALSE(prices.weapons.empty());
    const std::string canvas = kCanvas;
    int spends = 0;
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Set-up moves that are no purchase: a new wallet, level or character.
        switch (Random::Range(0, 8)) {
            case 0:
                // Now and then a fresh save, so that there is always something left to buy.
                if (Random::Range(0, 40) == 0) {
                    Settings::DeleteAll();
                    Settings::SetString("Language", "English");
                    for (int c = 1; c < kCharacters; ++c) CharInfo::OpenCharacter(c);
                }
                RandomWallet();
                break;
            case 1: CharInfo::SetGlobalLevel(Random::Range(0, 7), VantarsShelterMenu::currentCharater.get()); break;
            case 2: menu->SelectCharacter(Random::Range(0, kCharacters)); break;
            default: break;
        }
        const Possessions before = Possessions::Read(prices);
        switch (Random::Range(0, 5)) {
            case 0:  // a weapon slot, an entry, the buy button
                menu->ShowPanelById(3);
                menu->LoadWeapon();
                menu->SelectWeaponSlot(Random::Range(0, 4));
                TapAny(canvas + "/Weapons/List");
                Press(canvas + "/Weapons/Buy");
                break;
            case 1:  // a grenade
                menu->ShowPanelById(3);
                menu->SelectGrenadeSlot();
                TapAny(canvas + "/Weapons/List");
                Press(canvas + "/Weapons/Buy");
                break;
            case 2:  // an outfit
                menu->ShowPanelById(4);
                menu->LoadSkinScreen();
                TapAny(canvas + "/Skins/List");
                Press(canvas + "/Skins/Buy");
                break;
            case 3:  // an upgrade
                menu->ShowPanelById(5);
                Press(canvas + "/Upgrades/List/" + kUpgrades[Random::Range(0, 3)]);
                break;
            default:  // the buy button pressed twice
                Press(canvas + "/Weapons/Buy");
                Press(canvas + "/Weapons/Buy");
                break;
        }
        const Possessions after = Possessions::Read(prices);
        const Vec3 paid = before.wallet - after.wallet;
        ASSERT_GE(after.wallet.x, 0);
        ASSERT_GE(after.wallet.y, 0);
        ASSERT_GE(after.wallet.z, 0);
        ASSERT_EQ(paid, GrantedValue(before, after, prices)) << "spent and granted differ";
        // The wallet in memory is the stored one.
        ASSERT_EQ(Purchase::GetPurData(), after.wallet);
        spends += paid != Vec3(0);
    }
    // The run bought plenty, or it would prove little.
    EXPECT_GT(spends, kSteps / 20);

    const Possessions last = Possessions::Read(prices);
    Restart();
    EXPECT_TRUE(Possessions::Read(prices) == last);
    EXPECT_EQ(Purchase::GetPurData(), last.wallet);
}

}  // namespace
