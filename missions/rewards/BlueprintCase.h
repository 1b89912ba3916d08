#pragma once
#include "engine/graphics/Texture.h"
#include "engine/scene/Enum.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <memory>

namespace eng {
class Animation;
}

namespace game {

class InGameGUI;

KV_ENUM(weaponBank, knife, primary, secondary, medpack, grenade);
KV_ENUM(openBehaviour, openAndSave, justOpen, justSave);

/// A case that holds a weapon blueprint: opening it unlocks the blueprint
/// for good, or pays a compensation when the blueprint is already owned.
class BlueprintCase : public ProtoMissionTrigger {
public:
    static constexpr int kDuplicateRegular = 100;  // regular currency for an owned blueprint

    int bpId = 0;
    weaponBank weaponType = weaponBank::secondary;
    openBehaviour behaviour = openBehaviour::openAndSave;
    /// Premium currency paid for a blueprint already owned.
    int duplicateCompensation = 10;
    std::shared_ptr<Sprite> weaponPic;
    bool hideIfOpened = true;
    bool workOnlyInFreeMode = false;
    Ref<Animation> thisAni;
    Ref<InGameGUI> gameGui;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnStart() override;
    void MakeAction() override;

private:
    /// A chain may open the case before its start step.
    void Prepare();
    /// Stores the blueprint, or pays for a duplicate; false when it was new.
    bool Save();
    int Bank() const { return static_cast<int>(weaponType); }
    bool prepared_ = false;
};

}  // namespace game
