/*
 * Kills a team member or enemy that touches its volume by way of HazardContact, then spawns a
 * short gore effect where the touched object stands.
 */
#include "missions/hazards/KillingWood.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "missions/hazards/HazardContact.h"

namespace game {

COMPONENT(KillingWood, Component) { FIELD(particles); }

void KillingWood::OnTriggerEnter(Collider* col) {
    if (HazardContact::Kill(col, "KillOld")) GenerateMeat(col);
}

void KillingWood::GenerateMeat(Collider* col) {
    // Without a gore prefab the kill still stands; only the effect is left out.
    if (!particles || !col || !col->GetObject()) return;
    World& world = World::Get();
    world.Destroy(world.Instantiate(*particles, col->GetObject()->position(), Quat(1, 0, 0, 0)), kGoreSeconds);
}

}  // namespace game
