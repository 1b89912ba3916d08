#pragma once
#include "enemies/base/EnemyKinds.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"

#include <string>

namespace game {

class ProtoMissionTrigger;

/// The base of every enemy brain: what the rest of the game knows of any
/// enemy without knowing its kind (its template, stab and melee settings,
/// the respawn flag) and the entry through which body-part hits reach it.
class ProtoEnemy : public Component {
public:
    /// Seconds after KillAndDestroy at which the enemy is killed without pay,
    /// and at which its object goes.
    static constexpr float kQuietKillDelay = 30;
    static constexpr float kDestroyDelay = 33;

    /// The lowest knife id whose front stab kills this enemy.
    int meleeResistanceLevel = 0;
    gType generationType = gType::Level0;
    firstGen genName = firstGen::BeatGuy;
    /// Set while the dead enemy waits in the respawn pool.
    bool readyToRespawn = false;
    /// Factor on the brain's own melee damage; spawners set their power multiplier.
    float damageMultiplier = 1;
    bool canBeStabbed = true;
    /// Handed over by the spawner that made the enemy.
    Ref<ProtoMissionTrigger> missionTrigger;

    /// "<gType>/<firstGen>": the template path below "Prefabs/Enemies/".
    std::string TemplateName() const;

    void OnCreate() override {}
    /// The clip the stabbing member plays; the base has none.
    virtual ClipPtr ReturnBackstabAnimation(int knifeId);
    virtual ClipPtr ReturnFrontstabAnimation(int knifeId);
    /// May the level take this enemy away now.
    virtual bool CheckForAvailableToRespawn();
    /// Kills the enemy without pay after 30 s and destroys it after 33 s.
    virtual void KillAndDestroy();
    virtual void KND();
    /// A body part forwarded a hit by this shooter, after the damage was applied.
    virtual void GetHit(Ref<Object> shooter);
};

}  // namespace game
