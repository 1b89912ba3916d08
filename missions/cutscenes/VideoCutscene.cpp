/*
 * Plays a film when a member uses the object or walks into it. Both entries put the member into an
 * external action and then start the film, usually behind a fade to black; PlaceAndFadeBack moves
 * the member and brings the picture back. Separately, the end of that action, reported by
 * EndAction or noticed by ActionTimeUp, leads to FinishSequence, which loads the next level,
 * switches objects and finally turns this one off. sequenceStarted and sequenceEnded hold each
 * half to a single run.
 */
#include "missions/cutscenes/VideoCutscene.h"

#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerStateMachine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "engine/settings/Settings.h"
#include "engine/video/Video.h"
#include "level/gui/InGameGUI.h"
#include "level/mission/MissionControl.h"
#include "level/runtime/LevelControl.h"

namespace game {

COMPONENT(VideoCutscene, Component) {
    FIELD(actionAnimation);
    FIELD(cutsceneName);
    FIELD(loadLevel);
    FIELD(playInstantly);
    FIELD(isTrigger);
    FIELD(newPos);
    FIELD(toActivate);
    FIELD(toDeactivate);
    FIELD(viaMissionControl);
    FIELD(afterCutsceneAction);
    FIELD(sequenceStarted);
    FIELD(sequenceEnded);
    MESSAGE(StartAction);
    MESSAGE(EndAction);
    MESSAGE(PlayMovie);
    MESSAGE(PlayMovieViaMC);
    MESSAGE(FadeOutCompletely);
    MESSAGE(Deact);
}

namespace {

constexpr const char* kDryStartKey = "DryStart";

InGameGUI* Gui() { return LevelControl::gameGui.get().Get(); }

// Falls back to the registered player when there is no member or it carries no state machine; even
// that may be null.
PlayerStateMachine* MachineOf(Object* member) {
    if (member)
        if (auto* machine = member->GetComponent<PlayerStateMachine>()) return machine;
    return LevelControl::playerStateMachine.get().Get();
}

}  // namespace

void VideoCutscene::OnCreate() {
    fade.FindOverlay();
    missionControl = object().root()->GetComponent<MissionControl>();
    // Without a MissionControl on the root, OnTriggerEnter must choose PlayMovie, or no film would
    // play.
    if (!missionControl) viaMissionControl = false;
    if (!actionAnimation)
        Log::Warning("{}: the film object has no actionAnimation; the member only stands", object().Path());
}

bool VideoCutscene::BeginAction(Object* member, float duration) {
    // The member who starts the film acts in it; without one, the player.
    actingMember = MachineOf(member);
    actionTaken = false;
    if (actingMember) {
        actingMember->ExternalAction(actionAnimation, duration, kActionFade, &object(), true);
        // The machine may not accept the action. It counts as taken only if the machine now names
        // this object as its caller.
        actionTaken = actingMember->externalCaller.Get() == &object();
    }
    // Booked even if nobody took the action, so that the sequence still comes to its end.
    CallAfter(duration, ACTION(ActionTimeUp));
    return actionTaken;
}

void VideoCutscene::StartAction(Object* owner) {
    if (sequenceStarted) return;
    sequenceStarted = true;
    const float clipSeconds = actionAnimation ? actionAnimation->length : 0;
    BeginAction(owner, clipSeconds);
    playerTransform = owner;
    if (actingMember && owner) {
        Vec3 toObject = object().position() - owner->position();
        // With the member exactly at the object's position there is no direction to face, and
        // normalising a zero vector would give NaN.
        if (glm::length(toObject) > 0)
            actingMember->RotateToOverTime(math::LookRotation(glm::normalize(toObject)), kTurnSeconds);
    }
    ScreenFadeIn(clipSeconds);
    // The button always plays the film here, never through mission control.
    CallAfter(clipSeconds, ACTION(PlayMovie));
}

void VideoCutscene::OnTriggerEnter(eng::Collider* other) {
    if (!isTrigger || sequenceStarted || !other) return;
    if (static_cast<int>(other->object().layer) != kMemberLayer) return;
    sequenceStarted = true;
    // The root is taken because the collider may sit on a child, while the state machine is looked
    // for on this object and the whole member is moved later.
    Object* member = other->object().root();
    BeginAction(member, kWalkInSeconds);
    playerTransform = member;
    Action play = viaMissionControl ? ACTION(PlayMovieViaMC) : ACTION(PlayMovie);
    // Plays within this very call, with no fade to black first.
    if (playInstantly) {
        play();
    } else {
        ScreenFadeIn(kWalkInSeconds);
        CallAfter(kWalkInSeconds, play);
    }
}

void VideoCutscene::PlayMovie() {
    if (!cutsceneName.empty()) eng::Video::PlayFullScreen(cutsceneName + kVideoExtension);
    PlaceAndFadeBack();
}

void VideoCutscene::PlayMovieViaMC() {
    // Mission control plays the same film, then ends the mission or moves on.
    if (!cutsceneName.empty() && missionControl) missionControl->StartCutscene(cutsceneName, afterCutsceneAction);
    PlaceAndFadeBack();
}

// Both film paths end here, also when cutsceneName is empty, so the move and the fade back do not
// depend on a film.
void VideoCutscene::PlaceAndFadeBack() {
    if (newPos && playerTransform) {
        playerTransform->SetPosition(newPos->position());
        Vec3 own = playerTransform->eulerAngles();
        // Only the heading comes from newPos: a marker at (10, 90, 0) turns a member at (0, 30, 0)
        // to (0, 90, 0).
        playerTransform->SetRotation(math::Euler(own.x, newPos->eulerAngles().y, own.z));
        InGameGUI* gui = Gui();
        // The camera is turned to the member's new heading as well.
        if (gui && gui->levelControl && gui->levelControl->motionInput)
            gui->levelControl->motionInput->SetCameraRotation(playerTransform->rotation());
    }
    ScreenFadeOut(kFadeBackSeconds);
    // ScreenFade stops at its last frame's opacity, short of clear: a last step at 98% of the time
    // leaves 0.02. This call sets the remaining trace to 0.
    CallAfter(kFadeBackSeconds, ACTION(FadeOutCompletely));
}

void VideoCutscene::EndAction() {
    // ActionTimeUp may have finished the sequence already; whichever comes first does the work.
    if (sequenceEnded) return;
    FinishSequence(true);
}

void VideoCutscene::ActionTimeUp() {
    if (sequenceEnded) return;
    // A member still in our action answers with EndAction this frame.
    bool stillActing = actionTaken && actingMember && actingMember->externalCaller.Get() == &object();
    // If the action was refused or another caller has taken the member over, no EndAction can be
    // counted on. The sequence then ends here and leaves the member's present action alone.
    if (!stillActing) FinishSequence(false);
}

void VideoCutscene::FinishSequence(bool endMemberAction) {
    // Set first, so an EndAction arriving while the member's action is being ended below returns
    // at once.
    sequenceEnded = true;
    if (!loadLevel.empty()) {
        Settings::SetInt(kDryStartKey, 1);
        if (InGameGUI* gui = Gui()) gui->LoadNextLevel(loadLevel);
    }
    if (endMemberAction) {
        // Without an acting member the registered player's action is ended instead.
        if (PlayerStateMachine* machine = actingMember ? actingMember.Get() : MachineOf(nullptr))
            machine->EndExternalAction(true);
    }
    if (auto* own = GetComponent<eng::Collider>()) own->SetEnabled(false);
    PostCutsceneActions();
    // The switch-off is delayed because this object's OnFrame drives the fade back.
    CallAfter(kDeactivateDelay, ACTION(Deact));
}

void VideoCutscene::Deact() { object().SetActive(false); }

void VideoCutscene::OnFrame() {
    if (fade.updateFading) FadingScreen();
}

void VideoCutscene::ScreenFadeIn(float time) { fade.FadeIn(time); }

void VideoCutscene::ScreenFadeOut(float time) { fade.FadeOut(time); }

void VideoCutscene::FadingScreen() { fade.Step(); }

void VideoCutscene::FadeOutCompletely() { fade.SetOpacity(0); }

void VideoCutscene::PostCutsceneActions() {
    for (auto& item : toActivate)
        if (item) item->SetActive(true);
    // Runs after the activations, so an object in both lists ends up inactive.
    for (auto& item : toDeactivate)
        if (item) item->SetActive(false);
}

}  // namespace game
