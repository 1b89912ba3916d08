/*
 * Runs an animated cutscene between PlayCutscene and StopCutscene. The first takes pause, music,
 * cameras, player and HUD away as the flags ask, and the second gives them back under the same
 * flags, so these should not change in between. OnFrame advances the fade meanwhile. The player's
 * camera and state machine are read from LevelControl's registry by FindPlayerAndCamera, which has
 * to run before PlayCutscene.
 */
#include "missions/cutscenes/CutsceneManager.h"

#include "characters/member/PlayerStateMachine.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"
#include "level/music/MusicPlayer.h"
#include "level/runtime/LevelControl.h"

namespace game {

COMPONENT(CutsceneManager, Component) {
    FIELD(playOnStart);
    FIELD(hidePlayer);
    FIELD(disableControls);
    FIELD(allowSkip);
    FIELD(destroyAtTheEnd);
    FIELD(cutsceneCameras);
    FIELD(cutsceneStarter);
    FIELD(disablePause);
    FIELD(fakeCutsceneEnd);
    FIELD(stopMusicDuringPlay);
    MESSAGE(PlayCutscene);
    MESSAGE(ScreenFadeIn);
    MESSAGE(ScreenFadeOut);
    MESSAGE(SwitchCamera);
    MESSAGE(StopCutscene);
}

namespace {

void SetCameraShown(eng::Camera* camera, bool shown) {
    if (camera) camera->object().SetActive(shown);
}

MusicPlayer* Music() { return LevelControl::musicPlayer.get().Get(); }

}  // namespace

void CutsceneManager::OnCreate() {
    thisAnimation = GetComponent<eng::Animation>();
    fade.FindOverlay();
    audioSrc = GetComponent<eng::AudioSource>();
}

void CutsceneManager::OnStart() {
    FindPlayerAndCamera();
    // CutsceneStartTrigger calls PlayCutscene itself, so a cutscene started that way does not need
    // playOnStart.
    if (playOnStart) PlayCutscene();
}

void CutsceneManager::FindPlayerAndCamera() {
    playerCamera = LevelControl::playerCamera.get();
    playerStateMachine = LevelControl::playerStateMachine.get();
}

eng::Camera* CutsceneManager::CutsceneCamera(int index) const {
    // index must be 0 or more. Past the end, or at an empty entry, the result is null, and callers
    // take that as having no such camera.
    return index < static_cast<int>(cutsceneCameras.size()) ? cutsceneCameras[index].Get() : nullptr;
}

void CutsceneManager::PlayCutscene() {
    if (disablePause) LevelControl::allowPause = false;
    if (audioSrc) audioSrc->Play();
    if (stopMusicDuringPlay)
        if (MusicPlayer* music = Music()) music->StopMusic(kMusicFade);
    eng::Platform::SetCursorVisible(true);
    if (CutsceneCamera(0)) {
        // The overlay goes black before the cameras change, which hides the cut. It stays black
        // until a ScreenFadeOut or the end of the cutscene clears it.
        fade.SetOpacity(1);
        TurnCamera(true);
    }
    if (thisAnimation) thisAnimation->Play();
    if (hidePlayer) HidePlayer();
    if (disableControls) {
        DisableControls();
        HidePlayerGui();
    }
}

// hidePlayer and disableControls both lead here, so with both set it is called twice in a row with
// the same value.
void CutsceneManager::SetPlayerControl(bool on) {
    if (!playerStateMachine) return;
    if (on)
        playerStateMachine->EnablePlayerAndCameraControl();
    else
        playerStateMachine->DisablePlayerAndCameraControl();
}

void CutsceneManager::HidePlayer() {
    SetPlayerControl(false);
    if (PlayerStateMachine* registered = LevelControl::playerStateMachine.get().Get())
        registered->object().SetActive(false);
}

void CutsceneManager::DisableControls() { SetPlayerControl(false); }

void CutsceneManager::HidePlayerGui() {
    if (Object* hud = LevelControl::guiHolder.get().Get()) hud->SetActive(false);
}

// True gives the view to cutscene camera 0, false gives it back to the player's camera.
void CutsceneManager::TurnCamera(bool onOff) {
    if (playerCamera) playerCamera->object().SetActive(!onOff);
    SetCameraShown(CutsceneCamera(0), onOff);
}

void CutsceneManager::SwitchCamera() {
    for (auto& camera : cutsceneCameras) SetCameraShown(camera.Get(), false);
    // Flips between 0 and 1: the first call shows camera 1, the next camera 0. All listed cameras
    // were switched off just before, so two never show together. It needs two entries, since with
    // one the first call leaves none on.
    lastCameraIndex = lastCameraIndex != 0 ? 0 : 1;
    SetCameraShown(CutsceneCamera(lastCameraIndex), true);
}

void CutsceneManager::ScreenFadeIn(float time) { fade.FadeIn(time); }

void CutsceneManager::ScreenFadeOut(float time) { fade.FadeOut(time); }

void CutsceneManager::OnFrame() {
    // Without the main camera there is no overlay to drive.
    if (fade.updateFading && CutsceneCamera(0)) FadingScreen();
}

void CutsceneManager::FadingScreen() { fade.Step(); }

void CutsceneManager::StopCutscene() {
    if (disablePause) LevelControl::allowPause = true;
    if (audioSrc) audioSrc->Stop();
    if (hidePlayer) {
        SetPlayerControl(true);
        if (playerStateMachine) playerStateMachine->object().SetActive(true);
    }
    if (disableControls) {
        SetPlayerControl(true);
        if (Object* hud = LevelControl::guiHolder.get().Get()) hud->SetActive(true);
    }
    if (allowSkip)
        if (InGameGUI* gui = LevelControl::gameGui.get().Get()) gui->HideSkipButton();
    if (!fakeCutsceneEnd) {
        eng::Platform::SetCursorVisible(false);
        if (CutsceneCamera(0)) TurnCamera(false);
        // The running fade is stopped as well, so that no later Step overwrites the clear overlay.
        fade.updateFading = false;
        fade.SetOpacity(0);
        if (MusicPlayer* music = Music()) music->ResumeMusic(kMusicFade);
        if (destroyAtTheEnd)
            eng::Destroy(&object());
        else
            object().SetActive(false);
    }
    // Comes last, and after a fake end too, so the starter finds the player already active and in
    // control. It still uses this component after eng::Destroy, and so relies on the destruction
    // not happening on the spot.
    WarnCutsceneStarter();
}

void CutsceneManager::WarnCutsceneStarter() {
    // Sent by name: CutsceneStartTrigger receives it through its MESSAGE(CutsceneEnded).
    if (cutsceneStarter) cutsceneStarter->SendMessage("CutsceneEnded");
}

}  // namespace game
