#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace eng {
class AudioSource;
}

namespace game {

/// A chain link that plays a one-off effect where it stands: a particle
/// burst that is cleared away after a while, and a sound.
class EffectBox : public ProtoMissionTrigger {
public:
    Prefab particles;
    float destroyTime = 1;  // seconds the burst stays
    AudioClipPtr audioToPlay;
    float volume = 1;
    Ref<AudioSource> audioSrc;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnCreate() override;
    void MakeAction() override;
};

}  // namespace game
