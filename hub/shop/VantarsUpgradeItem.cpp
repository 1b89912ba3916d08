/*
 * Shows one upgrade's level and next price, and sells that next level for experience points.
 * LoadSkillLevel joins the upgrade's table row with the character's stored level and decides
 * whether the button can be used. Upgrade relies on the row, level and price left by that load,
 * then asks the whole group of items to load again.
 */
#include "hub/shop/VantarsUpgradeItem.h"

#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/shop/ExpInfoPanel.h"
#include "hub/shop/ShopEntry.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/common/Table.h"
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"
#include "level/progress/UpgradeInfo.h"
#include "level/text/GetTranslate.h"

namespace game {

COMPONENT(VantarsUpgradeItem, Component) {
    FIELD(label);
    FIELD(butt);
    FIELD(price);
    FIELD(upgradeId);
    FIELD(currentLevel);
    FIELD(shelterMenu);
    FIELD(skillData);
    FIELD(levelImage);
    FIELD(priceInt);
    FIELD(skillValue);
    MESSAGE(LoadSkillLevel);
    MESSAGE(Upgrade);
}

namespace {

constexpr char kCellSeparator = '\t';
constexpr char kPriceMark = 'v';
constexpr char kLevelEnd = '*';
constexpr const char* kPointsSuffix = " EXP";
constexpr const char* kMaxLevelCode = "MAXLEVEL";

// The last row that contains the id, as the table's readers find it.
std::vector<std::string> UpgradeRow(const std::string& upgradeId) {
    auto text = table::Load(UpgradeInfo::kTable);
    if (!text) return {};
    auto lines = table::Lines(*text);
    int row = table::LastContaining(lines, upgradeId);
    return row == table::kNone ? std::vector<std::string>{} : table::Cells(lines[row], kCellSeparator);
}

// Counts the filled cells after the id: a row of id, "5v100", "10v250" and an empty cell has 2
// levels. Level n is read from cell n, so the filled cells must follow the id without gaps.
int LevelCount(const std::vector<std::string>& row) {
    int levels = 0;
    for (size_t i = 1; i < row.size(); ++i)
        if (!row[i].empty()) ++levels;
    return levels;
}

void SetUsable(Button* button, bool usable) {
    if (button) button->interactable = usable;
}

}  // namespace

void VantarsUpgradeItem::OnCreate() { shop::BindTap(*this, butt, &VantarsUpgradeItem::Upgrade); }

void VantarsUpgradeItem::OnEnable() { LoadSkillLevel(); }

void VantarsUpgradeItem::LoadSkillLevel() {
    // Usable again first, since an earlier load may have switched the button off and the code
    // below only ever does that.
    SetUsable(butt.Get(), true);
    skillData = UpgradeRow(upgradeId);
    const int levels = LevelCount(skillData);
    const std::string stored = CharInfo::GetSkillData(upgradeId);
    // The level is the text before the first '*', so "2*" gives 2; without a '*' the whole text is
    // read.
    currentLevel = table::ToWhole(stored.substr(0, stored.find(kLevelEnd)), CharInfo::RecordKey(0));
    // An upgrade without a row has 0 levels, and the check avoids dividing by it. Level 1 of 4
    // fills a quarter of the bar.
    if (levelImage) levelImage->fillAmount = levels > 0 ? static_cast<float>(currentLevel) / levels : 0.f;
    if (currentLevel < levels) {
        // Cell 0 is the id, so the next level sits at currentLevel + 1. A cell "10v250" gives the
        // value "10" and the price 250; without the 'v' the whole cell is the value and the price
        // is 0.
        const std::string next = table::CellAt(skillData, currentLevel + 1);
        const size_t mark = next.find(kPriceMark);
        priceInt = mark == std::string::npos ? 0 : table::ToWhole(next.substr(mark + 1), UpgradeInfo::kTable);
        skillValue = next.substr(0, mark);
        if (price) price->SetText(std::to_string(priceInt) + kPointsSuffix);
        if (!Purchase::CheckExpPrice(priceInt)) SetUsable(butt.Get(), false);
    } else {
        if (price) price->SetText(GetTranslate::ByCode(kMaxLevelCode));
        SetUsable(butt.Get(), false);
    }
}

// Past the last level there is nothing to sell: the price held then is the
// last level's, and paying it would buy a level the table does not have.
void VantarsUpgradeItem::Upgrade() {
    if (currentLevel >= LevelCount(skillData)) return;
    PurchaseToken token;
    // A refused payment returns here, so no level is stored without one.
    if (!Purchase::ExpOperation(priceInt, token)) return;
    CharInfo::SetSkill(currentLevel + 1, upgradeId);
    if (VantarsShelterMenu* menu = shelterMenu.Get())
        if (ExpInfoPanel* panel = menu->expPanel.Get()) panel->LoadStats();
    // The points spent may put the other upgrades out of reach, so their buttons need a new check.
    // This item is among its parent's children too, which is how its own level, bar and price get
    // renewed.
    if (Object* parent = object().parent())
        for (const auto& sibling : parent->children()) sibling->SendMessage("LoadSkillLevel", {}, true);
}

}  // namespace game
