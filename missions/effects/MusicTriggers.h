#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace eng {
class Collider;
}

namespace game {

/// A volume that switches to the action music (or back to the level music)
/// when a team member walks in, then goes away.
class MusicTrigger : public Component {
public:
    bool startAction = true;

    void OnTriggerEnter(Collider* other) override;
};

KV_ENUM(musT, levelMusic, actionMusic);

/// A chain link that installs a new level or action music, and can switch
/// to it at once.
class MusicBox : public ProtoMissionTrigger {
public:
    AudioClipPtr music;
    musT musicType = musT::levelMusic;
    bool startToPlay = false;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void MakeAction() override;
};

}  // namespace game
