/*
 * Runs a loading cover from its own members, with pictures chosen by build index. OnFrame calls
 * the step in currentAction, which goes from FadeOut or FadeIn to Wait when the time is up.
 * OnStart begins the fade-out, and the Show operations begin a fade-in through BeginFadeIn.
 */
#include "hub/splash/SplashScreenMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/menu/MainMenu.h"
#include "hub/splash/SplashCover.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"

namespace game {

COMPONENT(SplashScreenMenu, Component) {
    FIELD(blackImg);
    FIELD(picture);
    FIELD(text);
    FIELD(levelSplashes);
    MESSAGE(ShowRestartSplash);
    MESSAGE(ShowNextLevelSplash);
}

// Gives OnFrame a step to call even before OnStart has begun the fade-out.
SplashScreenMenu::SplashScreenMenu() { currentAction = ACTION(Wait); }

void SplashScreenMenu::Wait() {}

// With 3 pictures the indexes 0 to 2 are valid; -1 or 3 logs a warning and gives null, which
// switches the picture off and leaves black and caption.
std::shared_ptr<Sprite> SplashScreenMenu::SplashOf(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(levelSplashes.size())) {
        Log::Warning("{}: SplashScreenMenu has no picture for build index {}", object().Path(), buildIndex);
        return nullptr;
    }
    return levelSplashes[buildIndex];
}

void SplashScreenMenu::OnCreate() {
    // Only the black object is looked up by name; the two images and the caption are fields filled
    // from scene data.
    black = object().Find("Black");
    fadeTimer = Timer{};
    SetSplashPicture(picture.Get(), SplashOf(World::Get().activeSceneIndex()));
}

void SplashScreenMenu::OnStart() {
    if (text) text->SetText(MainMenu::GetMenuTranslatedString("LOADSCREEN"));
    TurnSplashOn();
}

void SplashScreenMenu::OnFrame() { currentAction(); }

void SplashScreenMenu::ShowBlack(bool show) {
    if (black) black->SetActive(show);
}

void SplashScreenMenu::ApplyAlpha(float alpha) { SetSplashAlpha(blackImg.Get(), picture.Get(), text.Get(), alpha); }

void SplashScreenMenu::TurnSplashOn() {
    LevelControl::allowPause = false;
    fadeTime = kFadeOutSeconds;
    ShowBlack(true);
    fadeTimer.Reset();
    currentAction = ACTION(FadeOut);
    currentA = 1;
}

void SplashScreenMenu::FadeOut() {
    const float t = fadeTimer.Seconds();
    if (t >= static_cast<float>(fadeTime)) {
        ShowBlack(false);
        LevelControl::allowPause = true;
        // Without the change to Wait, each later frame would allow the pause again and undo a
        // refusal made elsewhere.
        currentAction = ACTION(Wait);
        return;
    }
    currentA = 1 - t / static_cast<float>(fadeTime);
    ApplyAlpha(currentA);
}

void SplashScreenMenu::FadeIn() {
    const float t = fadeTimer.Seconds();
    if (t >= static_cast<float>(fadeTime)) {
        // The cover stays up at the last frame's opacity until the scene changes.
        currentAction = ACTION(Wait);
        return;
    }
    // Rises from 0 towards 1: 0.25 s into the 1 s fade gives 0.25.
    currentA = t / static_cast<float>(fadeTime);
    ApplyAlpha(currentA);
}

void SplashScreenMenu::BeginFadeIn() {
    // The length is set here, as it still holds the 2 s of the fade-out.
    fadeTime = kFadeInSeconds;
    ShowBlack(true);
    fadeTimer.Reset();
    currentAction = ACTION(FadeIn);
    currentA = 0;
}

void SplashScreenMenu::ShowRestartSplash() {
    if (InGameGUI* gui = LevelControl::gameGui.get().Get()) gui->CloseMenu();
    // FadeIn does not lift this refusal; within this class only the end of a fade-out does.
    LevelControl::allowPause = false;
    BeginFadeIn();
}

void SplashScreenMenu::ShowNextLevelSplash(int next) {
    SetSplashPicture(picture.Get(), SplashOf(next));
    BeginFadeIn();
}

}  // namespace game
