/*
 * MakeAction plays the steal clip and books Run for the moment it ends; Run sends the agent to
 * dest, sets the run flag and calls the next link. While that flag is set, OnFrame passes the
 * agent's latest velocity on to RunAnimation, which turns its length into weights and playback
 * speeds for the walk and run clips. Until then the blending leaves the steal clip alone.
 */
#include "missions/characters/RirivStealAction.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(RirivStealAction, ProtoMissionTrigger) {
    FIELD(navAgent);
    FIELD(dest);
    FIELD(stealAnimation);
    FIELD(runAnimation);
    FIELD(walkAnimation);
    FIELD(thisAni);
    FIELD(runSpeed);
    FIELD(walkSpeed);
    FIELD(activateMissionTrigger);
    MESSAGE(MakeAction);
    MESSAGE(Run);
}

namespace {

// An unset clip gives an empty name. Otherwise the view borrows the clip's own string and must not
// outlive the clip.
std::string_view StateOf(const ClipPtr& clip) { return clip ? std::string_view(clip->name) : std::string_view(); }

}  // namespace

void RirivStealAction::OnCreate() {
    if (!navAgent) navAgent = GetComponent<eng::NavMeshAgent>();
    if (!thisAni) thisAni = object().GetComponentInChildren<eng::Animation>();
}

void RirivStealAction::OnStart() {
    // He leaves whatever he stood on or in, so his run is his own.
    object().SetParent(nullptr);
}

void RirivStealAction::MakeAction() {
    if (thisAni && stealAnimation) thisAni->Play(StateOf(stealAnimation));
    CallAfter(stealAnimation ? stealAnimation->length : 0, ACTION(Run));
}

void RirivStealAction::Run() {
    run = true;
    if (navAgent && dest)
        navAgent->SetDestination(dest->position());
    else
        Log::Warning("{}: the thief needs a navAgent and a dest; he stays", object().Path());
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

void RirivStealAction::OnFrame() {
    if (navAgent) horizontalVelocity = navAgent->velocity();
    if (run) RunAnimation();
}

void RirivStealAction::RunAnimation() {
    if (!thisAni) return;
    const float speed = glm::length(horizontalVelocity);
    const std::string_view walk = StateOf(walkAnimation);
    const std::string_view runClip = StateOf(runAnimation);
    // With the defaults, 0.1 m/s or less blends both clips out, up to 1.1 m/s walks and anything
    // faster runs.
    if (speed <= walkSpeed + kSpeedSlack) {
        if (speed <= kSpeedSlack) {
            thisAni->Blend(runClip, 0, kBlendSeconds);
            thisAni->Blend(walk, 0, kBlendSeconds);
            return;
        }
        // Keeps the steps in time with the ground: 0.5 m/s at walkSpeed 1 plays at half pace. A
        // walkSpeed of 0 never gets here, as such speeds return above.
        if (auto* state = thisAni->GetState(walk)) state->speed = speed / walkSpeed;
        thisAni->Blend(walk, 1, kBlendSeconds);
        thisAni->Blend(runClip, 0, kBlendSeconds);
        return;
    }
    if (auto* state = thisAni->GetState(runClip)) state->speed = speed / runSpeed;
    // The weight follows the speed too: 2 m/s at runSpeed 4 gives weight and pace 0.5. runSpeed
    // must not be 0.
    thisAni->Blend(runClip, speed / runSpeed, kBlendSeconds);
    thisAni->Blend(walk, 0, kBlendSeconds);
}

}  // namespace game
