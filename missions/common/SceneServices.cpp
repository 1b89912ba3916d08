/*
 * Looks up the scene's music player and tests whether a collider is on the members' layer.
 */
#include "missions/common/SceneServices.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "level/music/MusicPlayer.h"
#include "level/runtime/LevelControl.h"

namespace game {

MusicPlayer* SceneMusicPlayer() {
    if (MusicPlayer* player = LevelControl::musicPlayer.get().Get()) return player;
    // The result is null if there is no source either, or its object has no MusicPlayer, so
    // callers must check it.
    AudioSource* source = MusicPlayer::aud.get().Get();
    return source ? source->object().GetComponent<MusicPlayer>() : nullptr;
}

bool IsTeamMember(const Collider* other) { return other && other->object().layer == Layers::kMember; }

}  // namespace game
