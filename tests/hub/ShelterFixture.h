#pragma once
// The shipped "Shelter" scene on the real engine, loaded from a private copy
// of the resources: the tables and templates can be replaced per test without
// touching the shipped ones, the save lives in a folder that a test can close
// and reopen as a restart would, and the mission scene is a stub.
#include "engine/input/AxisConfig.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Reflection.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/splash/SplashScreen.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/progress/Purchase.h"
#include "tests/support/WorldFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace shelter_test {

/// Stands in for the camera's reflection add-on, which the GUI tells the
/// shader level.
class HubReflectionSwitch : public eng::Component {
public:
    void TurnSSR(bool) {}
};

inline std::string ReadShipped(const std::filesystem::path& path) {
    std::ifstream in(std::filesystem::path("resources") / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ShelterTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        WorldTest::SetUp();
        root_ = fs::temp_directory_path() / ("korvath-shelter-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "Scenes");
        // Tables and templates are copied or linked one level down, so that a
        // test may write its own beside the shipped ones.
        for (const auto& entry : fs::directory_iterator("resources")) {
            const auto name = entry.path().filename();
            if (!entry.is_directory() || name == "Scenes") continue;
            if (name == "Settings") {
                fs::copy(entry.path(), root_ / name, fs::copy_options::recursive);
            } else if (name == "Prefabs") {
                fs::create_directory(root_ / name);
                for (const auto& inner : fs::directory_iterator(entry.path()))
                    fs::create_symlink(fs::absolute(inner.path()), root_ / name / inner.path().filename());
            } else {
                fs::create_directory_symlink(fs::absolute(entry.path()), root_ / name);
            }
        }
        fs::create_directory_symlink(fs::absolute("resources/Scenes/Parts"), root_ / "Scenes" / "Parts");
        fs::copy_file("resources/Scenes/Range.yaml", root_ / "Scenes" / "Range.yaml");
        std::string shelter = ReadShipped("Scenes/Shelter.yaml");
        const std::string camera = "          Camera: {";
        size_t at = shelter.find(camera);
        ASSERT_NE(at, std::string::npos);
        shelter.insert(at, "          HubReflectionSwitch: {}\n");
        std::ofstream(root_ / "Scenes" / "Shelter.yaml") << shelter;
        // The mission scene is another's: a stub stands for it here.
        std::ofstream(root_ / "Scenes" / "Works.yaml") << "- name: WorksStub\n";
        eng::Resources::SetRoot(root_);
        saveFolder_ = root_.string() + "-save";
        fs::remove_all(saveFolder_);
        OpenSave();
        eng::Input::Reset();
        eng::Input::ConfigureAxes(eng::ReadAxisConfig(ReadShipped("Settings/InputAxes.yaml"), "InputAxes.yaml"));
        game::VantarsShelterMenu::ForgetRun();
        game::Purchase::initialized = false;
    }
    void TearDown() override {
        eng::Input::Reset();
        eng::Settings::Close();
        WorldTest::TearDown();
        std::filesystem::remove_all(root_);
        std::filesystem::remove_all(saveFolder_);
    }

    void OpenSave() {
        ASSERT_TRUE(eng::Settings::Open(saveFolder_));
        eng::Settings::SetString("Language", "English");
    }
    /// The program quits and starts again: the scene and everything in memory
    /// go, the save is read back from its folder.
    void Restart() {
        world().Reset();
        eng::Settings::Close();
        eng::ClassWideState::ResetAll();
        eng::Resources::ClearCache();
        OpenSave();
    }
    /// Replaces a table (or any resource) of this test's copy; the shipped
    /// file it stood in for is left as it is.
    void WriteOwn(const std::string& path, const std::string& text) {
        auto full = root_ / path;
        UnlinkFolders(full.parent_path());
        std::filesystem::create_directories(full.parent_path());
        if (std::filesystem::is_symlink(full)) std::filesystem::remove(full);
        std::ofstream(full, std::ios::binary) << text;
        eng::Resources::ClearCache();
    }
    /// Each folder on the way that links to a shipped one becomes a folder of
    /// its own holding links to the shipped entries, so that a write into it
    /// does not reach the shipped folder.
    void UnlinkFolders(const std::filesystem::path& folder) {
        namespace fs = std::filesystem;
        fs::path at = root_;
        for (const auto& part : folder.lexically_relative(root_)) {
            at /= part;
            if (!fs::is_symlink(at)) continue;
            const fs::path shipped = fs::read_symlink(at);
            fs::remove(at);
            fs::create_directory(at);
            for (const auto& entry : fs::directory_iterator(shipped))
                fs::create_symlink(fs::absolute(entry.path()), at / entry.path().filename());
        }
    }
    void SetWallet(int regular, int premium, int points) {
        eng::Settings::SetString(game::Purchase::kKey, std::to_string(regular) + ":" + std::to_string(premium) + ":" +
                                                           std::to_string(points));
        game::Purchase::ForceInit();
    }

    /// Loads the hub and runs its first frames, as the game does after the
    /// splash from the main menu.
    game::VantarsShelterMenu* LoadShelter() {
        if (!world().LoadSceneNow("Shelter")) return nullptr;
        Frames(static_cast<int>(kSplashOver / kFrame));
        return eng::FindObjectOfType<game::VantarsShelterMenu>();
    }
    bool Active(const std::string& path) {
        eng::Object* o = world().Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        eng::Object* o = world().Find(path);
        eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    void Click(const std::string& path) {
        eng::Object* o = world().Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<eng::Button>()->onClick.Invoke();
    }
    /// A press as a player's: refused while the button is unusable.
    void Press(const std::string& path) {
        eng::Object* o = world().Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<eng::Button>()->Press();
    }
    bool Usable(const std::string& path) {
        eng::Object* o = world().Find(path);
        auto* button = o ? o->GetComponent<eng::Button>() : nullptr;
        return button && button->interactable;
    }

    static constexpr float kFrame = 0.02f;
    // The splash fades out over 2 s as the hub starts, refusing the menu.
    static constexpr float kSplashOver = game::SplashScreen::kFadeOutSeconds + 0.1f;
    static constexpr const char* kCanvas = "/ShelterMenu/ShelterCanvas";
    std::filesystem::path root_;
    std::string saveFolder_;
};

}  // namespace shelter_test
