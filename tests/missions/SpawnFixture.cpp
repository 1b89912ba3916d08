#include "tests/missions/SpawnFixture.h"

#include "engine/scene/Reflection.h"

using namespace spawn_test;

COMPONENT(SpawnLevel, game::LevelControl) {}
COMPONENT(SpawnBrain, game::ProtoEnemy) {
    MESSAGE(MainRevive);
    MESSAGE(makeInstantAttack);
}
