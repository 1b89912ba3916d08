#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <string>
#include <vector>

namespace eng {
class Collider;
}

namespace game {

class CutsceneManager;
class LevelControl;

/// Starts an animated cutscene once, when a team member walks in or uses it:
/// prepares the scene and, if it catches the end, places the player, switches
/// objects, adds a note and can end the level.
class CutsceneStartTrigger : public Component {
public:
    static constexpr int kMemberLayer = 8;
    static constexpr const char* kDryStartKey = "DryStart";

    bool destroyEnemies = false;
    bool catchEndOfCutscene = false;
    Ref<LevelControl> levelControl;
    Ref<CutsceneManager> cutsceneManager;
    Ref<Object> cutscene;
    Ref<Object> playerNewPosition;
    std::vector<Ref<Object>> enableForCutscene;
    std::vector<Ref<Object>> disableForCutscene;
    std::vector<Ref<Object>> enableAfterCutscene;
    std::vector<Ref<Object>> disableAfterCutscene;
    bool isLevelEnd = false;
    std::string nextLevel;
    std::string noteCode;
    /// A member walking in starts the cutscene; otherwise only the action button.
    bool triggerMode = true;

    virtual void StartAction(Object* owner);
    void OnTriggerEnter(eng::Collider* other) override;
    virtual void StartCutsceneActions();
    virtual void CutsceneEnded();

private:
    void StartOnce();
};

}  // namespace game
