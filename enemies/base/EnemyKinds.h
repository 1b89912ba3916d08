#pragma once
#include "engine/scene/Enum.h"
#include "level/common/Game.h"

namespace game {

/// The tier of an enemy: the folder of its template under "Prefabs/Enemies/".
KV_ENUM(gType, Level0, Level1, Level2, Level3);

/// The kind of an enemy: the name of its template in its tier's folder.
KV_ENUM(firstGen, BeatGuy, CrushGuy, RifleGuy, Bulldozer, ShieldMan, MachinegunMan, TrapGiant, NailMan, BigBossMasked,
        BigBossUnmasked01, BigBossUnmasked02, BigBossUnmasked03);

/// Which stab directions kill a brain.
KV_ENUM(StabReactions, BothSides, FrontOnly, BackOnly, Ignore);

/// How a gunman takes a hit: Badass carries on (at most turning to the
/// shooter), the others stop and play a hit reaction.
KV_ENUM(Reactions, Normal, Fearless, Badass);

}  // namespace game
