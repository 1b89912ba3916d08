// The base's shipped briefing for the first objective group, played by the
// terminal in the real hub: every line in turn with its speaker, voiced, and
// every line written in each of the game's languages.
#include "engine/scene/Prefab.h"
#include "level/queries/LevelUtils.h"
#include "level/text/GetTranslate.h"
#include "missions/dialogs/MakeDialog.h"
#include "tests/hub/ShelterFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using game::MakeDialog;

// Plays the shipped briefing in the real hub, then examines its data without playing it. The first
// test samples the subtitle panel every frame and collects each change, so that order, speakers
// and wording are compared in one go. The second takes the line codes from the prefab and looks
// each one up in five languages. Both read shipped data, so a change to the English wording or the
// order of lines has to be made in the expected list too.
class BriefingTest : public shelter_test::ShelterTest {
protected:
    static constexpr const char* kBriefing = "Prefabs/ShelterDialogs/Dialog0";
    static constexpr const char* kSubPanel = "/_global/GuiCanvas/SubPanel";
    static constexpr const char* kSpeaker = "/_global/GuiCanvas/SubPanel/CharName";
    static constexpr const char* kMessage = "/_global/GuiCanvas/SubPanel/Message";
    // Four voiced lines of under 4 s, each with a short breath after it.
    static constexpr float kLongestBriefing = 20;

    // Reads the component from the prefab itself, without a scene. The result is null when the
    // prefab does not load, so callers check it first.
    MakeDialog* ShippedBriefing() {
        eng::Prefab briefing = eng::Prefab::Load(kBriefing);
        return briefing ? briefing->GetComponent<MakeDialog>() : nullptr;
    }
};

TEST_F(BriefingTest, TheFirstGroupHearsEveryLineInTurnFromItsSpeaker) {
    ASSERT_NE(LoadShelter(), nullptr);
    std::vector<std::pair<std::string, std::string>> shown;
    // Four lines of under 4 s make less than 16 s, which leaves at least 4 s for the breaths. The
    // loop has no early exit, so a line too many would be caught as well.
    for (int frame = 0; frame < static_cast<int>(kLongestBriefing / kFrame); ++frame) {
        if (Active(kSubPanel)) {
            std::pair<std::string, std::string> line{TextAt(kSpeaker), TextAt(kMessage)};
            // A line stays up for many frames and is recorded only when speaker or text differs
            // from the last entry. Two identical lines in a row would therefore count as one.
            if (shown.empty() || shown.back() != line) shown.push_back(line);
        }
        Frames(1);
    }
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Sela", "A raider got into the Works with our ore ledger."},
        {"Dask", "The old Works? It's crawling with guards."},
        {"Sela", "Throw both pump switches, then clear the loading bay."},
        {"Dask", "Understood. Gear up, we move out."},
    };
    EXPECT_EQ(shown, expected);
    // Also shows that the dialog really finished within the time allowed.
    EXPECT_FALSE(game::LevelUtils::dialogInProgress);
}

TEST_F(BriefingTest, EveryLineIsVoicedAndWrittenInEachLanguage) {
    MakeDialog* briefing = ShippedBriefing();
    ASSERT_NE(briefing, nullptr);
    // An empty dialog would otherwise pass, since the loop would check nothing.
    ASSERT_FALSE(briefing->dialogLines.empty());
    for (const auto& line : briefing->dialogLines) {
        ASSERT_NE(line.voiceover, nullptr) << line.subtitleCode;
        EXPECT_GT(line.voiceover->length(), 1.0f) << line.subtitleCode;
        // Set again for every line, because the inner loop leaves the language at Turkish.
        eng::Settings::SetString("Language", "English");
        const std::string english = game::GetTranslate::Subtitle(briefing->subtitleSet, line.subtitleCode);
        EXPECT_FALSE(english.empty()) << line.subtitleCode;
        for (const char* language : {"Russian", "Brazilian", "Japanese", "Turkish"}) {
            eng::Settings::SetString("Language", language);
            const std::string text = game::GetTranslate::Subtitle(briefing->subtitleSet, line.subtitleCode);
            // A missing translation could show up as an empty text, as the English line or as the
            // text for a missing table, so each is ruled out separately.
            EXPECT_FALSE(text.empty()) << line.subtitleCode << " in " << language;
            EXPECT_NE(text, english) << line.subtitleCode << " in " << language;
            EXPECT_NE(text, game::GetTranslate::kNoSubtitleTable) << language;
        }
    }
}

}  // namespace
