// The pause menu and its pages, bullet time, the black-screen fades, the skip
// button and the ways out of a level.
#include "characters/controls/VantarGamepad.h"
#include "characters/member/MotorMotionInput.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/LegacyScreen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hub/splash/SplashScreen.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/Purchase.h"
#include "level/runtime/LevelControl.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <glm/common.hpp>

namespace game {

namespace {
// Build index that Quit passes to LoadScene, so the scene players leave to has to keep the first
// place in the build list.
constexpr int kMainMenuIndex = 0;

// A missing base, path or component each end in null, so a lookup result can be stored as it comes
// and tested where it is used.
template <class T>
T* ComponentAt(Object* base, const char* path) {
    Object* found = base ? base->Find(path) : nullptr;
    return found ? found->GetComponent<T>() : nullptr;
}
}  // namespace

// Time scale and physics step change as a pair. Pause, bullet time and the return to normal speed
// all set both through here, so neither is left over from an earlier mode.
void InGameGUI::SetTimeSettings(float timeScale, float fixedStep) {
    Time::timeScale = timeScale;
    Time::fixedStep = fixedStep;
}

void InGameGUI::ShowMenuCursor(bool confined) {
    Input::SetCursor({true, confined ? CursorMode::Confined : CursorMode::None});
}

void InGameGUI::HideMenuCursor() { Input::SetCursor({false, CursorMode::Locked}); }

// Reads the panel itself and not pauseStatus, because the end and death screens also raise
// pauseStatus without opening this menu.
bool InGameGUI::PauseMenuOpen() const { return mainPanel && mainPanel->activeSelf(); }

// Unpausing sets the normal speed and does not bring back the speed from before the pause. A
// bullet time that was running when the menu opened is therefore over once it closes.
void InGameGUI::SetPause(bool val) {
    if (val) {
        SetTimeSettings(kPausedTimeScale, kPausedFixedStep);
        pauseStatus = true;
    } else {
        pauseStatus = false;
        SetTimeSettings(1, kNormalFixedStep);
    }
}

void InGameGUI::SetMenuVariables() {
    menuCanvas = World::Get().Find("/_global/Menu Canvas");
    Object* canvas = menuCanvas.Get();
    // A missing canvas turns these lookups into null instead of a crash, and the methods that use
    // the results test them first.
    auto child = [canvas](const char* path) { return canvas ? canvas->Find(path) : nullptr; };
    skipButton = child("SkipButton");
    mainPanel = child("MainPanel");
    menuDescriptions = mainPanel ? mainPanel->Find("MenuDescription") : nullptr;
    settingsPanel = child("MainPanel/MenuDescription/Settings");
    notesPanel = child("MainPanel/MenuDescription/Notes");
    smsPanel = child("MainPanel/MenuDescription/SMS");
    debugPanel = child("MainPanel/MenuDescription/Debug");
    objectivesScroll = child("MainPanel/MenuDescription/Notes/ObjectivesPanel/ScrollContent");
    messagesScroll = smsPanel ? smsPanel->Find("ObjectivesPanel/ScrollContent") : nullptr;
    lookSlider = ComponentAt<Slider>(menuDescriptions.Get(), "Settings/ScrollContent/LookSlider");
    aimSlider = ComponentAt<Slider>(menuDescriptions.Get(), "Settings/ScrollContent/AimSlider");
    // Comes last because it writes into the two sliders found just above.
    UpdateValues();
}

// Does nothing while pausing is disallowed, the player is zoomed in or the blackout is on. The end
// and death screens clear allowPause, which keeps this menu from opening over them.
void InGameGUI::OpenMenu() {
    if (!LevelControl::allowPause || (motion && motion->zoomed) || blackout) return;
    SetPause(true);
    ShowMenuCursor(true);
    if (guiHolder) guiHolder->SetActive(false);
    if (mainPanel) mainPanel->SetActive(true);
    UpdateValues();
    // The menu opens on the SMS page whichever page was showing when it was last closed.
    ShowSMSPanel();
    StopBlinkMenuButton();
    UpdateGameStats();
}

void InGameGUI::CloseMenu() {
    SetPause(false);
    if (gamepadCursor) gamepadCursor->SetActive(false);
    HideMenuCursor();
    if (guiHolder) guiHolder->SetActive(true);
    if (mainPanel) mainPanel->SetActive(false);
    // Puts back the normal icon after AnnounceMessage swapped in the message icon, so the sign of
    // a new message lasts until the menu has been opened and closed.
    if (pauseIconImage) pauseIconImage->sprite = pauseIcon;
    if (vantarGamepad) vantarGamepad->LoadButtonRects();
}

// Turns off each child of MenuDescription, so the Show...Panel methods can then turn on just their
// own page. A page added under that object is covered without a change here.
void InGameGUI::HideAllPanels() {
    if (!menuDescriptions) return;
    for (const auto& page : menuDescriptions->children()) page->SetActive(false);
}

void InGameGUI::ShowSMSPanel() {
    HideAllPanels();
    if (smsPanel) smsPanel->SetActive(true);
}

void InGameGUI::ShowSettingsPanel() {
    HideAllPanels();
    if (settingsPanel) settingsPanel->SetActive(true);
}

void InGameGUI::ShowDebugPanel() {
    HideAllPanels();
    if (debugPanel) debugPanel->SetActive(true);
}

// Adds the level's own purData to the amount from Purchase. With (100, 5, 0) there and (20, 1, 0)
// in the level, the two texts get 120 and 6.
void InGameGUI::UpdateGameStats() {
    Vec3 balance = Purchase::GetPurData();
    if (levelControl) balance += levelControl->purData;
    if (cacheText) cacheText->SetText(text::FormatFloat(balance.x));
    if (premText) premText->SetText(text::FormatFloat(balance.y));
}

// Flips the icon once per period at most, so a full cycle of hidden and shown takes two periods.
void InGameGUI::BlinkMenuButton() {
    if (menuButtonBlinkTimer.Seconds() <= kMenuBlinkPeriod) return;
    menuButtonBlinkTimer.Reset();
    if (pauseIconImage) pauseIconImage->SetEnabled(!pauseIconImage->enabled());
}

void InGameGUI::StopBlinkMenuButton() {
    // Blinking may stop on the hidden half of its cycle, so the icon is switched back on
    // explicitly.
    if (pauseIconImage) pauseIconImage->SetEnabled(true);
    blink = false;
}

// The pause menu owns the clocks while it is open: bullet time neither starts
// nor ends behind it, so the fight does not resume under the menu.
void InGameGUI::BulletTime(float btime) {
    // A request inside the cooldown is dropped, not queued. ForcedBulletTime skips this test and
    // leaves the cooldown timer untouched.
    if (lastBulletTimeTimer.Seconds() <= kBulletTimeCooldown) return;
    lastBulletTimeTimer.Reset();
    if (!PauseMenuOpen()) SetTimeSettings(kBulletTimeScale, Time::fixedStep * kBulletTimeScale);
    // The delay shrinks by the same factor as the time scale: with a factor of 0.2, a btime of 3
    // gives 0.6.
    CallAfter(kBulletTimeScale * btime, ACTION(EndBulletTime));
}

void InGameGUI::ForcedBulletTime(float btime) {
    if (!PauseMenuOpen()) SetTimeSettings(kBulletTimeScale, Time::fixedStep * kBulletTimeScale);
    CallAfter(kBulletTimeScale * btime, ACTION(EndBulletTime));
}

// Skipping the reset behind an open menu loses nothing, since CloseMenu restores the same normal
// speed through SetPause.
void InGameGUI::EndBulletTime() {
    if (!PauseMenuOpen()) SetTimeSettings(1, kNormalFixedStep);
}

void InGameGUI::SetAlpha(Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

// Only records the ramp; FadingScreen moves the alpha. Starting from the current alpha avoids a
// jump when the screen is already partly dark.
void InGameGUI::ScreenFadeIn(float time) {
    fadeTime = time;
    fadeTimer.Reset();
    from = blackScreenGui ? blackScreenGui->color.a : 0;
    to = 1;
    updateFading = true;
}

void InGameGUI::ScreenFadeOut(float time) {
    fadeTime = time;
    fadeTimer.Reset();
    from = 1;
    to = 0;
    updateFading = true;
}

void InGameGUI::FadingScreen() {
    const float elapsed = fadeTimer.Seconds();
    // This test also keeps a fadeTime of 0 away from the division below, as an elapsed time of 0
    // already passes it.
    if (elapsed >= fadeTime) {
        updateFading = false;
        return;
    }
    // For a fade from 0 to 1 over 2 seconds, 0.5 seconds in gives an alpha of 0.25.
    if (blackScreenGui) blackScreenGui->color.a = glm::mix(from, to, elapsed / fadeTime);
}

void InGameGUI::BlackOutTheScreen() {
    // Scaling by the frame time makes the darkening per second independent of the frame rate.
    if (blackScreenGui) blackScreenGui->color.a += kBlackoutRate * Time::delta;
}

// Shows the splash and arms the load; the scene changes only in ActualLoad, which reads the name
// kept here. The timer measures the wait from this request.
void InGameGUI::LoadNextLevel(const std::string& next) {
    SplashScreen::ShowNextLevelSplash(next);
    nextLevel = next;
    waitForLoadLevel = true;
    levelLoadTimer.Reset();
}

void InGameGUI::ActualLoad() {
    // The next scene may be a menu: give the mouse back; level and hub scenes
    // hide it again as they start.
    ShowMenuCursor(false);
    World::Get().LoadScene(nextLevel);
    waitForLoadLevel = false;
}

void InGameGUI::RestartLevel() {
    if (splash) splash->ShowRestartSplash();
    // The reload is put off by the splash's fade time, so the scene is not replaced the moment the
    // splash is asked for.
    CallAfter(static_cast<float>(SplashScreen::fadeTime.get()), ACTION(ActualRestart));
}

void InGameGUI::ActualRestart() {
    World& world = World::Get();
    // A scene outside the build list has no index; it reloads by name.
    if (world.activeSceneIndex() >= 0) {
        world.LoadScene(world.activeSceneIndex());
    } else {
        world.LoadScene(world.activeSceneName());
    }
}

void InGameGUI::Quit() { World::Get().LoadScene(kMainMenuIndex); }

// The latest trigger replaces the one before it, so SkipCutscene acts on the dialog registered
// last.
void InGameGUI::SetSkipCutsceneButton(ProtoMissionTrigger* trigger) {
    dialogToSkip = trigger;
    if (skipButton) skipButton->SetActive(true);
}

void InGameGUI::SkipCutscene() {
    // Space, the pad's button and a click meant for the pause menu (or the
    // death, end or hub panels) must not skip the dialog running beneath it.
    if (pauseStatus) return;
    if (skipButton) skipButton->SetActive(false);
    if (dialogToSkip) dialogToSkip->Skip();
}

void InGameGUI::HideSkipButton() {
    if (skipButton) skipButton->SetActive(false);
}

}  // namespace game
