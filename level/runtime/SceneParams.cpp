/*
 * Sets the listener volume from the settings and then starts the scene's music, if it has any,
 * when the component is created.
 */
#include "level/runtime/SceneParams.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/settings/Settings.h"
#include "level/music/MusicPlayer.h"

namespace game {

// After the music player's creation (-20), which provides the music source.
COMPONENT(SceneParams, Component) {
    FIELD(sectorModules);
    FIELD(levelPatrolPoints);
    FIELD(levelMusic);
    FIELD(levelIsShelter);
    CREATE_ORDER(-10);
}

void SceneParams::OnCreate() {
    // Only the first sector is checked; a failure is logged and the sound setup still runs.
    if (sectorModules.empty() || !sectorModules.front())
        Log::Error("{}: Scene sectors doesn't setup well. Scene can't be played", object().Path());
    AudioListener::volume = Settings::GetFloat(kGlobalVolumeKey, 1.0f);
    if (levelMusic) {
        MusicPlayer::LoadLevelMusic(levelMusic);
        MusicPlayer::PlayMusic(levelMusic);
    }
}

}  // namespace game
