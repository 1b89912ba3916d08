// The screenshot key and the rating button's blinking.
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Image.h"
#include "hub/tools/RateUsBlinker.h"
#include "hub/tools/Screener.h"
#include "tests/hub/FrontEndFixture.h"

#include <filesystem>

using namespace eng;
using namespace game;

namespace {

class ToolsTest : public frontend_test::FrontEndTest {};

TEST_F(ToolsTest, ShotsGoBesideTheDataFolderUnderADatedName) {
    // The folder is a sibling of the data folder: the last part of the path is dropped and
    // Screenshots/ takes its place. A path without a slash has no parent to keep, so the result is
    // relative.
    EXPECT_EQ(Screener::ShotFolder("/home/me/game/Assets"), "/home/me/game/Screenshots/");
    EXPECT_EQ(Screener::ShotFolder("Data"), "Screenshots/");
    const std::string name = Screener::ShotName();
    // Fixed-width fields make every name 34 characters long, with the hour at index 22: 11 for the
    // prefix, then 5 for the year and 3 each for month and day with their underscores. The length
    // is asserted first because substr throws on a start past the end.
    ASSERT_EQ(name.size(), std::string("screenshot_2024_01_31_12_59_59.png").size());
    EXPECT_EQ(name.rfind("screenshot_", 0), 0u);
    const int hour = std::stoi(name.substr(22, 2));
    EXPECT_GE(hour, 1);  // the twelve-hour clock
    EXPECT_LE(hour, 12);
}

TEST_F(ToolsTest, ScreenerMakesItsFolderAndReportsAShotThatWasNotWritten) {
    const auto data =
        std::filesystem::temp_directory_path() / ("korvath-shots-" + std::to_string(::getpid())) / "Assets";
    // Clears what an earlier run with the same process id may have left, so the folder found below
    // was made by the key press.
    std::filesystem::remove_all(data.parent_path());
    const std::string oldPath = Application::DataPath();
    Application::SetDataPath(data.string());
    WriteResource("Scenes/Dev.yaml", "- name: Player\n- name: Tool\n  Screener: {hidePlayer: true}\n");
    ASSERT_TRUE(world().LoadSceneNow("Dev"));
    Tick();
    expectErrors = true;
    Input::Push(InputEvent::KeyDown(KeyCode::B));
    // The shot spans two ticks: this one makes the folder and hides the player without an error,
    // the next shows the player again and reports the missing picture.
    Tick();
    EXPECT_TRUE(std::filesystem::is_directory(data.parent_path() / "Screenshots"));
    EXPECT_FALSE(world().Find("/Player")->activeSelf());
    EXPECT_TRUE(errors.empty());
    Tick();  // no renderer here, so no picture was taken
    EXPECT_TRUE(world().Find("/Player")->activeSelf());
    EXPECT_TRUE(ErrorMentions("was not written"));
    Application::SetDataPath(oldPath);
    std::filesystem::remove_all(data.parent_path());
}

TEST_F(ToolsTest, RatingButtonBlinksPastTheGroupUntilRated) {
    const char* scene = "- name: Rate\n  Image: {}\n  RateUsBlinker: {rateImg: ., lastMissionToBlink: 2}\n";
    WriteResource("Scenes/Rate.yaml", scene);
    struct Case {
        int cleared;
        bool rated, blinks;
    };
    // The limit is exclusive: with lastMissionToBlink at 2, a cleared group of 2 stays still and 3
    // blinks, unless the rating is stored.
    for (Case c : {Case{2, false, false}, Case{3, false, true}, Case{3, true, false}}) {
        SCOPED_TRACE(c.cleared);
        Settings::DeleteAll();
        Settings::SetInt("ShelterLastClearedGroup", c.cleared);
        if (c.rated) Settings::SetInt("GameIsRated", 1);
        ASSERT_TRUE(world().LoadSceneNow("Rate"));
        // The timer counts from the game's start: past the first case, the first change comes at once.
        if (c.cleared == 2) Seconds(1.2f);
        Seconds(0.5f);
        Image* image = world().Find("/Rate")->GetComponent<Image>();
        EXPECT_EQ(image->color != Color::White(), c.blinks);
        // In the blinking case the image is tinted at this moment, so stopping has to restore
        // white and not just freeze the colour.
        world().Find("/Rate")->SendMessage("StopBlinking", {}, true);
        Seconds(1.2f);
        EXPECT_EQ(image->color, Color::White());
    }
}

}  // namespace
