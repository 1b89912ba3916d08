#pragma once
// Small helpers the mission-flow triggers share.
namespace game {

class InGameGUI;
class LevelControl;

/// The level controller on "_global", or nullptr.
LevelControl* SceneLevelControl();
/// The scene's in-game interface (the registry's, else the one on "_global"), or nullptr.
InGameGUI* SceneGui();

}  // namespace game
