/*
 * MakeAction writes the settings flag, raises the black screen if asked, plays the film and goes
 * straight on to LL, which loads the scene. An empty cutsceneName only skips the film.
 */
#include "missions/cutscenes/FirstMissionEnd.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/video/Video.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "missions/cutscenes/VideoCutscene.h"

namespace game {

COMPONENT(FirstMissionEnd, ProtoMissionTrigger) {
    FIELD(levelToLoad);
    FIELD(keyToSave);
    FIELD(cutsceneName);
    FIELD(blackScreen);
    MESSAGE(MakeAction);
    MESSAGE(LL);
}

void FirstMissionEnd::MakeAction() {
    // Done first, so the flag is kept even if no scene gets loaded afterwards.
    if (keyToSave.empty())
        Log::Warning("{}: the mission end has no keyToSave; nothing is remembered", object().Path());
    else
        Settings::SetInt(keyToSave, 1);
    if (blackScreen)
        if (InGameGUI* gui = LevelControl::gameGui.get().Get()) gui->BlackScreen(true);
    if (!cutsceneName.empty()) eng::Video::PlayFullScreen(cutsceneName + VideoCutscene::kVideoExtension);
    LL();
}

void FirstMissionEnd::LL() {
    // Without a name the present scene simply goes on after the film.
    if (levelToLoad.empty()) {
        Log::Error("{}: the mission end has no levelToLoad", object().Path());
        return;
    }
    eng::World::Get().LoadScene(levelToLoad);
}

}  // namespace game
