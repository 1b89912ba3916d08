/*
 * Builds the shared team list from saved ids and per-character records, and reads experience
 * records for it. CompileTeam turns the stored ids into members and gives each a skin from the
 * skin table; SetUpDefaultTeam stores a team of character 0 alone instead. GetTeam compiles only
 * while no team is stored, so whichever of the two ran last decides what later callers see.
 * LoadTeamExp pairs that list by slot with the members LevelControl has spawned.
 */
#include "level/runtime/TeamLoader.h"

#include "characters/ai/CharacterAI.h"
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "level/common/Table.h"
#include "level/progress/CharInfo.h"
#include "level/progress/StoredList.h"
#include "level/runtime/LevelControl.h"

#include <cstdint>

namespace game {

namespace {

constexpr const char* kHeroTeam = "0";
constexpr char kSkinCellSeparator = '\t';
constexpr char kSkinFieldSeparator = '*';
// An offered cell holds five fields; "X" or anything this short offers nothing.
constexpr size_t kNotOffered = 5;
constexpr int kTemplateField = 0, kMaterialField = 1;

bool IsCharacter(int charId) { return charId >= 0 && charId < TeamLoader::kCharacterCount; }

// The character ids of "TeamData". An id that names no character can only come
// from a damaged save and is left out, so the team is never empty.
std::vector<int> StoredTeamIds() {
    stored::EnsureText(TeamLoader::kTeamKey, kHeroTeam);
    std::vector<int> ids;
    // With ids separated by colons, "0:3:7" yields 0 and 3; 7 lies outside 0 to 4 and is logged.
    // Order and duplicates are kept.
    for (auto& cell : table::Cells(Settings::GetString(TeamLoader::kTeamKey), ':')) {
        int id = table::ToWhole(cell, TeamLoader::kTeamKey);
        if (IsCharacter(id)) {
            ids.push_back(id);
        } else {
            Log::Warning("{}: \"{}\" is no character; left out of the team", TeamLoader::kTeamKey, cell);
        }
    }
    if (ids.empty()) ids.push_back(0);
    return ids;
}

// The skin cell of a character, or "" when the skin line offers it nothing.
std::string SkinCell(const std::vector<std::string>& lines, int skinId, int charId) {
    // Row 0 and column 0 are skipped: skin 2 of character 1 is lines[3], cell 2. The sum is 64-bit
    // so the largest int id cannot overflow before the range check.
    std::int64_t line = static_cast<std::int64_t>(skinId) + 1;
    if (skinId < 0 || line >= static_cast<std::int64_t>(lines.size())) return "";
    std::string cell = table::CellAt(table::Cells(lines[line], kSkinCellSeparator), charId + 1);
    // The length is in characters, separators included, not in fields.
    return cell.size() > kNotOffered ? cell : "";
}

}  // namespace

std::vector<TeamMember>& TeamLoader::GetTeam() {
    if (!team.get()) CompileTeam();
    return *team.get();
}

void TeamLoader::CompileTeam() {
    std::vector<TeamMember> members;
    for (int charId : StoredTeamIds()) {
        TeamMember& member = members.emplace_back();
        // The new member is already counted, so slot 0 gets no prefab here and each later slot
        // gets the bot.
        if (members.size() > 1) member.memberPrefab = Prefab::Load(kBotPrefab);
        member.memberId = charId;
        member.meleeLevel = CharInfo::GetKnifeId(charId);
        member.memberDefaultWeapon = CharInfo::GetDefaultWeaponId(charId);
        member.memberPrimaryWeapon = CharInfo::GetPrimaryId(charId);
        member.memberSecondaryWeapon = CharInfo::GetSecondaryId(charId);
        // Needs memberId set first, since it picks the table column.
        ApplySkin(member, CharInfo::GetSkinId(charId));
    }
    team = std::move(members);
}

std::vector<TeamMember>& TeamLoader::SetUpDefaultTeam() {
    TeamMember hero;
    hero.memberId = 0;
    hero.meleeLevel = 0;
    hero.memberDefaultWeapon = 0;
    hero.memberPrimaryWeapon = -1;
    hero.memberSecondaryWeapon = -1;
    ApplySkin(hero, CharInfo::GetSkinId(0));
    team = std::vector<TeamMember>{hero};
    return *team.get();
}

// Tries the requested skin, then skin 0. If the table is missing or neither is offered, the
// member's skin fields stay as they were.
void TeamLoader::ApplySkin(TeamMember& member, int skinId) {
    auto text = table::Load(kSkinTable);
    if (!text) {
        Log::Error("{} is missing", kSkinTable);
        return;
    }
    auto lines = table::Lines(*text);
    std::string cell = SkinCell(lines, skinId, member.memberId);
    if (cell.empty() && skinId != 0) {
        // The shop only selects skins on offer, so this record is damaged.
        Log::Warning("Character {} selects skin {}, which {} does not offer; skin 0 is used", member.memberId, skinId,
                     kSkinTable);
        cell = SkinCell(lines, 0, member.memberId);
    }
    if (cell.empty()) {
        Log::Error("{} offers no skin 0 to character {}", kSkinTable, member.memberId);
        return;
    }
    auto fields = table::Cells(cell, kSkinFieldSeparator);
    std::string templatePath = table::CellAt(fields, kTemplateField);
    // After a failed load the material path is still stored.
    member.skinMesh = Prefab::Load(templatePath);
    if (!member.skinMesh) Log::Error("Skin template {} ({}) can't be loaded", templatePath, kSkinTable);
    member.skinMat = table::CellAt(fields, kMaterialField);
}

std::vector<MemberExp> TeamLoader::LoadTeamExp() {
    std::vector<MemberExp> records;
    auto& members = GetTeam();
    auto& spawned = LevelControl::staticTeam.get();
    for (size_t i = 0; i < members.size(); ++i) {
        int charId = members[i].memberId;
        // Fewer members may be spawned than the team lists; those slots keep the loadout's id, so
        // there is still one record per member.
        Object* member = i < spawned.size() ? spawned[i].Get() : nullptr;
        if (auto* ai = member ? member->GetComponent<CharacterAI>() : nullptr) {
            charId = ai->botId;
        } else {
            Log::Warning("Team slot {} has no spawned member with a team AI; its loadout's character {} is used", i,
                         charId);
        }
        records.emplace_back(CharInfo::GetGlobalExp(charId), CharInfo::GetGlobalLevel(charId),
                             CharInfo::GetGlobalXpGoal(charId));
    }
    return records;
}

}  // namespace game
