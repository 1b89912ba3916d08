#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace eng {
class Animation;
}

namespace game {

/// The action object of a lever or switch point: swings with the member's
/// action, snaps back when the action is cancelled and fires its chain once.
class LeverAction : public Component {
public:
    Ref<Animation> ani;
    Ref<ProtoMissionTrigger> activateMissionTrigger;
    bool actionIsDone = false;

    void OnCreate() override;
    virtual void StartAni();
    virtual void MakeAction();
    virtual void CancelAction();
};

}  // namespace game
