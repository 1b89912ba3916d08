#pragma once
#include "engine/graphics/Texture.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <memory>
#include <string>

namespace game {

class InGameGUI;
class MissionControl;

/// A chain link that opens a character for the team, shows who joined and
/// can record the mission as completed at once.
class UnlockCharAction : public ProtoMissionTrigger {
public:
    int charId = 0;
    std::string charNameCode;
    std::shared_ptr<Sprite> charPic;
    bool saveMissionEnd = false;
    Ref<InGameGUI> gameGui;
    Ref<MissionControl> missionControl;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void MakeAction() override;
};

}  // namespace game
