#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "level/common/DamageParams.h"
#include "level/common/Game.h"

namespace eng {
class Animation;
class AudioSource;
class Collider;
}  // namespace eng

namespace game {

/// Makes a floor trap shootable: any hit on its "DamRec" part springs it
/// harmlessly, and the sprung trap goes 10 s later.
class TrapEnemy : public Component {
public:
    static constexpr float kSparksLifetime = 1;  // seconds
    static constexpr float kWreckLifetime = 10;  // seconds

    Prefab sparks;
    Ref<Animation> trapAnimation;
    Ref<Collider> thisCollider;
    Ref<Collider> triggerCollider;
    Ref<AudioSource> trapAudio;

    virtual void GetDamage(DamageParams damage);
    virtual void KillTrap();
};

}  // namespace game
