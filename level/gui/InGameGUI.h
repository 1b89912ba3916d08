#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Action.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Animation;
class AudioClip;
class AudioSource;
class Camera;
class Image;
class ScreenTexture;
class Slider;
class Text;
struct Sprite;
}  // namespace eng

namespace game {

class LevelControl;
class MotorMotionInput;
class ObjectiveScreenPointer;
class ProtoMissionTrigger;
class SplashScreen;
class VantarGamepad;

/// The screen service of every level and hub scene, on "_global": the HUD of
/// the controlled member, the pause menu, the log bar, the action prompt and
/// subtitles, bullet time, fades and the ways out of a level, the end, death
/// and unlock panels, the overlays and the on-screen pointers. Other classes
/// reach it through LevelControl::gameGui.
class InGameGUI : public Component {
public:
    // Time settings of the pause and of normal play.
    static constexpr float kPausedTimeScale = 0.01f;
    static constexpr float kPausedFixedStep = 0.001f;
    static constexpr float kNormalFixedStep = 0.02f;
    static constexpr float kBulletTimeScale = 0.1f;
    /// Bullet time is granted at most once in this much game time.
    static constexpr float kBulletTimeCooldown = 30;
    /// A delayed load waits this long for the splash to cover the screen.
    static constexpr float kLevelLoadDelay = 1;
    static constexpr float kMenuBlinkPeriod = 0.5f;
    /// The black screen's alpha rises this much per second while blacked out.
    static constexpr float kBlackoutRate = 0.2f;
    // A subtitle stays up for 0.1 s per character plus its duration, within these bounds.
    static constexpr float kSubtitleSecondsPerChar = 0.1f;
    static constexpr float kSubtitleMinSeconds = 2.5f;
    static constexpr float kSubtitleMaxSeconds = 60;
    static constexpr const char* kCharacterTable = "Settings/ShelterCharacterLoadInfo";
    static constexpr int kCharacterNameField = 2;
    static constexpr int kCharacterIconField = 4;
    static constexpr float kNotificationVolume = 0.2f;
    static constexpr float kDefaultShaderLod = 400;
    static constexpr float kReflectionShaderLod = 600;
    static constexpr int kDefaultFrameRate = 40;
    /// Fog ends this many metres before the far clip plane.
    static constexpr float kFogBeforeFarClip = 20;

    // --- Fields, in declared order.
    Ref<ProtoMissionTrigger> dialogToSkip;
    Ref<Object> skipButton;
    Ref<Image> crossGui;
    Ref<Image> screenBloodGui;
    Ref<VantarGamepad> vantarGamepad;
    Ref<Object> deathPanel;
    Ref<ScreenTexture> blackScreenGui;
    bool blackout = false;
    bool screenBloodIsUpdating = false;
    /// Written by the member's damage receiver while health is critical.
    bool lockScreenBlood = false;
    Ref<Image> damageRing;
    Vec3 damageSourcePosition{0};
    Ref<Object> playerCameraTransform;
    Ref<Camera> playerCamera;
    bool updateDamageRing = false;
    Timer damageRingTimer;
    float damageRingShowTime = 2;  // seconds
    Ref<Image> weaponIconGui;
    Ref<Text> weaponIconTextGui;
    Timer menuButtonBlinkTimer;
    bool blink = false;
    Ref<Image> grenadeIconGui;
    Ref<Text> grenadeIconTextGui;
    Ref<Image> messageBar;
    Ref<Text> messageTextGui;
    Ref<Animation> logBarAnimation;
    Ref<Image> logBarGui;
    Ref<Text> logMessageGui;
    /// How long a log line stays after the pop-up clip, seconds.
    float logTextTime = 1;
    Timer logTimer;
    bool importantMessage = false;
    Ref<LevelControl> levelControl;
    Ref<MotorMotionInput> motion;
    Ref<Object> guiHolder;
    /// Play input is ignored while set: the pause menu, the end and death
    /// panels and the hub terminal set it.
    bool pauseStatus = false;
    Ref<Object> menuCanvas;
    Ref<Object> mainPanel;
    Ref<Object> settingsPanel;
    Ref<Object> debugPanel;
    Ref<Object> menuDescriptions;
    Ref<Object> notesPanel;
    Ref<Object> smsPanel;
    Ref<Object> objectivesScroll;
    Ref<Object> messagesScroll;
    Ref<Slider> lookSlider;
    Ref<Slider> aimSlider;
    Timer fadeTimer;
    bool updateFading = false;
    float from = 0;
    float to = 0;
    float fadeTime = 2;  // seconds
    Ref<Image> healthButtonImage;
    Ref<Image> healthButtonImageBack;
    Ref<Image> healthTextGui;
    Ref<Image> screenHealGui;
    bool screenHealIsUpdating = false;
    Ref<Image> bossHealth;
    Ref<Object> bossPanel;
    Ref<Object> shelterButton;
    Ref<Object> shelterButtonInDeathScreen;
    Action logAction;  // WaitingMessage until the first line
    Ref<AudioSource> audioSrc;
    std::shared_ptr<AudioClip> notificationSound;
    Ref<SplashScreen> splash;
    std::string nextLevel;
    Ref<Object> messageHolder;
    static inline ClassWide<std::vector<Ref<Animation>>> mesAnimations{};
    static inline ClassWide<int> lastMessage{0};
    static inline ClassWide<Ref<Object>> arenaStats{};
    static inline ClassWide<Ref<Text>> enemyLeftText{};
    static inline ClassWide<Ref<Text>> waveText{};
    static inline ClassWide<Ref<Text>> waveMessage{};
    static inline ClassWide<Ref<Animation>> waveMesAni{};
    Timer lastBulletTimeTimer;
    Ref<Object> gamepadCursor;
    Ref<Object> gamepadCursorDeathPanel;
    Ref<Object> missionCompletePanel;
    Ref<Text> valuesText;
    Ref<Text> missionText;
    Ref<Text> expText;
    Ref<Object> continueButton;
    Ref<Animation> missionCompleteAnimation;
    Ref<Object> unlockBlueprintPanel;
    Ref<Text> bpText;
    Ref<Text> duplicateText;
    Ref<Animation> unlockBlueprintAnimation;
    Ref<Image> weaponPicImage;
    Ref<Object> unlockCharacterPanel;
    Ref<Text> charNameText;
    Ref<Text> unlockText;
    Ref<Animation> unlockCharAnimation;
    Ref<Image> charPicImage;
    /// Newest first; replaced, never changed in place.
    std::vector<Ref<ObjectiveScreenPointer>> objectivePointers;
    std::vector<Ref<ObjectiveScreenPointer>> deathMarkers;
    Ref<Object> subPanel;
    Ref<Image> subIcon;
    Ref<Animation> subAni;
    Ref<Text> subName;
    Ref<Text> subText;
    /// Name codes and HUD icons per team slot.
    std::vector<std::string> charNames;
    std::vector<std::shared_ptr<Sprite>> charIcons;
    Ref<Text> playerName;
    Ref<Text> playerExp;
    Ref<Image> expBar;
    Ref<Image> playerIcon;
    std::shared_ptr<Sprite> pauseIcon;
    std::shared_ptr<Sprite> messageIcon;
    Ref<Image> pauseIconImage;
    static inline ClassWide<Ref<Object>> onscreen{};
    static inline ClassWide<Ref<Object>> controls{};
    Ref<Text> cacheText;
    Ref<Text> premText;
    Ref<Object> blackoutPanel;
    Timer levelLoadTimer;
    bool waitForLoadLevel = false;

