/*
 * Drives the menu from stored settings: OnCreate checks a test resource, picks the first panel,
 * then translates and fills the labels. Buttons arrive as messages that swap panels, write
 * settings or leave the scene. StartGame is the common way out: it raises the splash for
 * `levelToContinue` and, after the fade time, LoadLevel applies the render scale and loads.
 * `diffPanelFromSettings` tells the shared difficulty panel whether to start a game or go back to
 * the settings, and a change of language or a wipe reloads the scene so that OnCreate runs again.
 */
#include "hub/menu/MainMenu.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hub/menu/ExternalAddresses.h"
#include "hub/options/QualityOptions.h"
#include "hub/splash/SplashScreen.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/runtime/TeamLoader.h"

namespace game {

COMPONENT(MainMenu, Component) {
    FIELD(mainPart);
    FIELD(settingsPart);
    FIELD(diffSelect);
    FIELD(firstLanguage);
    FIELD(resourcesPanel);
    FIELD(wipeDataScreen);
    FIELD(wipeOkButton);
    FIELD(startText);
    FIELD(warningText);
    FIELD(currentDiffText);
    FIELD(currentLanguageText);
    FIELD(currProfText);
    FIELD(vkButton);
    FIELD(rateButton);
    FIELD(fbButton);
    FIELD(qualitySettting);
    FIELD(ssrSet);
    FIELD(levelToContinue);
    FIELD(startnewGame);
    FIELD(diffPanelFromSettings);
    MESSAGE(StartButton);
    MESSAGE(SetDifficultyAndStart);
    MESSAGE(StartGame);
    MESSAGE(LoadShelt);
    MESSAGE(LoadLevel);
    MESSAGE(Quit);
    MESSAGE(Credits);
    MESSAGE(DryStart);
    MESSAGE(DelDryStart);
    MESSAGE(RateUs);
    MESSAGE(VkGroup);
    MESSAGE(FbGroup);
    MESSAGE(OpenResourcesFail);
    MESSAGE(LoadNetworkTest);
    MESSAGE(OpenDiffPanel);
    MESSAGE(LoadDiffText);
    MESSAGE(CloseDiffPanel);
    MESSAGE(SetNewLang);
    MESSAGE(OpenLanguagePanel);
    MESSAGE(OpenWipeScreen);
    MESSAGE(AllowWipe);
    MESSAGE(WipeData);
    MESSAGE(SaveGamepadProfile);
}

namespace {

// A panel the scene leaves unset is skipped, so callers need no check of their own.
void Show(Object* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

// Starts in the failure state, with the resources panel up and the main part hidden. The early
// return below leaves it that way, and only a passed check or the first language choice replaces
// it.
void MainMenu::OnCreate() {
    Show(resourcesPanel, true);
    Show(mainPart, false);
    Time::fixedStep = kFixedStep;
    Time::timeScale = 1;

    resFile = Resources::Load<TextAsset>(kResourceTest);
    if (!resFile.get()) {
        Log::Error("{} is missing: the game's resources can't be read", kResourceTest);
        return;
    }
    resList = text::Split(resFile.get()->text, '\n');

    if (Settings::HasKey("Language")) {
        // The first line must match exactly. On a mismatch the resources panel stays up, but the
        // language, labels and resolution are still set up below.
        if (resList.get().front() == kResourceTestLine) {
            Show(resourcesPanel, false);
            Show(mainPart, true);
        }
        // The order matters: the language must be known before anything is translated, and
        // TranslateAllMenus treats each label's present text as a code. The lines composed by the
        // calls after it would be looked up as codes if they were filled in earlier.
        LoadLanguage();
        TranslateAllMenus();
        TranslateMainMenu();
        LoadDiffText();
        LoadLangText();
        // Goes back to the stored full size, since ChangeResolution may have shrunk the screen on
        // the way out of this menu.
        StoreAndLoadScreenRes();
        Screen::SetResolution(static_cast<int>(originalScreenSize.x), static_cast<int>(originalScreenSize.y), true);
        if (Settings::GetString("Language") != "Russian") Show(vkButton, false);
    } else {
        // With no stored language the player has to choose one first. SetNewLang stores it and
        // reloads the scene, and OnCreate then takes the other branch.
        Show(resourcesPanel, false);
        Log::Info("lost saves");
        Show(firstLanguage, true);
        Show(mainPart, false);
    }

    // In the menu the listener volume stands for the music volume.
    AudioListener::volume = Settings::HasKey("MusicVolume") ? Settings::GetFloat("MusicVolume") : kDefaultMusicVolume;
    LoadGamepadProfile();
    if (qualitySettting) qualitySettting->OnCreate();
    if (ssrSet) ssrSet->OnCreate();
    HideButtonsWithoutAddress();
}

// Only hides, never shows, so a button already hidden for another reason, such as the language,
// stays hidden even when its page has an address.
void MainMenu::HideButtonsWithoutAddress() {
    const ExternalAddresses pages = ExternalAddresses::Load();
    if (pages.rating.empty()) Show(rateButton, false);
    if (pages.firstCommunity.empty()) Show(vkButton, false);
    if (pages.secondCommunity.empty()) Show(fbButton, false);
}

// ------------------------------------------------------------ starting a game

void MainMenu::StartButton() {
    // TranslateMainMenu sets `startnewGame` when there is no run to continue. A continued run
    // starts at once, while a new one asks for the difficulty first.
    if (!startnewGame) return StartGame();
    Show(mainPart, false);
    Show(diffSelect, true);
    diffPanelFromSettings = false;
}

void MainMenu::SetDifficultyAndStart(int difficulty) {
    Settings::SetInt("Difficulty", difficulty);
    // The difficulty buttons serve both a new game and the settings; the flag tells which one
    // opened the panel.
    if (!diffPanelFromSettings) return StartGame();
    // Close before refreshing the text: LoadDiffText clears `diffPanelFromSettings`, and
    // CloseDiffPanel would then show the main part instead of the settings.
    CloseDiffPanel();
    LoadDiffText();
}

// `levelToContinue` must be set before this call and stay unchanged until LoadLevel, because the
// splash and the load both read it.
void MainMenu::StartGame() {
    SplashScreen::ShowNextLevelSplashMenu(levelToContinue);
    CallAfter(static_cast<float>(SplashScreen::fadeTime.get()), ACTION(LoadLevel));
}

void MainMenu::LoadShelt() {
    levelToContinue = "Shelter";
    StartGame();
}

void MainMenu::Credits() {
    levelToContinue = "Credits";
    StartGame();
}

void MainMenu::LoadLevel() {
    // Done here rather than in StartGame, so the size changes only once the splash's fade time is
    // over.
    ChangeResolution();
    World::Get().LoadScene(levelToContinue);
}

void MainMenu::Quit() { Application::Quit(); }

void MainMenu::LoadNetworkTest() { World::Get().LoadScene(kNetworkTestScene); }

// --------------------------------------------------------------- render scale

void MainMenu::ChangeResolution() {
    // The first time through, full scale is stored and the screen is left as it is.
    if (!Settings::HasKey("ResolutionSet")) {
        Settings::SetFloat("ResolutionSet", 1);
        return;
    }
    const float scale = Settings::GetFloat("ResolutionSet", 1);
    if (scale >= kFullScaleFrom) return;
    // The scale applies to the stored size, not the current one, so repeated exits don't compound:
    // 0.5 of 1920x1080 gives 960x540 every time.
    StoreAndLoadScreenRes();
    Screen::SetResolution(static_cast<int>(scale * originalScreenSize.x),
                          static_cast<int>(scale * originalScreenSize.y), true);
}

void MainMenu::StoreAndLoadScreenRes() {
    // The first call records the current screen size and later calls read it back. Width and
    // height are written together, so testing one key is enough. The key's spelling is what stored
    // settings hold and has to match in every place.
    if (!Settings::HasKey("OrigSceenWidth")) {
        Settings::SetInt("OrigSceenWidth", Screen::width());
        Settings::SetInt("OrigSceenHeight", Screen::height());
        originalScreenSize = Vec2(Screen::width(), Screen::height());
        return;
    }
    originalScreenSize = Vec2(Settings::GetInt("OrigSceenWidth"), Settings::GetInt("OrigSceenHeight"));
}

// ------------------------------------------------------------------- panels

void MainMenu::OpenDiffPanel(bool settings) {
    diffPanelFromSettings = settings;
    Show(mainPart, false);
    Show(settingsPart, false);
    Show(diffSelect, true);
}

void MainMenu::CloseDiffPanel() {
    // Returns to the panel the visit came from, as OpenDiffPanel or StartButton recorded it.
    Show(diffPanelFromSettings ? settingsPart : mainPart, true);
    Show(diffSelect, false);
}

void MainMenu::OpenLanguagePanel() {
    Show(mainPart, false);
    Show(settingsPart, false);
    Show(firstLanguage, true);
}

void MainMenu::OpenResourcesFail() {
    Show(resourcesPanel, true);
    Show(mainPart, false);
    if (!warningText) return;
    // For any other language the label keeps the text it already has.
    if (chosenLanguage.get() == "English") {
        warningText->SetText(
            "Game resources not found.\nIt looks like you did not give permission to read the game files from your "
            "device.\nPlease go to system settings - application manager - Korvath 2 - permission. Enable permission "
            "to read data and restart the game.");
    } else if (chosenLanguage.get() == "Russian") {
        warningText->SetText(
            "Файлы игры не найдены.\nПохоже, что вы не дали разрешение на чтение файлов игры.\nПожалуйста, зайдите в "
            "настройки системы - приложения - Korvath 2 - разрешения. Включите разрешение на чтение памяти и "
            "перезапустите игру.");
    }
}

// ----------------------------------------------------------- stored options

void MainMenu::SetNewLang(const std::string& language) {
    Settings::SetString("Language", language);
    // The labels' codes were overwritten by their translations, so they can't be translated again
    // in place; a reload brings the codes back.
    ReloadScene();
}

void MainMenu::SaveGamepadProfile(const std::string& profile) {
    Settings::SetString("GamepadProfile", profile);
    LoadGamepadProfile();
}

void MainMenu::DryStart() { Settings::SetInt("DryStart", 1); }

void MainMenu::DelDryStart() { Settings::DeleteKey("DryStart"); }

void MainMenu::OpenWipeScreen() {
    // Drops an AllowWipe still pending from an earlier opening. Without this, reopening the screen
    // after 2 s would enable the button 1 s later instead of 3.
    CancelCalls();
    Show(wipeDataScreen, true);
    if (wipeOkButton) wipeOkButton->interactable = false;
    CallAfter(kWipeGuardSeconds, ACTION(AllowWipe));
}

void MainMenu::AllowWipe() {
    if (wipeOkButton) wipeOkButton->interactable = true;
}

void MainMenu::WipeData() {
    Settings::DeleteAll();
    // The run's class-wide state would outlive the save: a new game would get
    // the old team and forced members and skip the hub's dialogs.
    TeamLoader::team = std::nullopt;
    VantarsShelterMenu::ForgetRun();
    // The reload comes last, so that OnCreate sees the emptied settings and, with "Language" gone,
    // asks for a language again.
    ReloadScene();
}

void MainMenu::ReloadScene() { World::Get().LoadScene(World::Get().activeSceneName()); }

// ------------------------------------------------------------- web pages

void MainMenu::RateUs() {
    ExternalAddresses::Open(ExternalAddresses::Load().rating);
    if (rateButton) rateButton->SendMessage("StopBlinking", {}, true);
    // Records the press itself, whatever comes of opening the page.
    Settings::SetInt("GameIsRated", 1);
}

void MainMenu::VkGroup() { ExternalAddresses::Open(ExternalAddresses::Load().firstCommunity); }

void MainMenu::FbGroup() { ExternalAddresses::Open(ExternalAddresses::Load().secondCommunity); }

}  // namespace game
