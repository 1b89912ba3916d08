/*
 * Guards each step on the navigation agent and the test for death, so brains can call them without
 * checking their parts. Stop and Resume act only on an enabled agent.
 */
#include "enemies/base/WalkingEnemy.h"

#include "enemies/damage/MainDamageReciever.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

bool WalkingEnemy::Dead() const { return !mainDamageRec || mainDamageRec->dead; }

bool WalkingEnemy::AgentEnabled() const { return navAgent && navAgent->enabled(); }

void WalkingEnemy::EnableAgent(bool on) {
    if (navAgent) navAgent->SetEnabled(on);
}

void WalkingEnemy::StopAgent() {
    if (AgentEnabled()) navAgent->Stop();
}

void WalkingEnemy::ResumeAgent() {
    if (AgentEnabled()) navAgent->Resume();
}

}  // namespace game
