#pragma once
#include "engine/graphics/Texture.h"
#include "engine/scene/Enum.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"
#include "missions/rewards/UseRecord.h"

#include <memory>
#include <string>

namespace game {

class InGameGUI;

/// Any object that shows until it has been used once in the game (or, with
/// invertAction, only afterwards). The use is kept in a record of use, so
/// it survives scenes and restarts.
class ObjectIdChecker : public ProtoMissionTrigger {
public:
    /// Unique per fakeCharId across the game.
    int objId = 0;
    int fakeCharId = use_record::kDefaultRecord;
    bool invertAction = false;
    /// The change shows at once, not at the next scene start.
    bool hideOrRevealInstantly = false;
    /// While unused, shows in free play only.
    bool workOnlyInFreeMode = false;

    void OnStart() override;
    void MakeAction() override;
    virtual void CheckStatus();
    virtual bool AlreadyOpened();
};

KV_ENUM(upgradeNm, TeamHealth, TeamAmmo, TeamRevive);

/// A case that raises one team upgrade by a level the first time it is
/// opened, and is gone from then on.
class UpgradeCase : public ProtoMissionTrigger {
public:
    static constexpr const char* kPictureFolder = "Textures/Gui/Upgrades/";

    int objId = 0;
    int fakeCharId = use_record::kDefaultRecord;
    bool invertAction = false;
    bool hideOrRevealInstantly = false;
    upgradeNm upgrade = upgradeNm::TeamHealth;
    std::shared_ptr<Sprite> upgradePic;
    /// The upgrade's name in capitals: its translation code.
    std::string upgradeText;
    Ref<InGameGUI> gameGui;

    void OnStart() override;
    void MakeAction() override;
    virtual void CheckStatus();
    virtual bool AlreadyOpened();

private:
    /// A chain may open the case before its start step.
    void Prepare();
    bool prepared_ = false;
};

}  // namespace game
