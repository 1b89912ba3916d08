/*
 * Checks how a text code turns into the text a player reads, through language files, SMS tables
 * and subtitle tables. The fixture writes small tables with deliberate gaps, a test stores a
 * language name in the settings, and the static GetTranslate lookups are compared with the
 * expected text or fallback. Language files alternate a code line with a text line, while the
 * other tables are tab-separated with a header naming the languages. The lookups share the loaded
 * language, so a changed setting has to be noticed by the next lookup of whatever kind.
 */
#include "engine/settings/Settings.h"
#include "level/text/GetTranslate.h"
#include "tests/level/LevelFixture.h"

namespace {

using namespace game;
using level_test::LevelTest;

class LocalisationTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // Lines are read in pairs, so an empty line is an empty text and not a separator. BLANK is
        // empty in English, EMPTYRU is empty only in Russian, and ONLYEN has no Russian entry at
        // all.
        WriteTable("Languages/English", "HELLO\nHello\nONLYEN\nEnglish only\nBLANK\n\nEMPTYRU\nNot empty");
        WriteTable("Languages/Russian", "HELLO\nПривет\nEMPTYRU\n\nLAST\nПоследний");
        const std::string header = "Code\tEnglish\tRussian\n";
        // NOTE10 stands before NOTE1 on purpose, because the SMS test depends on that order. NOTE2
        // lacks its Russian text and NOTE3 lacks both.
        WriteTable("Settings/SMS/DefaultSMSFile", header +
                                                      "NOTE10\tTenth\tДесятая\n"
                                                      "NOTE1\tFirst\tПервая\n"
                                                      "NOTE2\tSecond\t\n"
                                                      "NOTE3\t\t");
        WriteTable("Settings/Subs/CHARA", header + "HI\tHi there\tЗдравствуй\nBYE\tBye\t");
    }
    // Only the setting is written; the next lookup has to pick up the change by itself.
    void Choose(const std::string& language) { Settings::SetString("Language", language); }
};

TEST_F(LocalisationTest, CodesTranslateWithEnglishAndThenTheCodeAsFallbacks) {
    Choose("Russian");
    EXPECT_EQ(GetTranslate::ByCode("HELLO"), "Привет");
    EXPECT_EQ(GetTranslate::ByCode("ONLYEN"), "English only");
    EXPECT_EQ(GetTranslate::currentLanguage.get(), "Russian");
    EXPECT_EQ(GetTranslate::ByCode("NOWHERE"), "NOWHERE");
    EXPECT_EQ(GetTranslate::ByCode("BLANK"), "BLANK");  // an empty English text gives the code
    EXPECT_EQ(GetTranslate::ByCode("EMPTYRU"), "");     // an empty chosen text stays empty
}

TEST_F(LocalisationTest, NoStoredLanguageMeansEnglish) {
    EXPECT_EQ(GetTranslate::ByCode("HELLO"), "Hello");
    EXPECT_EQ(GetTranslate::currentLanguage.get(), "English");
    EXPECT_EQ(GetTranslate::SMS("NOTE2"), "Second");
}

TEST_F(LocalisationTest, LanguageFilesTakeAnyLineEndingAndTheLastOfARepeatedCode) {
    // A pair of \r\n has to count as one break. Counted as two, it would add an empty line and
    // shift every later code onto a text line.
    WriteTable("Languages/Turkish", "A\r\nBir\rB\nIki\r\nA\nYine bir\nTAIL");
    TextManager turkish("Turkish");
    EXPECT_EQ(turkish.GetText("A"), "Yine bir");
    EXPECT_EQ(turkish.GetText("B"), "Iki");
    EXPECT_EQ(turkish.GetText("TAIL"), "TAIL");  // a code without its text line is dropped
    // Seven lines give three pairs and a lone TAIL. The second A overwrites the first, leaving A
    // and B.
    EXPECT_EQ(turkish.textTable.size(), 2u);
    TextManager missing("Klingon");
    EXPECT_TRUE(missing.textTable.empty());
    EXPECT_FALSE(missing.LoadLanguage("../Settings/SMS/DefaultSMSFile"));  // never outside Languages/
}

TEST_F(LocalisationTest, EveryLookupFollowsALanguageChange) {
    EXPECT_EQ(GetTranslate::ByCode("HELLO"), "Hello");
    Choose("Russian");
    EXPECT_EQ(GetTranslate::ByCode("HELLO"), "Привет");
    Choose("English");
    EXPECT_EQ(GetTranslate::SMS("NOTE10"), "Tenth");
    Choose("Russian");
    EXPECT_EQ(GetTranslate::SMS("NOTE10"), "Десятая");
    EXPECT_EQ(GetTranslate::Subtitle("CHARA", "HI"), "Здравствуй");
    Choose("");
    EXPECT_EQ(GetTranslate::Subtitle("CHARA", "HI"), "Hi there");
    EXPECT_EQ(GetTranslate::currentLanguage.get(), "English");
}

TEST_F(LocalisationTest, AnUnsafeLanguageNameLoadsNothing) {
    Choose("../Settings/SMS/DefaultSMSFile");
    // The stored name points at a table that does exist, yet it is refused and the chosen table
    // stays empty. HELLO then comes from the English fallback.
    EXPECT_EQ(GetTranslate::ByCode("HELLO"), "Hello");
    EXPECT_TRUE(GetTranslate::translate.get()->textTable.empty());
}

TEST_F(LocalisationTest, SmsTextsAndTheirFallbacks) {
    Choose("Russian");
    EXPECT_EQ(GetTranslate::SMS("NOTE1"), "Десятая");  // NOTE1 stands inside NOTE10, which comes first
    EXPECT_EQ(GetTranslate::SMS("NOTE2"), "Second");
    EXPECT_EQ(GetTranslate::SMS("NOTE3"), "NOTE3: Translation is not found");
    // A code without a row comes back as it is, unlike NOTE3, whose row exists but has no text in
    // either language.
    EXPECT_EQ(GetTranslate::SMS("NOTE9"), "NOTE9");
    EXPECT_EQ(GetTranslate::SMS("NOTE2", "Missing"), GetTranslate::kNoSmsTable);
}

TEST_F(LocalisationTest, SubtitlesAndTheirFallbacks) {
    Choose("Russian");
    EXPECT_EQ(GetTranslate::Subtitle("CHARA", "BYE"), "Bye");
    // Unlike an SMS, a subtitle with an unknown code gives an empty text and not the code.
    EXPECT_EQ(GetTranslate::Subtitle("CHARA", "WHAT"), "");
    EXPECT_EQ(GetTranslate::Subtitle("CHARB", "HI"), GetTranslate::kNoSubtitleTable);
    // Columns are the last header cells that hold the name.
    WriteTable("Settings/Subs/CHARC", "Code\tEnglish old\tEnglish\nHI\tOld hi\tNew hi");
    Choose("English");
    EXPECT_EQ(GetTranslate::Subtitle("CHARC", "HI"), "New hi");
}

}  // namespace
