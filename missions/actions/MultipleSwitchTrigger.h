#pragma once
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <vector>

namespace game {

class UniversalActionTrigger;

/// The shared action object of several held switches: once enough of them
/// are held at the same time it fires its chain; with canRevertAction, letting
/// go of one takes the chain back through RevertAction.
class MultipleSwitchTrigger : public ProtoMissionTrigger {
public:
    int switchNeeded = 2;
    /// When done, the switches vanish and their members are let go.
    bool holdSimultaniously = true;
    bool canRevertAction = false;
    /// Switches counted as held: from the start of their action until cancelled.
    int switchActivated = 0;
    /// switchNeeded slots, empty at creation.
    std::vector<Ref<UniversalActionTrigger>> switchArray;
    bool actionDone = false;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnCreate() override;
    void OnFrame() override;
    virtual void AddSwitch(Component* point);
    virtual void CancelAction(Component* point);
    virtual void ActivateMT();
    virtual void RevertMT();
};

}  // namespace game
