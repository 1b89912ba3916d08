#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace eng {
class Animation;
}

namespace game {

/// A character who walks in on his clip when called and then stands.
class MattAction : public ProtoMissionTrigger {
public:
    static constexpr float kStayFade = 0.3f;  // seconds

    ClipPtr walkAnimation;
    ClipPtr stayAnimation;
    Ref<eng::Animation> thisAni;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnCreate() override;
    void MakeAction() override;
    virtual void Stay();
};

}  // namespace game
