#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "level/common/DamageParams.h"
#include "level/common/Timer.h"

#include <vector>

namespace eng {
class AudioSource;
}

namespace game {

class NailMan;

/// One of the two gas bottles on the nail gunner's back: it takes its own
/// hits (a body part relays them), clanks at most once a second, and bursts
/// when its health falls below 0, which tells the gunner.
class NailManLoad : public Component {
public:
    static constexpr float kEffectLifetime = 3;  // seconds
    static constexpr float kClankInterval = 1;   // seconds between two clanks at least

    Ref<NailMan> nailMan;
    float loadHealth = 600;
    float totalHealth = 600;
    std::vector<AudioClipPtr> hitSounds;
    /// Kept for content; the blast's sound rides on its effect.
    AudioClipPtr explosionSound;
    Timer lastHitSound;
    Ref<AudioSource> audioSrc;
    Prefab particleGO;
    Prefab explosionGO;

    void OnStart() override;
    virtual void GetDamage(DamageParams damage);
    virtual void Reset();
    virtual void HitSound();

private:
    void Spawn(const Prefab& effect, Vec3 at);
};

}  // namespace game
