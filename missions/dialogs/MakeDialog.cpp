/*
 * Runs a scripted conversation as a small state machine: currentAction is Wait while idle and
 * WaitForNextLine while a line is up, and OnFrame calls it. StartDialog, reached by a trigger, a
 * message or MakeAction, shows the first line and ducks the music; WaitForNextLine then steps
 * lineId until the lines run out, and EndDialog restores the music, clears the shared
 * dialogInProgress flag and fires the chained trigger. Skip takes the same exit early. The
 * running_ and ended_ flags let an object play once, which keeps the duck and the restore paired.
 */
#include "missions/dialogs/MakeDialog.h"

#include "characters/member/PlayerStateMachine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "engine/settings/Settings.h"
#include "level/gui/InGameGUI.h"
#include "level/music/MusicPlayer.h"
#include "level/queries/LevelUtils.h"
#include "level/runtime/LevelControl.h"
#include "missions/common/SceneServices.h"

#include <algorithm>

namespace game {

RECORD(DialogSpeaker) {
    FIELD(speakerNameId);
    FIELD(speakerIcon);
}

RECORD(DialogLine) {
    FIELD(speaker);
    FIELD(voiceover);
    FIELD(subtitleCode);
    FIELD(duration);
}

COMPONENT(MakeDialog, ProtoMissionTrigger) {
    FIELD(speakers);
    FIELD(dialogLines);
    FIELD(subtitleSet);
    FIELD(subtitleShowTime);
    FIELD(triggerMode);
    FIELD(destinationObj);
    FIELD(moveTime);
    FIELD(holdTime);
    FIELD(holdTimeFromDialogDuration);
    FIELD(canSkip);
    FIELD(activateMissionTrigger);
    FIELD(lineId);
    FIELD(actionWasDone);
    MESSAGE(StartDialog);
}

namespace {

AudioSource* MusicSource() { return MusicPlayer::aud.get().Get(); }

/// The music's own ceiling: the player's volume setting as the music player holds it.
float MusicCeiling() {
    MusicPlayer* player = SceneMusicPlayer();
    return player ? player->maximumVolume : 1.0f;
}

}  // namespace

MakeDialog::MakeDialog() : currentAction(ACTION(Wait)) {}

void MakeDialog::OnCreate() {
    skipTimer.Reset();
    if (holdTimeFromDialogDuration) holdTime = CalculateDialogTime();
    overallSkipTime = 2 * moveTime + holdTime;
    delay = Settings::GetFloat(kSubtitleDelayKey, 0);
    if (dialogLines.empty()) Log::Warning("{}: the dialog has no lines", object().Path());
}

void MakeDialog::OnStart() { Prepare(); }

void MakeDialog::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    audioSrc = GetComponent<AudioSource>();
    if (audioSrc) {
        audioSrc->spatialBlend = 0;
        audioSrc->volume = kVoiceVolume;
    }
    coll = GetComponent<Collider>();
    lineTimer.Reset();
    if (subtitleSet.empty()) subtitleSet = kDefaultSubtitleSet;
    if (holdTimeFromDialogDuration) holdTime = CalculateDialogTime();
}

void MakeDialog::OnTriggerEnter(Collider* /*other*/) {
    if (!triggerMode) return;
    StartDialog();
    // StartDialog goes first because its Prepare call fills coll, which may still be unset before
    // the start step.
    if (coll) coll->SetEnabled(false);
}

void MakeDialog::MakeAction() {
    // A running dialog ignores the call whole: fresh timers would stretch
    // its current line and the skip button's time.
    if (running_) return;
    lineTimer.Reset();
    skipTimer.Reset();
    StartDialog();
}

