#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "level/common/DamageParams.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <vector>

namespace eng {
class AudioSource;
}

namespace game {

/// A carried shield: a shot that strikes it raises sparks where it hit and a
/// clang (at most one a second) and goes no further. The damage is ignored.
class Shield : public Component {
public:
    static constexpr float kClangGap = 1;  // seconds between clangs

    Prefab sparks;
    std::vector<AudioClipPtr> hitSounds;
    Timer lastHitSound;
    Ref<AudioSource> audioSrc;

    void OnStart() override;
    virtual void GetDamage(DamageParams damage);
    virtual void HitSound();
};

}  // namespace game
