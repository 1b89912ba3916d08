#pragma once
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace eng {
class Animation;
class AudioSource;
}  // namespace eng

namespace game {

/// A character carrying a box that an action point makes him drop: the box
/// falls with a sound, pills and blood spill, and the chain goes on.
class RirivBoxAction : public ProtoMissionTrigger {
public:
    static constexpr const char* kDropClip = "RirivBoxActionDup";
    static constexpr const char* kCarryClip = "RirivBoxLoop";
    static constexpr float kDropFade = 0.1f;   // seconds
    static constexpr float kPillsSeconds = 3;  // the spill stays this long
    static constexpr float kBloodSeconds = 2;

    Ref<Object> box;
    eng::Prefab pills;
    eng::Prefab blood;
    Ref<eng::Animation> thisAni;
    Ref<eng::AudioSource> audSrc;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnCreate() override;
    /// The action point's start message.
    virtual void StartAni();
    /// The action point's cancel message.
    virtual void CancelAction();
    /// An event of the drop clip: the box hits the floor.
    virtual void Fall();
};

}  // namespace game
