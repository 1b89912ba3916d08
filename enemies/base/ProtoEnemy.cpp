/*
 * Supplies the neutral answers of an enemy brain, which kinds override, and the delayed removal of
 * an enemy. KillAndDestroy schedules KND and then the object's destruction.
 */
#include "enemies/base/ProtoEnemy.h"

#include "enemies/damage/MainDamageReciever.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace game {

COMPONENT(ProtoEnemy, Component) {
    FIELD(meleeResistanceLevel);
    FIELD(generationType);
    FIELD(genName);
    FIELD(readyToRespawn);
    FIELD(damageMultiplier);
    FIELD(canBeStabbed);
    FIELD(missionTrigger);
    MESSAGE(KillAndDestroy);
}

std::string ProtoEnemy::TemplateName() const { return EnumName(generationType) + "/" + EnumName(genName); }

ClipPtr ProtoEnemy::ReturnBackstabAnimation(int) { return nullptr; }

ClipPtr ProtoEnemy::ReturnFrontstabAnimation(int) { return nullptr; }

bool ProtoEnemy::CheckForAvailableToRespawn() { return false; }

void ProtoEnemy::KillAndDestroy() {
    // The kill comes at 30 s and the destruction at 33 s, which leaves 3 s for the death to play
    // out.
    CallAfter(kQuietKillDelay, ACTION(KND));
    Destroy(&object(), kDestroyDelay);
}

void ProtoEnemy::KND() {
    if (auto* main = GetComponent<MainDamageReciever>()) {
        // The rewards must be zeroed before Kill is sent, or the death could still pay.
        main->globalExpCost = 0;
        main->purData = Vec3(0);
    }
    SendMessage("Kill", {}, true);
}

void ProtoEnemy::GetHit(Ref<Object>) {}

}  // namespace game
