// Experience and loot of the level: shared out as enemies die, announced on
// screen, written to the records and the wallet when the level is left.
#include "characters/ai/CharacterAI.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"
#include "level/runtime/LevelControl.h"
#include "level/text/GetTranslate.h"

namespace game {

namespace {

constexpr const char* kLevelUpCode = "GOTNEWLEVEL";
constexpr int kLevelUpBanner = 1;  // the wave banner's level-up kind

}  // namespace

void LevelControl::AddGlobalExp(int expData) {
    // Drawn once per call. The amount is not divided among the team: for 100 points and a
    // multiplier of 1 the controlled member gets between 80 and 120, and each other member gets
    // 50.
    float r = Random::Range(kControlledShare, kControlledShareTop);
    InGameGUI* gui = gameGui.get().Get();
    for (size_t i = 0; i < teamExp.size(); ++i) {
        float f = int(i) == currentCharacterId ? r : kFollowerShare;
        int share = math::RoundToInt(float(expData) * (globalExpMult * f));
        MemberExp& member = teamExp[i];
        int gained = member.exp + share;
        // Reaching the goal exactly is not yet a level-up. With 90 of 100, a share of 10 leaves
        // the member at 100 of 100, while a share of 30 gives 120, so one level is gained and 20
        // is kept. A call raises a member by at most one level.
        if (gained <= member.goal) {
            member.exp = gained;
            continue;
        }
        member.exp = gained - member.goal;
        member.lvl += 1;
        auto* ai =
            i < characterTeam.size() && characterTeam[i] ? characterTeam[i]->GetComponent<CharacterAI>() : nullptr;
        member.goal = CharInfo::GetNextGlobalXpGoal(ai ? ai->botId : 0, member.lvl);
        if (gui && i < gui->charNames.size())
            InGameGUI::MakeWaveMessage(
                GetTranslate::ByCode(gui->charNames[i]) + " " + GetTranslate::ByCode(kLevelUpCode), kLevelUpBanner);
    }
    // The experience is already booked here; only the display is skipped when there is no GUI or
    // the controlled slot has no entry.
    if (!gui || currentCharacterId < 0 || currentCharacterId >= int(teamExp.size())) return;
    const MemberExp& controlled = teamExp[currentCharacterId];
    gui->UpdateExpBar(controlled.exp, controlled.goal);
    if (gui->playerExp) gui->playerExp->SetText("LVL: " + std::to_string(controlled.lvl));
}

void LevelControl::AddPurData(Vec3 data) {
    purData += data * globalExpMult;
    // A multiplier of 0 adds no loot, so nothing is announced either.
    if (globalExpMult <= 0) return;
    std::string text = "*" + text::FormatFloat(data.x) + " ";
    if (data.y > 0) text += "+ $" + text::FormatFloat(data.y);
    InGameGUI::ArenaMessage(text);
}

void LevelControl::SaveExpData() {
    // teamExp and characterTeam are paired by slot, while the records are keyed by botId. A slot
    // without a member or a CharacterAI is passed over and its record is not written.
    for (size_t i = 0; i < teamExp.size() && i < characterTeam.size(); ++i) {
        auto* ai = characterTeam[i] ? characterTeam[i]->GetComponent<CharacterAI>() : nullptr;
        if (!ai) continue;
        CharInfo::SetGlobalLevel(teamExp[i].lvl, ai->botId);
        CharInfo::GainGlobalExpWithoutLvlUpdate(teamExp[i].exp, ai->botId);
    }
    Purchase::AddValues(purData);
    // Paid once: a second press of a way-out button before the load pays nothing.
    purData = Vec3(0);
}

}  // namespace game
