/*
 * Copies the player's balances and the current character's level into texts and a progress bar.
 * LoadStats runs at creation and again on request, and ends with LoadLevelData; nothing here
 * refreshes the figures between calls.
 */
#include "hub/shop/ExpInfoPanel.h"

#include "engine/scene/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"

namespace game {

COMPONENT(ExpInfoPanel, Component) {
    FIELD(cache);
    FIELD(prem);
    FIELD(lvl);
    FIELD(expBar);
    MESSAGE(LoadStats);
}

void ExpInfoPanel::OnCreate() { LoadStats(); }

void ExpInfoPanel::LoadStats() {
    currCache = Purchase::GetCache();
    currPrem = Purchase::GetPrem();
    // Kept in the field but not shown; the bar uses the character's own experience from CharInfo.
    currExp = Purchase::GetExp();
    if (cache) cache->SetText(std::to_string(currCache));
    if (prem) prem->SetText(std::to_string(currPrem));
    LoadLevelData();
}

void ExpInfoPanel::LoadLevelData() {
    const int charId = VantarsShelterMenu::currentCharater.get();
    const int goal = CharInfo::GetGlobalXpGoal(charId);
    // A goal of 0 or less gives an empty bar instead of a division by zero. The cast comes before
    // the division, so 250 of 1000 fills 0.25 and not 0.
    if (expBar) expBar->fillAmount = goal > 0 ? static_cast<float>(CharInfo::GetGlobalExp(charId)) / goal : 0.f;
    if (lvl) lvl->SetText(std::to_string(CharInfo::GetGlobalLevel(charId)));
}

}  // namespace game
