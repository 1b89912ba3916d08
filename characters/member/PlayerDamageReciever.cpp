#include "characters/member/PlayerDamageReciever.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(PlayerDamageReciever, Component) {
    FIELD(health);
    FIELD(showBlood);
    FIELD(healthRestoreSpeed);
    FIELD(restoreHealthAfter);
    FIELD(healSound);
    FIELD(restoreHealthUpon);
    FIELD(critHealth);
    FIELD(critModeUpon);
    FIELD(healAction);
    FIELD(fallRotationTime);
    MESSAGE(GetDamage);
    MESSAGE(AnimationHurt);
    MESSAGE(KillOld);
    MESSAGE(Revive);
    MESSAGE(InjectHealthPack);
    MESSAGE(InvSet);
}

}  // namespace game
