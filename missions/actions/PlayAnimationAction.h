#pragma once
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <string>

namespace eng {
class Animation;
}

namespace game {

/// A chain link that plays a clip on the animated object next to it (a gate,
/// a crane) and, on RevertAction, a way back.
class PlayAnimationAction : public ProtoMissionTrigger {
public:
    float searchRadius = 1;  // metres
    /// Empty plays the default clip.
    std::string specificAnimation;
    std::string revertAnimation;
    /// A revert also runs the chain's MakeAction.
    bool makeActionOnRevert = false;
    Ref<ProtoMissionTrigger> activateMissionTrigger;
    Ref<Animation> thisAnimation;

    void OnStart() override;
    void MakeAction() override;
    void RevertAction() override;

private:
    void SearchAnimation();
};

}  // namespace game
