#pragma once
#include "engine/scene/ClassWide.h"
#include "level/common/Game.h"
#include "level/progress/MemberExp.h"
#include "level/progress/TeamMember.h"

#include <optional>
#include <vector>

namespace game {

/// The team that a level or hub scene spawns, kept for the whole run: built
/// from "TeamData" and the character records unless the hub handed a mission
/// team over, and replaced by the default hub team in every hub scene.
class TeamLoader {
public:
    TeamLoader() = delete;

    static constexpr const char* kTeamKey = "TeamData";
    static constexpr const char* kSkinTable = "Settings/Skins";
    static constexpr const char* kBotPrefab = "Prefabs/Characters/BotPrefab";
    static constexpr int kCharacterCount = 5;

    /// The team, built by CompileTeam when nothing has built one yet.
    static std::vector<TeamMember>& GetTeam();
    static void CompileTeam();
    /// Character 0 alone with knife 0, default weapon 0, no guns and its skin.
    static std::vector<TeamMember>& SetUpDefaultTeam();
    /// Per member, the level, experience and goal of the character that the
    /// spawned member in the same slot plays.
    static std::vector<MemberExp> LoadTeamExp();

    static inline ClassWide<std::optional<std::vector<TeamMember>>> team{};

private:
    static void ApplySkin(TeamMember& member, int skinId);
};

}  // namespace game
