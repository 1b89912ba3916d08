// Loading canvases: a scene whose components change the scene fades in the
// shared splash, whose references must name this scene's canvas; without
// one they still name the last scene's destroyed objects and nothing covers
// the change.
#include "engine/scene/Object.h"
#include "hub/menu/Credits.h"
#include "hub/menu/MainMenu.h"
#include "hub/menu/NextLevelLoader.h"
#include "hub/splash/SplashScreen.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/gui/InGameGUI.h"
#include "tests/playtest/checks/Rules.h"

namespace playtest::checks {

namespace {

/// The component of the object that starts a change of scene behind the splash, if any.
std::string_view SceneChanger(const eng::Object& object) {
    if (object.GetComponent<game::InGameGUI>()) return "InGameGUI";
    if (object.GetComponent<game::MainMenu>()) return "MainMenu";
    if (object.GetComponent<game::Credits>()) return "Credits";
    if (object.GetComponent<game::NextLevelLoader>()) return "NextLevelLoader";
    if (object.GetComponent<game::VantarsShelterMenu>()) return "VantarsShelterMenu";
    return {};
}

}  // namespace

void CheckLoadingCanvas(const CheckedFile& file, Problems& problems) {
    if (!file.scene) return;
    const eng::Object* changer = nullptr;
    std::string_view kind;
    bool canvas = false;
    file.ForEachObject([&](eng::Object& object) {
        if (object.GetComponent<game::SplashScreen>()) canvas = true;
        if (!changer && !(kind = SceneChanger(object)).empty()) changer = &object;
    });
    if (changer && !canvas)
        problems.push_back(file.places.Where(*changer, kind) + ": " + std::string(kind) +
                           " loads other scenes, but the scene has no loading canvas (Prefabs/Gui/LoadScreenCanvas)");
}

}  // namespace playtest::checks