    InGameGUI();

    // --- Steps and operations, in slot order.
    void OnCreate() override;
    virtual void BlackScreen(bool val);
    virtual void LoadCharacterNames();
    virtual void SetQualitySettings();
    void OnStart() override;
    virtual void SetGuiToScreenSize();
    void OnFrame() override;
    virtual void SetShaderLod(float lod);
    virtual void SetDrawDistance(float dist);
    virtual void AllowReturnToShelter(bool val);
    virtual void StoreAndLoadScreenRes();
    virtual void BlinkMenuButton();
    virtual void StopBlinkMenuButton();
    virtual void BlackOutTheScreen();
    virtual void ShowCross();
    virtual void HideCross();
    virtual void SetupWeaponGui();
    virtual void SetNewWeaponIcon(std::shared_ptr<Sprite> icon);
    virtual void SetWeaponBulletText(int magazine, int reserve);
    virtual void SetGrenadeGui(int count);
    virtual void SetupTextGui();
    virtual void SetMessageText(const std::string& text);
    virtual void DisableMessage();
    virtual void LogMessage(const std::string& message, float time, bool importance);
    virtual void ShowLog();
    virtual void ShowingLog();
    virtual void WaitingMessage();
    virtual void LoadNextLevel(const std::string& next);
    virtual void ActualLoad();
    virtual void ShowScreenBlood();
    virtual void UpdateScreenBlood();
    virtual void ShowScreenHeal();
    virtual void UpdateScreenHeal();
    virtual void ShowDamageRing(Vec3 sourcePos);
    virtual void CalculateDamageRing();
    virtual void Quit();
    virtual void SetPause(bool val);
    virtual void SetMenuVariables();
    virtual void UpdateValues();
    virtual void ShowSMSPanel();
    virtual void ShowSettingsPanel();
    virtual void ShowDebugPanel();
    virtual void HideAllPanels();
    virtual void OpenMenu();
    virtual void CloseMenu();
    virtual void UpdateGameStats();
    virtual void ShowDeathScreen();
    virtual void TranslateAllMenus();
    virtual void SetQualityTo(int level);
    virtual void SetSkipCutsceneButton(ProtoMissionTrigger* trigger);
    virtual void SkipCutscene();
    virtual void HideSkipButton();
    virtual void ScreenFadeIn(float time);
    virtual void ScreenFadeOut(float time);
    virtual void FadingScreen();
    virtual void SetBossHealthBar(std::shared_ptr<Sprite> face, const std::string& bName);
    virtual void UpdateBossHealth(float value);
    virtual void HideBossHealthBar();
    virtual void SetNewFPS(int framesPerSecond);
    virtual void UpdateHealthPackValue(float amount);
    virtual void UpdateHealthText(float health);
    virtual void UpdateExpBar(int experience, int goal);
    virtual void SetUpArenaLog();
    virtual void SetUpArenaStats();
    virtual void TurnTriggerMode(bool val);
    virtual void TurnYInverse(bool val);
    virtual void BulletTime(float btime);
    virtual void ForcedBulletTime(float btime);
    virtual void EndBulletTime();
    virtual void UpdateGuiByPlayer(int slot);
    virtual void FillMessageBar(float val);
    /// exp: x regular currency, y premium currency, z experience.
    virtual void ShowEndMissionScreen(Vec3 exp, bool buttonStatus);
    virtual void ContinuePlayAtPosition();
    virtual void ShowUnlockUpgradeScreen(std::shared_ptr<Sprite> upgradePic, const std::string& desc);
    virtual void ShowUnlockBPScreen(int dupComp, std::shared_ptr<Sprite> weaponPic);
    virtual void ShowUnlockCharScreen(const std::string& charNameCode, std::shared_ptr<Sprite> charPic);
    virtual void RestartLevel();
    virtual void ActualRestart();
    virtual void GoBackToShelter();
    virtual void ShowCharacterSubtitles(int charId, const std::string& subCode);
    virtual void ShowSubtitles(const std::string& nameID, const std::string& subCode, float duration);
    virtual void ShowSubtitles(const std::string& nameID, const std::string& subCode, float duration,
                               std::shared_ptr<Sprite> icon);
    virtual void ShowSubtitles(const std::string& nameID, const std::string& subCode, float duration,
                               const std::string& subtitleSet, std::shared_ptr<Sprite> icon);
    /// As ShowSubtitles, with subCode shown as it is.
    virtual void ShowSubtitlesNT(const std::string& nameID, const std::string& subCode, float duration,
                                 std::shared_ptr<Sprite> icon);
    virtual void ShowSubtitlesPanel(const std::string& speakerName, const std::string& content, float duration,
                                    std::shared_ptr<Sprite> icon);
    virtual void HideSubtitles();
    // --- The message list of the pause menu's SMS page, newest on top.
    virtual void AddMissionNote(const std::string& code);
    /// A note text of the SMS table messageSet; empty for the default table.
    virtual void AddMissionNote(const std::string& code, const std::string& messageSet);
    /// note: the entry shows the note icon in place of the template's picture.
    virtual void AddNewSMS(const std::string& code, bool note);
    virtual void AddNewMMS(const std::string& code, std::shared_ptr<Sprite> pic);
    /// The first note or SMS of that code from the top; a picture message ends the search.
    virtual void RemoveObjectiveByCode(const std::string& code);
    virtual void RemoveAllMessages();
    virtual void AddObjectivePointer(const std::string& pName, Object* target);
    /// The pointers left; 0 when none has that name.
    virtual int RemoveObjectivePointer(const std::string& pName);
    virtual std::vector<Ref<ObjectiveScreenPointer>> PushObjectivePointer(
        const std::vector<Ref<ObjectiveScreenPointer>>& arr, ObjectiveScreenPointer* pushItem);
    virtual std::vector<Ref<ObjectiveScreenPointer>> RemoveItemByIndex(
        const std::vector<Ref<ObjectiveScreenPointer>>& arr, int index);
    virtual void CleanObjectivePointerArray();
    virtual void AddDeathMarker(const std::string& pName, Object* target);
    virtual int RemoveDeathMarker(const std::string& pName);
    virtual void CleanDeathMarkerArray();

    /// True hides the HUD and the touch controls, false shows them.
    static void HideGui(bool val);
    /// The touch controls follow the HUD while touch is the live input and stay hidden otherwise.
    void ShowTouchControlsForLiveInput();
    static void ArenaMessage(const std::string& message);
    /// Type 0: next wave, 1: level-up; any other type changes only the text.
    static void MakeWaveMessage(const std::string& mes, int type);

private:
    void SetTimeSettings(float timeScale, float fixedStep);
    bool PauseMenuOpen() const;
    void ShowMenuCursor(bool confined);
    void HideMenuCursor();
    static void SetAlpha(Image* image, float alpha);
    void AddPointer(std::vector<Ref<ObjectiveScreenPointer>>& list, const char* templatePath, const std::string& pName,
                    Object* target);
    int RemovePointer(std::vector<Ref<ObjectiveScreenPointer>>& list, const std::string& pName);
    void CleanPointers(std::vector<Ref<ObjectiveScreenPointer>>& list);
    void AnnounceMessage(Object& entry, const std::string& logLine);
    Object* FindUnderGlobal(const char* path) const;
    Object* global_ = nullptr;
};

}  // namespace game
