/*
 * Gathers the team around the member the player controls and revives the dead. A touch or a chain
 * starts the same MakeAction, which moves distant members, revives in a second pass, deactivates
 * its own object and runs the chained trigger. With no controlled member the gathering is skipped
 * with a warning, but the rest still runs.
 */
#include "missions/rewards/TeamReviveTrigger.h"

#include "characters/ai/CharacterAI.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Reflection.h"
#include "level/runtime/LevelControl.h"

namespace game {

COMPONENT(TeamReviveTrigger, ProtoMissionTrigger) { FIELD(activateMissionTrigger); }

namespace {

/// The last member in slot order that the player controls.
Object* ControlledMember(const std::vector<Ref<Object>>& team) {
    Object* controlled = nullptr;
    for (const auto& member : team) {
        auto* state = member ? member->GetComponent<PlayerStateMachine>() : nullptr;
        if (state && state->controlledByPlayer) controlled = member.Get();
    }
    return controlled;
}

}  // namespace

void TeamReviveTrigger::OnTriggerEnter(Collider* /*other*/) { MakeAction(); }

void TeamReviveTrigger::MakeAction() {
    const auto& team = LevelControl::staticTeam.get();
    Object* leader = ControlledMember(team);
    if (!leader) {
        Log::Warning("{}: no member is under the player's control", object().Path());
    } else {
        auto* leaderAi = leader->GetComponent<CharacterAI>();
        int sector = leaderAi ? leaderAi->characterInSector : 0;
        Vec3 here = leader->position();
        for (const auto& member : team) {
            if (!member || member.Get() == leader) continue;
            auto* ai = member->GetComponent<CharacterAI>();
            if (glm::distance(member->position(), here) > kGatherDistance) {
                // Fresh offsets for each member keep them from all landing on one point.
                Vec3 spot = here + Vec3(Random::Range(-kScatter, kScatter), kLift, Random::Range(-kScatter, kScatter));
                if (ai && ai->navAgent)
                    ai->navAgent->Warp(spot);
                else
                    member->SetPosition(spot);
            }
            // Set for near members too, since one can stand within kGatherDistance and still be
            // counted in another sector.
            if (ai) ai->characterInSector = sector;
        }
    }
    // A separate pass over the whole team, so a dead leader, whom the gathering skips, is revived
    // too, and the others revive at their new places.
    for (const auto& member : team) {
        auto* damage = member ? member->GetComponent<PlayerDamageReciever>() : nullptr;
        if (damage && damage->dead) damage->InstantRevive();
    }
    object().SetActive(false);
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
