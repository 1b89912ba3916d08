#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace eng {
class Animation;
class Collider;
}  // namespace eng

namespace game {

/// A character at a door: the first call opens it, every later one closes
/// it; each calls its own chain. He watches the player meanwhile.
class RirivDoorAction : public ProtoMissionTrigger {
public:
    static constexpr const char* kOpenClip = "RirivOpen";
    static constexpr const char* kCloseClip = "RirivClose";

    Ref<eng::Animation> thisAni;
    Ref<eng::Collider> thisCollider;
    bool doorIsOpened = false;
    Ref<ProtoMissionTrigger> activateMissionTriggerOnOpen;
    Ref<ProtoMissionTrigger> activateMissionTriggerOnClose;
    Ref<Object> head;
    Ref<Object> headTarget;
    Quat lastHeadRotation{1, 0, 0, 0};
    float headAngle = 0;  // degrees

    void OnCreate() override;
    void MakeAction() override;
    void OnLateFrame() override;
};

}  // namespace game
