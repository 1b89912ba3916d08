// The main menu's texts: its own translator, and the lines it fills in.
#include "engine/settings/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "hub/menu/MainMenu.h"
#include "level/text/GetTranslate.h"
#include "level/text/TextManager.h"

namespace game {

namespace {

constexpr const char* kEnglish = "English";

// Labels are optional; an unset one is skipped.
void SetText(Text* target, std::string value) {
    if (target) target->SetText(std::move(value));
}

}  // namespace

std::string MainMenu::GetMenuTranslatedString(const std::string& code) {
    // The language file is read anew for every code; the menu asks for few.
    TextManager chosen(chosenLanguage.get());
    std::string answer = chosen.GetText(code);
    // An empty text counts as missing, so a code can't be translated to nothing on purpose.
    if (!answer.empty()) return answer;
    TextManager english(kEnglish);
    answer = english.GetText(code);
    return answer.empty() ? code : answer;
}

void MainMenu::LoadLanguage() {
    // The English fallback isn't written to the settings, so OnCreate still recognises a first run
    // by the missing key.
    chosenLanguage = Settings::HasKey("Language") ? Settings::GetString("Language") : std::string(kEnglish);
}

// Labels and options hold codes until this runs and translated text afterwards, so it is meant for
// a freshly loaded scene.
void MainMenu::TranslateAllMenus() {
    for (Text* label : object().GetComponentsInChildren<Text>(true)) label->SetText(GetTranslate::ByCode(label->text));
    for (Dropdown* dropdown : object().GetComponentsInChildren<Dropdown>(true)) {
        // Options are changed by reference in the dropdown's own list; the refresh after the loop
        // brings the shown choice in line with them.
        for (DropdownOption& option : dropdown->options) option.text = GetMenuTranslatedString(option.text);
        dropdown->RefreshShownValue();
    }
}

void MainMenu::TranslateMainMenu() {
    // Only the key's presence counts, its value isn't read. `startnewGame` is left alone here, so
    // StartButton goes straight to the shelter unless the scene data set it.
    if (Settings::HasKey("LoadToShelter")) {
        levelToContinue = "Shelter";
        SetText(startText, GetMenuTranslatedString("CONTINUEGAME"));
        return;
    }
    SetText(startText, GetMenuTranslatedString("STARTNEWGAME"));
    // Makes StartButton open the difficulty panel before the intro is loaded.
    startnewGame = true;
    levelToContinue = "Intro";
}

void MainMenu::LoadDiffText() {
    // Without a stored difficulty the line shows 1, "NORMALTEXT".
    const int difficulty = Settings::HasKey("Difficulty") ? Settings::GetInt("Difficulty") : 1;
    const char* name = difficulty == 0   ? "EASYTEXT"
                       : difficulty == 1 ? "NORMALTEXT"
                       : difficulty == 2 ? "HARDTEXT"
                                         : "";
    // A value outside 0 to 2 has no difficulty line.
    if (*name) SetText(currentDiffText, GetTranslate::ByCode("CURRDIFFTEXT") + " " + GetTranslate::ByCode(name));
    // Ends a visit from the settings, so callers must be done with the flag by now.
    diffPanelFromSettings = false;
}

void MainMenu::LoadLangText() {
    const std::string language = Settings::HasKey("Language") ? Settings::GetString("Language") : kEnglish;
    SetText(currentLanguageText, GetTranslate::ByCode("LANGSET") + " " + language);
}

void MainMenu::LoadGamepadProfile() {
    const std::string profile =
        Settings::HasKey("GamepadProfile") ? Settings::GetString("GamepadProfile") : std::string("Generic");
    // The stored profile name doubles as a translation code.
    SetText(currProfText, GetTranslate::ByCode("CURRENTGAMEPADPROFILE") + ": " + GetTranslate::ByCode(profile));
}

}  // namespace game
