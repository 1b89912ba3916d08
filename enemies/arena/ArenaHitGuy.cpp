#include "enemies/arena/ArenaHitGuy.h"

#include "enemies/damage/MainDamageReciever.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(ArenaHitGuy, ArenaBot) {
    FIELD(frontAni);
    FIELD(backAni);
}

ClipPtr ArenaHitGuy::ReturnBackstabAnimation(int) { return backAni; }

ClipPtr ArenaHitGuy::ReturnFrontstabAnimation(int) { return frontAni; }

Routine ArenaHitGuy::FrontStab(Ref<Object> shooter) {
    if (Dead()) co_return;
    // Unlike the plain bot, the root collider stays on through the stab.
    currentAction = ACTION(Wait);
    StopAgent();
    EnableAgent(false);
    StopAllAnimation();
    CrossFadeTo(frontStabAnimation, kStabFade);
    LerpPosRotInv(shooter);
    co_await Seconds(kFrontStabEnd * ClipLength(frontStabAnimation));
    if (StabKills(false)) {
        StopAllAnimation();
        mainDamageRec->Kill();
        mainDamageRec->GenerateBlood();
    } else if (!Dead()) {
        // It gets its agent back but stands in Wait until a hit or the pool wakes it.
        EnableAgent(true);
        ResumeAgent();
    }
    ReviveAnimations();
}

}  // namespace game
