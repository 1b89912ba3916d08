#include "level/runtime/MidSectorPortal.h"

#include "characters/ai/CharacterAI.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/runtime/LevelControl.h"

namespace game {

COMPONENT(MidSectorPortal, Component) { FIELD(nextSector); }

void MidSectorPortal::OnStart() {
    Object* global = Find("_global");
    levelControl = global ? global->GetComponent<LevelControl>() : nullptr;
}

void MidSectorPortal::OnTriggerEnter(Collider* other) {
    if (!other || !levelControl) return;
    Object* member = other->object().root();
    if (member->layer != Layers::kMember) return;
    auto* ai = member->GetComponent<CharacterAI>();
    if (!ai) return;
    LevelControl& level = *levelControl;
    const auto& team = level.characterTeam;
    int slot = level.currentCharacterId;
    bool controlled = slot >= 0 && slot < int(team.size()) && team[slot].Get() == member;
    if (!controlled) {
        ai->characterInSector = nextSector;
        return;
    }
    // After a control switch the member may stand in a sector other than the
    // current one; a portal into the current sector must still show it.
    if (nextSector == level.currentSector && nextSector == ai->characterInSector) return;
    level.currentSector = nextSector;
    ai->characterInSector = nextSector;
    level.RevealCurrentSector();
}

}  // namespace game
