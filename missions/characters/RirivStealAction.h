#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/core/Maths.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace eng {
class Animation;
class NavMeshAgent;
}  // namespace eng

namespace game {

/// A character who grabs something and makes off: plays his steal clip, then
/// runs to a place, his walk and run clips following his speed.
class RirivStealAction : public ProtoMissionTrigger {
public:
    static constexpr float kBlendSeconds = 0.2f;
    /// Speeds this close to the walk speed still walk; at or below it, stand.
    static constexpr float kSpeedSlack = 0.1f;  // m/s

    Ref<eng::NavMeshAgent> navAgent;
    Ref<Object> dest;
    ClipPtr stealAnimation;
    ClipPtr runAnimation;
    ClipPtr walkAnimation;
    Ref<eng::Animation> thisAni;
    float runSpeed = 4;   // m/s at which the run clip plays at its own pace
    float walkSpeed = 1;  // m/s, the same for the walk clip
    bool run = false;
    /// The agent's velocity of the last frame (all three axes).
    Vec3 horizontalVelocity{0};
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnCreate() override;
    void OnStart() override;
    void MakeAction() override;
    virtual void Run();
    void OnFrame() override;
    virtual void RunAnimation();
};

}  // namespace game
