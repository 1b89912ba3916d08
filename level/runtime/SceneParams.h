#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <vector>

namespace game {

/// What one level or hub scene is made of: its sector modules, the root of its
/// patrol points and its music. Sits on "_SceneParameters"; all content.
class SceneParams : public Component {
public:
    static constexpr const char* kGlobalVolumeKey = "GlobalVolume";

    /// One module per sector; the index is the sector id.
    std::vector<Ref<Object>> sectorModules;
    /// Its child "0", "1", ... holds that sector's patrol groups.
    Ref<Object> levelPatrolPoints;
    AudioClipPtr levelMusic;
    bool levelIsShelter = false;

    /// Applies the listener volume and starts the level music; runs after the
    /// music player's creation step, which provides the source.
    void OnCreate() override;
};

}  // namespace game
