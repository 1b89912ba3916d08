/*
 * Turns a contact or a chain call into a step of the running objective. A contact picks an actor;
 * if that actor is free and an animation is set, the animation plays first and EndAction takes the
 * step, otherwise MakeAction runs at once. MakeAction then does the objective step, the activation
 * lists and the next trigger, in that order. contacted_ keeps a second contact out while the first
 * is being handled.
 */
#include "missions/flow/MissionTrigger.h"

#include "characters/ai/CharacterAI.h"
#include "characters/member/AnimationController.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/sound/SoundManager.h"
#include "engine/core/Maths.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"
#include "level/mission/MissionControl.h"
#include "level/runtime/LevelControl.h"

namespace game {

COMPONENT(MissionTrigger, ProtoMissionTrigger) {
    FIELD(action);
    FIELD(goToObjectiveId);
    FIELD(markerName);
    FIELD(markerTarget);
    FIELD(activateAfterMarkersDone);
    FIELD(activateAfterAction);
    FIELD(deactivateAfterAction);
    FIELD(actorId);
    FIELD(actionAnimation);
    FIELD(voiceMessageCode);
    FIELD(activateMissionTrigger);
    MESSAGE(CancelAction);
}

// Called from OnStart, and also from the entry points when they run before it. The mission control
// is sought on the root of the hierarchy, so the trigger has to sit under the objective it serves.
void MissionTrigger::TakeReferences() {
    referencesTaken_ = true;
    thisCollider = GetComponent<Collider>();
    missionControl = object().root()->GetComponent<MissionControl>();
    Object* global = Find("_global");
    levelControl = global ? global->GetComponent<LevelControl>() : nullptr;
}

void MissionTrigger::OnStart() {
    TakeReferences();
    // Outside a loaded objective there is nothing to advance.
    if (!missionControl) object().SetActive(false);
}

Object* MissionTrigger::FindActor() const {
    LevelControl* level = levelControl.Get();
    if (!level) return nullptr;
    const auto& team = level->characterTeam;
    if (actorId == characters::currentPlayer) {
        const int slot = level->currentCharacterId;
        // A slot outside the team gives no actor, and an empty slot gives null as well.
        return slot >= 0 && slot < static_cast<int>(team.size()) ? team[slot].Get() : nullptr;
    }
    // The enum keeps 0 for the controlled member, so ids are shifted by one: Russel is 1 and
    // matches botId 0, Vlad is 4 and matches botId 3.
    const int characterId = static_cast<int>(actorId) - 1;
    for (const auto& member : team) {
        if (!member) continue;
        CharacterAI* ai = member->GetComponent<CharacterAI>();
        if (ai && ai->botId == characterId) return member.Get();
    }
    return nullptr;
}

void MissionTrigger::OnTriggerEnter(Collider* other) {
    if (contacted_) return;
    contacted_ = true;
    if (!referencesTaken_) TakeReferences();
    Object* actor = FindActor();
    // With nobody to act the trigger is spent without taking its step or calling the chain.
    if (!actor) {
        object().SetActive(false);
        return;
    }
    stateMachine = actor->GetComponent<PlayerStateMachine>();
    // A busy actor cannot play the animation: the step is taken at once instead.
    const bool animate = actionAnimation && stateMachine && !stateMachine->lockedState;
    if (animate) {
        // The animation's own length is the duration, and this object is passed along with the
        // request.
        stateMachine->ExternalAction(actionAnimation, actionAnimation->length, kActionFadeSeconds, &object(), true);
        // Points from whatever touched the volume to the trigger, or from the actor if there is no
        // collider. Dropping the height makes the actor turn without tilting. A zero line has no
        // direction, so the turn is left out.
        Vec3 line = object().position() - (other ? other->object().position() : actor->position());
        line.y = 0;
        if (glm::length(line) > 0) stateMachine->RotateToOverTime(math::LookRotation(line), kActorTurnSeconds);
    } else {
        MakeAction();
    }
    if (!voiceMessageCode.empty()) {
        AnimationController* animation = stateMachine ? stateMachine->aniCont.Get() : nullptr;
        // The actor's own sound manager is used only when there is no animation controller; a
        // controller without one means no voice.
        SoundManager* voice = animation ? animation->soundManager.Get() : actor->GetComponent<SoundManager>();
        if (voice) voice->Say(voiceMessageCode);
    }
    // While the animation plays the object has to stay active; EndAction switches it off.
    if (!animate) object().SetActive(false);
}

// The actor is released before the step is taken, so whatever the chain starts finds the external
// action already ended.
void MissionTrigger::EndAction() {
    if (stateMachine) stateMachine->EndExternalAction(true);
    MakeAction();
    object().SetActive(false);
}

// The object is still active and its step not yet taken, so clearing the flag lets the next
// contact start over.
void MissionTrigger::CancelAction() { contacted_ = false; }

void MissionTrigger::MakeAction() {
    // With none, the activation lists and the next trigger are skipped too, not just the objective
    // step.
    if (action == actionType::none) return;
    if (!referencesTaken_) TakeReferences();
    ObjectiveStep();
    // A step taken by a chain call also closes the volume, so walking in later does not take it
    // twice.
    if (thisCollider) thisCollider->SetEnabled(false);
    ActivateAndDeactivate();
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

void MissionTrigger::ObjectiveStep() {
    // Only a trigger that belongs to a loaded objective has one to advance.
    MissionControl* mission = missionControl.Get();
    // Only the objective step is dropped; MakeAction carries on with the lists and the chain.
    if (!mission) return;
    // The mission takes its interface in its own start step, which may come after a chain that runs in ours.
    InGameGUI* gui = mission->gameGui ? mission->gameGui.Get() : LevelControl::gameGui.get().Get();
    switch (action) {
        case actionType::none: break;
        case actionType::endMission:
            mission->EndMission();
            // Enemies are removed after the mission has been told to end.
            if (levelControl) levelControl->DestroyAllEnemies();
            break;
        case actionType::nextObjective: mission->NextObjectivePoint(goToObjectiveId); break;
        case actionType::addMarker:
            if (gui) gui->AddObjectivePointer(markerName, markerTarget.Get());
            break;
        case actionType::completeMarkerObjective:
            // Goes through the mission, which also gets the object to activate once the markers
            // are done. removeMarker below only takes the pointer off the interface and ignores
            // how many are left.
            mission->RemoveMarkerByName(markerName, activateAfterMarkersDone.Get());
            break;
        case actionType::removeMarker:
            if (gui) gui->RemoveObjectivePointer(markerName);
            break;
    }
}

// Deactivation runs second, so an object in both lists ends up inactive.
void MissionTrigger::ActivateAndDeactivate() {
    for (auto& target : activateAfterAction)
        if (target) target->SetActive(true);
    for (auto& target : deactivateAfterAction)
        if (target) target->SetActive(false);
}

}  // namespace game
