/*
 * Switches between level and action music from a volume or a chain. The clips live in static
 * members of MusicPlayer, while starting and stopping goes through the player found in the scene.
 * A clip can therefore be installed without a player; only the switch needs one, and its absence
 * is logged.
 */
#include "missions/effects/MusicTriggers.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "level/music/MusicPlayer.h"
#include "level/runtime/LevelControl.h"
#include "missions/common/SceneServices.h"

namespace game {

COMPONENT(MusicTrigger, Component) { FIELD(startAction); }

COMPONENT(MusicBox, ProtoMissionTrigger) {
    FIELD(music);
    FIELD(musicType);
    FIELD(startToPlay);
    FIELD(activateMissionTrigger);
}

namespace {

MusicPlayer* ScenePlayer(const Component& asker) {
    MusicPlayer* player = SceneMusicPlayer();
    if (!player) Log::Warning("{}: the scene has no music player", asker.object().Path());
    return player;
}

}  // namespace

void MusicTrigger::OnTriggerEnter(Collider* other) {
    // Anything but a team member is ignored and leaves the trigger armed.
    if (!IsTeamMember(other)) return;
    if (MusicPlayer* player = ScenePlayer(*this)) {
        if (startAction)
            player->StartActionMusic();
        else
            player->StopActionMusic();
    }
    // The trigger is spent even when no music player was found.
    object().SetActive(false);
}

void MusicBox::MakeAction() {
    // Without a clip startToPlay has no effect either, but the chain still goes on.
    if (music) {
        bool action = musicType == musT::actionMusic;
        if (action)
            MusicPlayer::actionMusic = music;
        else
            MusicPlayer::levelMusic = music;
        // The clip is stored before the player is asked to switch. Level music has no start call
        // of its own here: stopping the action music is the way back to it.
        if (startToPlay) {
            if (MusicPlayer* player = ScenePlayer(*this)) {
                if (action)
                    player->StartActionMusic();
                else
                    player->StopActionMusic();
            }
        }
    }
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
}

}  // namespace game
