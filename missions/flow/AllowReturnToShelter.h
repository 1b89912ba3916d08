#pragma once
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace game {

/// Shows or hides the return-to-hub buttons of the pause menu and the death
/// screen, as the scene starts and on every call.
class AllowReturnToShelter : public ProtoMissionTrigger {
public:
    bool allowReturnToShelter = true;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnStart() override;
    void MakeAction() override;

private:
    void Apply();
};

}  // namespace game
