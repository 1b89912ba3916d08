/*
 * Plays the dropping of a carried box in two stages. StartAni fades into the drop clip, and that
 * clip's event calls Fall, which makes the sound, the spill and the chain call; CancelAction goes
 * back to the carry loop. MakeAction remains the empty one of the base, so the drop starts from
 * StartAni and not from a chain call.
 */
#include "missions/characters/RirivBoxAction.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(RirivBoxAction, ProtoMissionTrigger) {
    FIELD(box);
    FIELD(pills);
    FIELD(blood);
    FIELD(thisAni);
    FIELD(audSrc);
    FIELD(activateMissionTrigger);
    MESSAGE(StartAni);
    MESSAGE(CancelAction);
    MESSAGE(Fall);
    MESSAGE(MakeAction);
}

namespace {

// Places one spill, unrotated, and schedules its removal; a spill that is not set is skipped.
void SpillAt(const eng::Prefab& spill, Vec3 where, float seconds) {
    if (!spill) return;
    eng::Destroy(eng::Instantiate(*spill, where, Quat(1, 0, 0, 0)), seconds);
}

}  // namespace

void RirivBoxAction::OnCreate() {
    if (!thisAni) thisAni = object().GetComponentInChildren<eng::Animation>();
    if (!thisAni) Log::Warning("{}: the box carrier has no animation", object().Path());
}

void RirivBoxAction::StartAni() {
    if (thisAni) thisAni->CrossFade(kDropClip, kDropFade);
}

void RirivBoxAction::CancelAction() {
    if (!thisAni) return;
    thisAni->Stop();
    thisAni->Play(kCarryClip);
}

void RirivBoxAction::Fall() {
    if (audSrc) audSrc->Play();
    if (thisAni) thisAni->SetEnabled(false);
    if (box) {
        const Vec3 floor = box->position();
        SpillAt(pills, floor, kPillsSeconds);
        SpillAt(blood, floor, kBloodSeconds);
        box->SetActive(false);
    }
    // Outside the box check, so the chain goes on even with no box set.
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
