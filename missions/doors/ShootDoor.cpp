/*
 * Counts hits on a lock and breaks it when they run out. Each hit throws sparks; the last one also
 * spawns the break effect, switches the object off and calls the next trigger.
 */
#include "missions/doors/ShootDoor.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace game {

COMPONENT(ShootDoor, Component) {
    FIELD(health);
    FIELD(breakParticles);
    FIELD(sparks);
    FIELD(activateMissionTrigger);
    MESSAGE(GetDamage);
    MESSAGE(KillTheLock);
}

void ShootDoor::GetDamage(DamageParams /*damage*/) {
    Effect(sparks, kSparksSeconds);
    // The count is lowered before the test, so health 10 survives ten hits (10 down to 0) and
    // breaks on the eleventh, at -1.
    if (--health < 0) KillTheLock();
}

void ShootDoor::KillTheLock() {
    Effect(breakParticles, kBreakSeconds);
    object().SetActive(false);
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

// The instance gets its delayed destruction as it is made, so nobody has to keep track of it. An
// unset prefab means no effect.
void ShootDoor::Effect(const Prefab& effect, float seconds) {
    if (!effect) return;
    World& world = World::Get();
    world.Destroy(world.Instantiate(*effect, object().position(), Quat(1, 0, 0, 0)), seconds);
}

}  // namespace game