void MakeDialog::StartDialog() {
    Prepare();
    // A running dialog would duck the music twice but restore it once; an
    // ended one has nothing left to say.
    if (running_ || ended_ || lineId >= static_cast<int>(dialogLines.size())) return;
    if (destinationObj) {
        PlayerStateMachine::MoveCameraTo(destinationObj.Get(), moveTime, holdTime);
        if (canSkip) {
            if (InGameGUI* gui = SceneGui()) gui->SetSkipCutsceneButton(GetComponent<ProtoMissionTrigger>());
            skipTimer.Reset();
            needToSkip = true;
        }
    }
    running_ = true;
    ShowDialogLine();
    LevelUtils::dialogInProgress = true;
    if (AudioSource* music = MusicSource()) music->volume = music->volume * kMusicDuck;
}

// Gives the seconds a line holds the dialog. A 3 s voice with no duration and a delay of 0.5 gives
// 3.5; an unvoiced line with duration 4 waits 4; one with neither and a 10-character code waits 2
// + 0.4 * 10 = 6 at the default show time.
float MakeDialog::LineWait(const DialogLine& line) const {
    if (line.voiceover) return (line.duration != 0 ? line.duration : delay) + line.voiceover->length();
    if (line.duration != 0) return line.duration;
    return subtitleShowTime + kReadingSecondsPerChar * static_cast<float>(line.subtitleCode.size());
}

void MakeDialog::ShowDialogLine() {
    if (lineId < 0 || lineId >= static_cast<int>(dialogLines.size())) return;
    const DialogLine& line = dialogLines[lineId];
    int speakerIndex = static_cast<int>(line.speaker);
    DialogSpeaker speaker;
    // A line naming the third of two speakers has index 2 and fails this test; it is still shown,
    // with an empty name and no picture.
    if (speakerIndex < static_cast<int>(speakers.size()))
        speaker = speakers[speakerIndex];
    else
        Log::Warning("{}: line {} names speaker {}, but the dialog has {} speakers", object().Path(), lineId,
                     speakerIndex + 1, speakers.size());
    if (InGameGUI* gui = SceneGui())
        gui->ShowSubtitles(speaker.speakerNameId, line.subtitleCode, subtitleShowTime, subtitleSet,
                           speaker.speakerIcon);
    waitTime = LineWait(line);
    if (line.voiceover && audioSrc) audioSrc->PlayOneShot(line.voiceover);
    lineTimer.Reset();
    currentAction = ACTION(WaitForNextLine);
}

void MakeDialog::OnFrame() {
    currentAction();
    if (needToSkip && skipTimer.Seconds() > overallSkipTime) {
        needToSkip = false;
        if (InGameGUI* gui = SceneGui()) gui->HideSkipButton();
    }
}

void MakeDialog::WaitForNextLine() {
    if (lineTimer.Seconds() <= waitTime) return;
    ++lineId;
    // Must come before ShowDialogLine, which sets the action back to WaitForNextLine; the other
    // order would stall the dialog.
    currentAction = ACTION(Wait);
    if (lineId < static_cast<int>(dialogLines.size()))
        ShowDialogLine();
    else
        EndDialog();
}

void MakeDialog::EndDialog() {
    if (!running_) return;
    // Both flags change before the chain is called, so a chain that leads back here cannot start
    // the dialog again.
    running_ = false;
    ended_ = true;
    currentAction = ACTION(Wait);
    LevelUtils::dialogInProgress = false;
    // A track change during the dialog already restored the volume; doubling
    // it again must not pass the player's setting.
    if (AudioSource* music = MusicSource()) music->volume = std::min(music->volume * 2, MusicCeiling());
    if (activateMissionTrigger && !actionWasDone) {
        activateMissionTrigger->MakeAction();
        actionWasDone = true;
    }
}

// After the last line the camera may still be away: it is then forced back, and EndDialog returns
// at once because nothing is running.
void MakeDialog::Skip() {
    PlayerStateMachine::ForceCameraBack();
    needToSkip = false;
    EndDialog();
}

// Takes both flights off the summed line waits, so that flights and hold together last as long as
// the lines. Lines of 18 s with 5 s flights hold for 8; lines of 7 s hold for 0.
float MakeDialog::CalculateDialogTime() {
    float total = 0;
    for (const DialogLine& line : dialogLines) total += LineWait(line);
    return std::max(total - 2 * moveTime, 0.0f);
}

}  // namespace game
