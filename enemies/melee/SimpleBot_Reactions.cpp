// The melee bot flinches, dies and comes back from the pool.
#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/melee/SimpleBot.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"

namespace game {

void SimpleBot::GetHit(Ref<Object>) {
    if (Dead()) return;
    lastMoveTimer.Reset();
    currentAction = ACTION(GettingHit);
    StopAgent();
    // A clip still playing from the last hit is cut, so each hit shows anew.
    for (const ClipPtr& clip : getHitAnimations) BlendClip(clip, 0, 0);
    CrossFadeTo(AnyOf(getHitAnimations), kFlinchFade);
    if (soundManager) soundManager->HitSound();
}

void SimpleBot::GettingHit() {
    // The first clip times the stun, whichever one played.
    float stun = getHitAnimations.empty() ? 0 : ClipLength(getHitAnimations[0]);
    if (lastMoveTimer.Seconds() <= stun) return;
    ResumeAgent();
    Follow();
}

void SimpleBot::KillMain() {
    // The death message comes before the damage receiver sets its flag.
    if (Dead()) return;
    if (soundManager) soundManager->DieSound();
    currentAction = ACTION(Wait);
    if (AgentActive()) navAgent->Stop();
    EnableAgent(false);
    CancelCalls();
}

void SimpleBot::MainRevive() {
    AssignAnimations();
    if (mainDamageRec) mainDamageRec->Revive();
    EnableAgent(true);
    FindTarget();
    Follow();
}

}  // namespace game
