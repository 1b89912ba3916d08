/*
 * Answers text lookups from two kinds of source: ByCode uses a language table kept between calls,
 * while Subtitle and SMS fetch a tab table on every call and pick a column by language. Each
 * lookup first brings the language up to date, because TableText reads currentLanguage without
 * checking it. English is the fallback for both kinds.
 */
#include "level/text/GetTranslate.h"

#include "level/common/Language.h"
#include "level/common/Table.h"

namespace game {

namespace {

constexpr std::string_view kSubsFolder = "Settings/Subs/";
constexpr std::string_view kSmsFolder = "Settings/SMS/";

}  // namespace

void GetTranslate::SetUP() { SwitchTo(language::Stored()); }

void GetTranslate::SwitchTo(const std::string& language) {
    currentLanguage = language;
    translate = std::make_shared<TextManager>(language);
}

// Every lookup starts here: a table loaded before the language option changed
// would otherwise keep answering in the old language.
void GetTranslate::FollowStoredLanguage() {
    if (!translate.get()) SetUP();
    std::string chosen = language::Chosen();
    if (currentLanguage.get() != chosen) SwitchTo(chosen);
}

std::string GetTranslate::ByCode(const std::string& code) {
    FollowStoredLanguage();
    std::string text = translate.get()->GetText(code);
    // GetText returns the code itself when it has no entry, so equality means untranslated. A text
    // that equals its code takes the English path too.
    if (text != code) return text;
    // Built anew on each miss, leaving the kept table alone.
    std::string english = TextManager(std::string(language::kEnglish)).GetText(code);
    return english.empty() ? code : english;
}

std::optional<std::string> GetTranslate::TableText(const std::string& tableText, const std::string& code) {
    table::LanguageTable table(tableText);
    // No row gives nullopt, a row with no text gives ""; SMS answers the two differently, Subtitle
    // does not.
    if (!table.HasRow(code)) return std::nullopt;
    int row = table.FirstRow(code);
    std::string text = table.Cell(row, table.LastColumn(currentLanguage.get()));
    return text.empty() ? table.Cell(row, table.LastColumn(language::kEnglish)) : text;
}

std::string GetTranslate::Subtitle(const std::string& charNameCode, const std::string& messageCode) {
    FollowStoredLanguage();
    auto tableText = table::Load(std::string(kSubsFolder) + charNameCode);
    if (!tableText) return kNoSubtitleTable;
    return TableText(*tableText, messageCode).value_or("");
}

std::string GetTranslate::SMS(const std::string& messageCode) { return SMS(messageCode, kDefaultSmsFile); }

std::string GetTranslate::SMS(const std::string& messageCode, const std::string& translationFile) {
    FollowStoredLanguage();
    auto tableText = table::Load(std::string(kSmsFolder) + translationFile);
    if (!tableText) return kNoSmsTable;
    auto text = TableText(*tableText, messageCode);
    if (!text) return messageCode;
    return text->empty() ? messageCode + ": Translation is not found" : *text;
}

}  // namespace game
