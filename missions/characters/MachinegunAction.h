#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Ref.h"
#include "level/common/Timer.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace eng {
class Animation;
}

namespace game {

/// A machine gunner who watches the player until called, then takes up his
/// gun and holds it.
class MachinegunAction : public ProtoMissionTrigger {
public:
    static constexpr const char* kTakeClip = "MachinegunmanTook";
    static constexpr const char* kHoldClip = "MachinegunmanLoop";

    Ref<eng::Animation> thisAni;
    bool checkHoldTime = false;
    Timer holdTimer;
    Ref<ProtoMissionTrigger> activateMissionTrigger;
    Ref<Object> head;
    Ref<Object> headTarget;
    Quat lastHeadRotation{1, 0, 0, 0};
    float headAngle = 0;  // degrees

    void OnCreate() override;
    void MakeAction() override;
    virtual void StartHold();
    virtual void CheckHold();
    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace game
