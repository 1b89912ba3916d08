/*
 * Describes the clip records to the reflection system, so that components holding them, such as
 * UbotAnimation, can list them as fields.
 */
#include "enemies/gunmen/UbotClips.h"

#include "engine/scene/Reflection.h"

namespace game {

RECORD(StandartUbotAnimations) {
    FIELD(stay);
    FIELD(walk);
    FIELD(run);
    FIELD(aim);
    FIELD(shoot);
    FIELD(reload);
    FIELD(getHit01);
    FIELD(getHit02);
    FIELD(getCriticalHit);
    FIELD(turn);
    FIELD(tiltLeft);
    FIELD(tiltRight);
    FIELD(hearSound);
    FIELD(turnAroundRight);
    FIELD(turnAroundLeft);
    FIELD(runToStop);
    FIELD(strafe);
    FIELD(closeHit);
}

RECORD(StabAnimation) {
    FIELD(frontPlayerAni);
    FIELD(frontEnemyAni);
    FIELD(backPlayerAni);
    FIELD(backEnemyAni);
    FIELD(failPlayerAni);
    FIELD(failEnemyAni);
}

// knifeId is the search key of UbotAnimation::OverrideFor; with duplicates, the earlier entry is
// used.
RECORD(StabOverride) {
    FIELD(knifeId);
    FIELD(stabAnimations);
}

}  // namespace game
