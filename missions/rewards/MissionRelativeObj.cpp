/*
 * Hides its object at scene start while the hub's stored group counter is below
 * lastMissionToUnlock.
 */
#include "missions/rewards/MissionRelativeObj.h"

#include "engine/scene/Reflection.h"
#include "engine/settings/Settings.h"

namespace game {

COMPONENT(MissionRelativeObj, Component) {
    FIELD(lastMissionToUnlock);
    FIELD(currentShelterName);
    FIELD(lastClearedObjGroup);
}

void MissionRelativeObj::OnStart() {
    // The default name gives "ShelterLastClearedGroup"; if that key is absent, the field's own
    // value is compared.
    std::string key = currentShelterName + "LastClearedGroup";
    if (Settings::HasKey(key)) lastClearedObjGroup = Settings::GetInt(key);
    if (lastClearedObjGroup < lastMissionToUnlock) object().SetActive(false);
}

}  // namespace game
