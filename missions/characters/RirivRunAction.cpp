/*
 * On MakeAction the object sends its agent to dest, books its own destruction destroyTime seconds
 * later and hands the call on to the next link straight away.
 */
#include "missions/characters/RirivRunAction.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(RirivRunAction, ProtoMissionTrigger) {
    FIELD(navAgent);
    FIELD(dest);
    FIELD(destroyTime);
    FIELD(activateMissionTrigger);
    MESSAGE(MakeAction);
}

void RirivRunAction::OnCreate() {
    if (!navAgent) navAgent = GetComponent<eng::NavMeshAgent>();
}

void RirivRunAction::MakeAction() {
    if (navAgent && dest)
        navAgent->SetDestination(dest->position());
    else
        Log::Warning("{}: the runner needs a navAgent and a dest; he stays", object().Path());
    // The time runs from the call, not from arrival, and also when he has nowhere to go.
    eng::Destroy(&object(), destroyTime);
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
