#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "level/common/DamageParams.h"
#include "level/common/Game.h"

namespace game {

class ProtoMissionTrigger;

/// A lock that breaks after a number of hits, whatever their damage, and
/// then calls the next trigger.
class ShootDoor : public Component {
public:
    static constexpr float kSparksSeconds = 1;
    static constexpr float kBreakSeconds = 2;

    /// Hits left; the lock breaks when this falls below 0.
    int health = 10;
    Prefab breakParticles;
    Prefab sparks;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    virtual void GetDamage(DamageParams damage);
    virtual void KillTheLock();

private:
    void Effect(const Prefab& effect, float seconds);
};

}  // namespace game
