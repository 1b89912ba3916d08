// The shipped "_global" template holds everything the GUI binds by name, and
// every text in it is a code that all five languages translate.
#include "characters/controls/VantarGamepad.h"
#include "engine/animation/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/gui/InGameGUI.h"
#include "level/text/TextManager.h"
#include "tests/support/WorldFixture.h"

#include <string>

using namespace eng;
using namespace game;

namespace {

class GlobalTemplateTest : public testing_support::WorldTest {
protected:
    // The base fixture is set up first, then the resource root, because the prefab is loaded by a
    // path below it. A failed ASSERT here keeps the test body from running, so the tests can use
    // global without checking it again.
    void SetUp() override {
        WorldTest::SetUp();
        Resources::SetRoot("resources");
        global = Prefab::Load("Prefabs/Global");
        ASSERT_TRUE(global);
    }
    // Held as a member so that the template stays loaded for the whole test; both tests read it
    // directly.
    Prefab global;
};

TEST_F(GlobalTemplateTest, HoldsEveryObjectTheGuiLooksUp) {
    // The paths start below the template's root and are matched by name, spaces included, so
    // renaming or moving an object in the template breaks the lookup.
    const char* paths[] = {"BlackScreen",
                           "GuiCanvas/OnScreen",
                           "GuiCanvas/Controls",
                           "GuiCanvas/OnScreen/DamageRing",
                           "GuiCanvas/SubPanel/LeftIcon",
                           "GuiCanvas/SubPanel/CharName",
                           "GuiCanvas/SubPanel/Message",
                           "GuiCanvas/DeathPanel/Buttons/Shelter",
                           "GuiCanvas/Blackout",
                           "Menu Canvas/MainPanel/Stats/CachePanel/Text",
                           "Menu Canvas/MainPanel/Stats/PremPanel/Text",
                           "Menu Canvas/MainPanel/Menu Items/MenuButton Shelter",
                           "Menu Canvas/SkipButton",
                           "Menu Canvas/MainPanel/MenuDescription/Settings/ScrollContent/LookSlider",
                           "Menu Canvas/MainPanel/MenuDescription/Settings/ScrollContent/AimSlider",
                           "Menu Canvas/MainPanel/MenuDescription/Notes/ObjectivesPanel/ScrollContent",
                           "Menu Canvas/MainPanel/MenuDescription/SMS/ObjectivesPanel/ScrollContent",
                           "Menu Canvas/MainPanel/MenuDescription/Debug",
                           "Menu Canvas/BossHealth/Panel/HealthBar",
                           "Menu Canvas/Messages",
                           "Menu Canvas/ArenaStats/Enemies",
                           "Menu Canvas/ArenaStats/Wave",
                           "Menu Canvas/MessagePanel/WaveMessage"};
    // EXPECT lets the loop go on, so a single run names every path that is absent.
    for (const char* path : paths) EXPECT_NE(global->Find(path), nullptr) << path;

    // These widgets are reached through references stored in the template and not by path, so a
    // reference left unset shows up here and not in the list above.
    const OnScreenElements& hud = global->GetComponent<VantarGamepad>()->screenElements;
    for (const auto* widget : {hud.cross.Get(), hud.messageBarFill.Get(), hud.logBar.Get(), hud.healthBar.Get(),
                               hud.expBar.Get(), hud.weaponButton.Get(), hud.healthButton.Get()})
        EXPECT_NE(widget, nullptr);
    EXPECT_NE(hud.playerName.Get(), nullptr);
    // The log bar needs an Animation on its own object as well as the widget.
    EXPECT_NE(hud.logBar->object().GetComponent<Animation>(), nullptr);

    auto* gui = global->GetComponent<InGameGUI>();
    // ASSERT stops the test at a null panel, since missionCompletePanel is dereferenced right
    // after the loop.
    for (Object* panel :
         {gui->missionCompletePanel.Get(), gui->unlockBlueprintPanel.Get(), gui->unlockCharacterPanel.Get(),
          gui->gamepadCursor.Get(), gui->gamepadCursorDeathPanel.Get()})
        ASSERT_NE(panel, nullptr);
    // The panel has to ship switched off, or it would show from the start of a level.
    EXPECT_FALSE(gui->missionCompletePanel->activeSelf());
    EXPECT_NE(gui->missionCompleteAnimation.Get(), nullptr);
    // Every new note, SMS and picture message is announced by this sound.
    EXPECT_NE(gui->notificationSound, nullptr);
}

TEST_F(GlobalTemplateTest, EveryTextIsACodeOfAllFiveLanguages) {
    for (const char* language : {"English", "Russian", "Brazilian", "Japanese", "Turkish"}) {
        TextManager table(language);
        // An empty table would make every text below fail, so the test stops here and names the
        // language.
        ASSERT_FALSE(table.textTable.empty()) << language;
        for (Text* text : global->GetComponentsInChildren<Text>(true)) {
            // A text made up only of digits, slash, colon, space and the letters L and V counts as
            // a live value: "LV 3" or "0/10" is passed over, while "Level" is checked because of
            // its e.
            const std::string& code = text->text;
            // Live values (counts, names, messages) are written by the GUI itself.
            if (code.empty() || code.find_first_not_of("0123456789/: LV") == std::string::npos) continue;
            // The text itself is the key and has to match exactly, so a code changed in the
            // template needs the same change in all five tables.
            EXPECT_TRUE(table.textTable.contains(code))
                << language << " lacks " << code << " at " << text->object().Path();
        }
    }
}

}  // namespace
