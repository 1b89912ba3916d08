#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace eng {
class Animation;
}

namespace game {

/// A friendly character who, once called, turns his head slowly towards the
/// player; before that his head keeps its animated pose.
class VantarCharAction : public ProtoMissionTrigger {
public:
    Ref<eng::Animation> thisAni;
    bool trackHead = false;
    Ref<ProtoMissionTrigger> activateMissionTrigger;
    Ref<Object> head;
    Ref<Object> headTarget;
    Quat lastHeadRotation{1, 0, 0, 0};
    float headAngle = 0;  // degrees

    void OnCreate() override;
    void MakeAction() override;
    void OnLateFrame() override;
};

}  // namespace game
