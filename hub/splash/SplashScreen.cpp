/*
 * Covers the screen with a picture and fades it out at scene start, or in before a scene change.
 * OnFrame runs whatever step currentAction holds: FadeOut or FadeIn while a fade lasts, then Wait.
 * OnCreate finds the widgets and OnStart begins the fade-out; the Show operations set the fade's
 * length and then call BeginFadeIn. Since the state is class-wide, the static operations work on
 * the widgets found last and need no instance.
 */
#include "hub/splash/SplashScreen.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/splash/SplashCover.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "level/text/GetTranslate.h"

namespace game {

COMPONENT(SplashScreen, Component) {
    FIELD(loadSpecial);
    MESSAGE(ShowRestartSplash);
    // Controls in scene data call the instance form, whose index is not read.
    kvBuilder.Message("ShowNextLevelSplash",
                      static_cast<void (SplashScreen::*)(int)>(&SplashScreen::ShowNextLevelSplash));
}

namespace {
void ShowBlack(bool show) {
    if (Object* o = SplashScreen::black.get().Get()) o->SetActive(show);
}

void CloseGameMenu() {
    if (InGameGUI* gui = LevelControl::gameGui.get().Get()) gui->CloseMenu();
}
}  // namespace

// The widgets are found by name along the chain Black, Splash, Text. A missing link leaves it and
// those below it null, which the code that uses them checks for.
void SplashScreen::OnCreate() {
    Object* blackObject = object().Find("Black");
    black = blackObject;
    blackImg = blackObject ? blackObject->GetComponent<Image>() : nullptr;
    Object* splashObject = blackObject ? blackObject->Find("Splash") : nullptr;
    picture = splashObject ? splashObject->GetComponent<Image>() : nullptr;
    Object* caption = splashObject ? splashObject->Find("Text") : nullptr;
    text = caption ? caption->GetComponent<Text>() : nullptr;
    fadeTimer = Timer{};
    // Kept because FadeOut needs the same name to unload the picture.
    currentSceneName = World::Get().activeSceneName();
    if (loadSpecial == -1) {
        SetSplashPicture(picture.get().Get(), LoadLevelSprite(currentSceneName));
    }
}

void SplashScreen::OnStart() {
    if (Text* caption = text.get().Get()) caption->SetText(GetTranslate::ByCode("LOADSCREEN"));
    TurnSplashOn();
}

void SplashScreen::OnFrame() { currentAction.get()(); }

void SplashScreen::TurnSplashOn() {
    LevelControl::allowPause = false;
    fadeTime = kFadeOutSeconds;
    ShowBlack(true);
    fadeTimer.get().Reset();
    currentAction = ACTION(FadeOut);
    currentA = 1;
}

void SplashScreen::FadeOut() {
    const float t = fadeTimer.get().Seconds();
    // The last step returns before setting an opacity, so the cover may still be slightly visible;
    // switching the black object off hides it fully.
    if (t >= static_cast<float>(fadeTime.get())) {
        ShowBlack(false);
        LevelControl::allowPause = true;
        // Leaving FadeOut makes the ending run once; otherwise each later frame would allow the
        // pause again and repeat the unload.
        currentAction = STATIC_ACTION(SplashScreen::Wait);
        // The loader lets go of the picture, but the image keeps it: a restart
        // fades in over the picture that is already there, and it is freed
        // once the next fade-in puts its own.
        if (Image* image = picture.get().Get(); image && image->sprite)
            Resources::Unload(kSplashFolder + currentSceneName.get());
        return;
    }
    // Falls from 1 to 0 over the fade: 0.5 s into a 2 s fade gives 0.75.
    currentA = 1 - t / static_cast<float>(fadeTime.get());
    ApplyAlpha(currentA);
}

void SplashScreen::FadeIn() {
    const float t = fadeTimer.get().Seconds();
    // Unlike FadeOut, the end leaves the cover switched on at the last opacity set, so it still
    // hides the scene until the next one loads.
    if (t >= static_cast<float>(fadeTime.get())) {
        LevelControl::allowPause = true;
        currentAction = STATIC_ACTION(SplashScreen::Wait);
        return;
    }
    currentA = t / static_cast<float>(fadeTime.get());
    ApplyAlpha(currentA);
}

void SplashScreen::Wait() {}

void SplashScreen::ApplyAlpha(float alpha) {
    SetSplashAlpha(blackImg.get().Get(), picture.get().Get(), text.get().Get(), alpha);
}

std::shared_ptr<Sprite> SplashScreen::LoadLevelSprite(const std::string& levelName) {
    return Resources::Load<Sprite>(kSplashFolder + levelName);
}

// The caller sets fadeTime beforehand, as FadeIn divides by it. The 0 is only stored here; the
// widgets get their opacity when FadeIn next runs.
void SplashScreen::BeginFadeIn() {
    ShowBlack(true);
    fadeTimer.get().Reset();
    currentAction = STATIC_ACTION(SplashScreen::FadeIn);
    currentA = 0;
}

void SplashScreen::ShowNextLevelSplash(const std::string& next) {
    fadeTime = kFadeInSeconds;
    LevelControl::allowPause = false;
    CloseGameMenu();
    ShowBlack(true);
    // The picture is loaded before BeginFadeIn resets the timer, so loading time is not taken from
    // the fade.
    SetSplashPicture(picture.get().Get(), LoadLevelSprite(next));
    BeginFadeIn();
}

void SplashScreen::ShowNextLevelSplashMenu(const std::string& next) {
    fadeTime = kFadeInSeconds;
    SetSplashPicture(picture.get().Get(), LoadLevelSprite(next));
    BeginFadeIn();
}

void SplashScreen::ShowRestartSplash() {
    fadeTime = kFadeInSeconds;
    CloseGameMenu();
    ShowBlack(true);
    LevelControl::allowPause = false;
    BeginFadeIn();
}

// The int picks this overload, which keeps the current picture; the overload taking a scene name
// is the one that changes it.
void SplashScreen::ShowNextLevelSplash(int /*next*/) { ShowRestartSplash(); }

}  // namespace game
