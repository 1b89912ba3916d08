/*
 * Treats both stabs alike: either lookup returns pAni whatever the knife id, and either message
 * ends in BackStab, which schedules OpenDoors after the clip's length, or after 0 seconds when no
 * clip is set.
 */
#include "enemies/lock/CellDoorsKnife.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace game {

COMPONENT(CellDoorsKnife, ProtoEnemy) {
    FIELD(pAni);
    FIELD(activateMissionTrigger);
    MESSAGE(FrontStab);
    MESSAGE(BackStab);
}

ClipPtr CellDoorsKnife::ReturnBackstabAnimation(int) { return pAni; }

ClipPtr CellDoorsKnife::ReturnFrontstabAnimation(int) { return pAni; }

void CellDoorsKnife::BackStab(Ref<Object>) { CallAfter(pAni ? pAni->length : 0, ACTION(OpenDoors)); }

void CellDoorsKnife::FrontStab(Ref<Object> shooter) { BackStab(shooter); }

void CellDoorsKnife::OpenDoors() {
    object().SetActive(false);
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
