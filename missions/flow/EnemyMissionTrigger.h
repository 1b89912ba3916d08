#pragma once
#include "engine/scene/Ref.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace game {

/// Reacts to a live enemy that reaches its volume: passes the chain on and may
/// remove the enemy. Whatever enters, the trigger is spent.
class EnemyMissionTrigger : public ProtoMissionTrigger {
public:
    bool destroyEnemy = false;
    float destroyTime = 1;  // seconds
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnTriggerEnter(Collider* other) override;
};

}  // namespace game
