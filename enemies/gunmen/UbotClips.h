#pragma once
#include "engine/animation/AnimationClip.h"
#include "level/common/Game.h"

namespace game {

/// The standard clips of one gunman. aim, shoot, reload, turn, strafe and
/// closeHit may be left out; an enemy that never aims needs none of the first three.
struct StandartUbotAnimations {
    ClipPtr stay, walk, run, aim, shoot, reload, getHit01, getHit02, getCriticalHit, turn, tiltLeft, tiltRight,
        hearSound, turnAroundRight, turnAroundLeft, runToStop, strafe, closeHit;
};

/// The clips of one stab: "player" ones for the member who stabs, "enemy"
/// ones for the enemy; "fail" is a front stab the enemy resists.
struct StabAnimation {
    ClipPtr frontPlayerAni, frontEnemyAni, backPlayerAni, backEnemyAni, failPlayerAni, failEnemyAni;
};

/// The stab clips to use for one knife.
struct StabOverride {
    int knifeId = 0;
    StabAnimation stabAnimations;
};

}  // namespace game
