#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"

#include <string>

namespace game {

/// A movie scene's controller: plays "<cutsceneName>.mp4" full screen as the
/// scene starts (the frame loop waits for it), then loads `levelToload`
/// behind the loading splash, 2 s after the film ended.
class NextLevelLoader : public Component {
public:
    /// Between the end of the film and the splash's fade-in, seconds.
    static constexpr float kPauseAfterFilm = 1;

    std::string cutsceneName;
    std::string levelToload;

    void OnStart() override;
    virtual void StartGame();
    virtual void LoadLevel();
};

/// A second movie loader, the same as the first, for scenes that hold two.
class NextLevelLoader1 : public NextLevelLoader {};

}  // namespace game
