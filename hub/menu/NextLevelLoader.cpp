/*
 * Runs a chain of delayed calls: OnStart plays the film, StartGame raises the splash, and
 * LoadLevel changes the scene after the splash's fade time.
 */
#include "hub/menu/NextLevelLoader.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/video/Video.h"
#include "hub/splash/SplashScreen.h"

namespace game {

COMPONENT(NextLevelLoader, Component) {
    FIELD(cutsceneName);
    FIELD(levelToload);
    MESSAGE(StartGame);
    MESSAGE(LoadLevel);
}

// Registered under its own name with NextLevelLoader as base, adding no fields or messages.
COMPONENT(NextLevelLoader1, NextLevelLoader) {}

void NextLevelLoader::OnStart() {
    Video::PlayFullScreen(cutsceneName + ".mp4");
    CallAfter(kPauseAfterFilm, ACTION(StartGame));
}

void NextLevelLoader::StartGame() {
    SplashScreen::ShowNextLevelSplashMenu(levelToload);
    CallAfter(static_cast<float>(SplashScreen::fadeTime.get()), ACTION(LoadLevel));
}

void NextLevelLoader::LoadLevel() { World::Get().LoadScene(levelToload); }

}  // namespace game
