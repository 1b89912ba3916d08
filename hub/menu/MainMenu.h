#pragma once
#include "engine/core/Maths.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class ShaderQualSlider;
class TextureQualSlider;

/// The front end at build index 0: checks that the game's files can be read,
/// asks for a language on the first run, starts a new game or continues one,
/// and holds the difficulty, language, gamepad profile, wipe, credits and the
/// rating and community pages. It translates its menus with its own
/// translator and applies the render scale as it leaves for another scene.
class MainMenu : public Component {
public:
    static constexpr const char* kResourceTest = "Settings/RESTEST";
    static constexpr const char* kResourceTestLine = "RESTEST1";
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kDefaultMusicVolume = 0.3f;
    /// Below this render scale the next scene runs at a smaller resolution.
    static constexpr float kFullScaleFrom = 0.9f;
    /// The confirm button of the wipe stays unusable this long, seconds.
    static constexpr float kWipeGuardSeconds = 3;
    static constexpr int kNetworkTestScene = 8;

    // Panels, shown and hidden by the menu.
    Ref<Object> mainPart;
    Ref<Object> settingsPart;
    Ref<Object> diffSelect;
    Ref<Object> firstLanguage;
    Ref<Object> resourcesPanel;
    Ref<Object> wipeDataScreen;
    Ref<Button> wipeOkButton;
    Ref<Text> startText;
    Ref<Text> warningText;
    Ref<Text> currentDiffText;
    Ref<Text> currentLanguageText;
    Ref<Text> currProfText;
    Ref<Object> vkButton;
    Ref<Object> rateButton;
    /// The second community page's button, hidden while its address is empty.
    Ref<Object> fbButton;
    Ref<TextureQualSlider> qualitySettting;
    Ref<ShaderQualSlider> ssrSet;

    std::string levelToContinue;
    bool startnewGame = false;
    bool diffPanelFromSettings = false;
    /// The first screen size of the installation, pixels.
    Vec2 originalScreenSize{0};

    static inline ClassWide<std::string> chosenLanguage{"English"};
    static inline ClassWide<std::shared_ptr<TextAsset>> resFile{};
    static inline ClassWide<std::vector<std::string>> resList{};

    void OnCreate() override;
    virtual void LoadLanguage();
    virtual void TranslateMainMenu();
    virtual void StartButton();
    virtual void SetDifficultyAndStart(int difficulty);
    virtual void StartGame();
    virtual void LoadShelt();
    virtual void LoadLevel();
    virtual void ChangeResolution();
    virtual void Quit();
    virtual void TranslateAllMenus();
    virtual void Credits();
    virtual void StoreAndLoadScreenRes();
    virtual void DryStart();
    virtual void DelDryStart();
    virtual void RateUs();
    virtual void VkGroup();
    virtual void FbGroup();
    virtual void OpenResourcesFail();
    virtual void LoadNetworkTest();
    virtual void OpenDiffPanel(bool settings);
    virtual void CloseDiffPanel();
    virtual void LoadDiffText();
    virtual void LoadLangText();
    virtual void SetNewLang(const std::string& language);
    virtual void OpenLanguagePanel();
    virtual void OpenWipeScreen();
    virtual void AllowWipe();
    virtual void WipeData();
    virtual void LoadGamepadProfile();
    virtual void SaveGamepadProfile(const std::string& profile);

    /// The code's text in the chosen language, read afresh from its file; then
    /// the English text; then the code itself.
    static std::string GetMenuTranslatedString(const std::string& code);

private:
    void HideButtonsWithoutAddress();
    static void ReloadScene();
};

}  // namespace game
