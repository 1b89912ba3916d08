/*
 * Tests what enters its volume by the layer of its root object, calls the chain for an enemy, then
 * switches itself off.
 */
#include "missions/flow/EnemyMissionTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(EnemyMissionTrigger, ProtoMissionTrigger) {
    FIELD(destroyEnemy);
    FIELD(destroyTime);
    FIELD(activateMissionTrigger);
}

void EnemyMissionTrigger::OnTriggerEnter(Collider* other) {
    Object* root = other ? other->object().root() : nullptr;
    // The root's layer counts, not the collider's, so a collider on a child object of the enemy is
    // enough.
    if (root && root->layer == Layers::kEnemyRoot) {
        // The chain runs before the enemy's removal is requested, and that removal waits
        // destroyTime seconds.
        if (activateMissionTrigger) activateMissionTrigger->MakeAction();
        if (destroyEnemy) World::Get().Destroy(root, destroyTime);
    }
    object().SetActive(false);
}

}  // namespace game
