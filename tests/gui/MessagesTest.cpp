// The log bar, the action prompt and the subtitle panel, on game time.
#include "characters/ai/CharacterAI.h"
#include "level/runtime/LevelControl.h"
#include "tests/gui/GuiFixture.h"

#include <string>

using namespace eng;
using namespace game;

namespace {

// Drives the GUI's three text outputs on simulated game time and reads the results back from the
// scene by object path. Each test loads a level before it touches the GUI, then calls one of its
// methods, lets time run and looks at text, clips or pending calls. Checks on how long a line
// stays come in pairs around the expected moment, so a time that is too short fails as well as one
// that is too long.
class MessagesTest : public gui_test::GuiTest {
protected:
    std::string LogText() { return TextAt("/_global/GuiCanvas/OnScreen/LogBar/Text")->text; }
    // Asks the GUI's state and not the picture: this turns false while the closing clip is still
    // playing.
    bool LogOpen() { return gui->logAction == ACTION_OF(gui, ShowingLog); }
    Animation* SubtitleClips() { return At("/_global/GuiCanvas/SubPanel")->GetComponent<Animation>(); }
    bool SubtitleHidden() { return SubtitleClips()->IsPlaying("SubtitleDisappear"); }
    // A log line's own seconds start to count after this clip, so the tests add its length, read
    // from the clip itself, to their waits.
    float PopUp() {
        return At("/_global/GuiCanvas/OnScreen/LogBar")->GetComponent<Animation>()->GetState("LogBarPopUp")->length();
    }
};

TEST_F(MessagesTest, ImportantLineHoldsTheBarAgainstUnimportantOnes) {
    LoadLevel();
    // The bar has to be open first, because an important line that arrives on a closed bar does
    // not get the hold.
    gui->LogMessage("first", 2, false);
    gui->LogMessage("important", 2, true);
    EXPECT_EQ(LogText(), "important");
    EXPECT_TRUE(gui->importantMessage);
    gui->LogMessage("dropped", 2, false);
    EXPECT_EQ(LogText(), "important");

    // Another important line replaces it and gets its full time anew.
    GameSeconds(1.5f);
    gui->LogMessage("second important", 2, true);
    // Counted from the replacement, the bar is open at pop-up plus 1.9 s and closed at plus 2.1 s,
    // either side of the 2 s asked for. The line before was sent 1.5 s earlier, so its timer, if
    // kept, would close the bar at about plus 0.5 s.
    GameSeconds(PopUp() + 1.9f);
    EXPECT_TRUE(LogOpen());
    EXPECT_EQ(LogText(), "second important");
    GameSeconds(0.2f);
    EXPECT_FALSE(LogOpen());
    // The hold has to end with the bar, or the plain line below would be dropped.
    EXPECT_FALSE(gui->importantMessage);

    gui->LogMessage("after closing", 2, false);
    EXPECT_EQ(LogText(), "after closing");
}

TEST_F(MessagesTest, ImportantLineOnAClosedBarCanBeReplaced) {
    LoadLevel();
    gui->LogMessage("important", 5, true);
    EXPECT_FALSE(gui->importantMessage);
    gui->LogMessage("plain", 2, false);
    EXPECT_EQ(LogText(), "plain");
}

TEST_F(MessagesTest, NewerUnimportantLineGetsItsOwnFullTime) {
    LoadLevel();
    gui->LogMessage("one", 2, false);
    GameSeconds(0.5f);
    gui->LogMessage("two", 2, false);
    // The first line would end at pop-up plus 1.5 s from here, so the bar is still open at plus
    // 1.9 s only if the newer line has cancelled that end.
    GameSeconds(PopUp() + 1.9f);
    EXPECT_TRUE(LogOpen());
    GameSeconds(0.2f);
    EXPECT_FALSE(LogOpen());
    EXPECT_TRUE(At("/_global/GuiCanvas/OnScreen/LogBar")->GetComponent<Animation>()->IsPlaying("LogBarClose"));
}

TEST_F(MessagesTest, ActionPromptShowsFillsAndHides) {
    LoadLevel();
    gui->SetMessageText("Open the gate");
    EXPECT_TRUE(Active("/_global/GuiCanvas/OnScreen/MessageBar"));
    EXPECT_EQ(TextAt("/_global/GuiCanvas/OnScreen/MessageBar/Text")->text, "Open the gate");
    gui->FillMessageBar(0.4f);
    EXPECT_FLOAT_EQ(ImageAt("/_global/GuiCanvas/OnScreen/MessageBar/Fill")->fillAmount, 0.4f);
    gui->DisableMessage();
    EXPECT_FALSE(Active("/_global/GuiCanvas/OnScreen/MessageBar"));
    // Hiding clears the text as well; the active flag alone would not show a stale prompt.
    EXPECT_EQ(TextAt("/_global/GuiCanvas/OnScreen/MessageBar/Text")->text, "");
}

struct SubtitleCase {
    int characters;
    float duration;
    // Seconds from the call to the start of the hiding clip.
    float visibleSeconds;
};

TEST_F(MessagesTest, SubtitleStaysForItsLengthWithinBounds) {
    // The time on screen is not the duration passed in: 40 characters with duration 2 stay 6 s,
    // and 10 with duration 1 stay 2.5 s. A duration of zero and a very long text both end at 60 s.
    const SubtitleCase cases[] = {{40, 2, 6}, {10, 1, 2.5f}, {25, 0, 60}, {700, 0.5f, 60}};
    LoadLevel();
    for (const auto& c : cases) {
        gui->ShowSubtitlesNT("GAMEINFO", std::string(c.characters, 'a'), c.duration, nullptr);
        GameSeconds(c.visibleSeconds - 0.1f, 0.05f);
        EXPECT_FALSE(SubtitleHidden()) << c.characters << " characters, duration " << c.duration;
        GameSeconds(0.2f, 0.05f);
        EXPECT_TRUE(SubtitleHidden()) << c.characters << " characters, duration " << c.duration;
        EXPECT_TRUE(Active("/_global/GuiCanvas/SubPanel"));  // the clip hides it; the panel stays on
    }
}

TEST_F(MessagesTest, NewSubtitleReplacesTheOldOneAndItsHide) {
    LoadLevel();
    gui->ShowSubtitlesNT("GAMEINFO", "one", 0, nullptr);
    gui->ShowSubtitlesNT("GAMEINFO", "two", 2, nullptr);
    EXPECT_EQ(TextAt("/_global/GuiCanvas/SubPanel/Message")->text, "two");
    // Only the new line's hide is pending: the 60 s one of the first went.
    GameSeconds(2.6f, 0.05f);
    EXPECT_TRUE(SubtitleHidden());
}

TEST_F(MessagesTest, SubtitleSparesBulletTimeAndADelayedRestart) {
    LoadLevel();
    GameSeconds(InGameGUI::kBulletTimeCooldown);
    gui->BulletTime(2);
    gui->RestartLevel();
    gui->ShowSubtitlesNT("GAMEINFO", "line", 2, nullptr);
    // These calls wait on the same GUI object as the subtitle's own hide, so showing a line may
    // cancel only that hide and not everything pending.
    EXPECT_TRUE(gui->IsCallPending(ACTION_OF(gui, EndBulletTime)));
    EXPECT_TRUE(gui->IsCallPending(ACTION_OF(gui, ActualRestart)));
    world().CreateObject("Made before the restart");
    GameSeconds(1.1f);
    EXPECT_EQ(world().Find("Made before the restart"), nullptr);  // the scene restarted
}

TEST_F(MessagesTest, SpokenLinesComeFromTheirTables) {
    // The first row names the columns, and each later row is a code and its text with a tab
    // between. HELLO is found in the NPC table although CHARDASK speaks it, while RELOAD comes
    // from the speaker's own table.
    WriteTable("Settings/Subs/NPC", "Code\tEnglish\nHELLO\tGood morning");
    WriteTable("Settings/Subs/CHARSELA", "Code\tEnglish\nRELOAD\tChanging mags");
    LoadTeamLevel();

    gui->ShowSubtitles("CHARDASK", "HELLO", 2);
    EXPECT_EQ(TextAt("/_global/GuiCanvas/SubPanel/CharName")->text, "Dask");
    EXPECT_EQ(TextAt("/_global/GuiCanvas/SubPanel/Message")->text, "Good morning");
    EXPECT_FALSE(ImageAt("/_global/GuiCanvas/SubPanel/LeftIcon")->enabled());

    // The speaker is given by number here: 3 selects both the name Sela and the CHARSELA table.
    gui->ShowCharacterSubtitles(3, "RELOAD");
    EXPECT_EQ(TextAt("/_global/GuiCanvas/SubPanel/CharName")->text, "Sela");
    EXPECT_EQ(TextAt("/_global/GuiCanvas/SubPanel/Message")->text, "Changing mags");

    // Shown as given, even when the text is a subtitle code.
    gui->ShowSubtitlesNT("GAMEINFO", "HELLO", 2, std::make_shared<Sprite>());
    EXPECT_EQ(TextAt("/_global/GuiCanvas/SubPanel/Message")->text, "HELLO");
    EXPECT_TRUE(ImageAt("/_global/GuiCanvas/SubPanel/LeftIcon")->enabled());
}

}  // namespace
