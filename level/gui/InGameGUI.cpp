// Creation, start and per-frame steps, the HUD of the controlled member and
// the translation of every text under "_global".
#include "level/gui/InGameGUI.h"

#include "characters/ai/CharacterAI.h"
#include "characters/controls/VantarGamepad.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/ProtoWeapon.h"
#include "characters/weapons/WeaponController.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/LegacyScreen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hub/splash/SplashScreen.h"
#include "level/common/Table.h"
#include "level/gui/ObjectiveScreenPointer.h"
#include "level/gui/Resize.h"
#include "level/progress/Purchase.h"
#include "level/runtime/LevelControl.h"
#include "level/runtime/SceneParams.h"
#include "level/text/GetTranslate.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace game {

// References that OnCreate finds by path or takes from VantarGamepad, such as damageRing and
// messageBar, are not listed here. The listed panels, such as missionCompletePanel, are not looked
// up in OnCreate.
COMPONENT(InGameGUI, Component) {
    FIELD(blackout);
    FIELD(damageRingShowTime);
    FIELD(logTextTime);
    FIELD(fadeTime);
    FIELD(notificationSound);
    FIELD(gamepadCursor);
    FIELD(gamepadCursorDeathPanel);
    FIELD(missionCompletePanel);
    FIELD(valuesText);
    FIELD(missionText);
    FIELD(expText);
    FIELD(continueButton);
    FIELD(missionCompleteAnimation);
    FIELD(unlockBlueprintPanel);
    FIELD(bpText);
    FIELD(duplicateText);
    FIELD(unlockBlueprintAnimation);
    FIELD(weaponPicImage);
    FIELD(unlockCharacterPanel);
    FIELD(charNameText);
    FIELD(unlockText);
    FIELD(unlockCharAnimation);
    FIELD(charPicImage);
    FIELD(pauseIcon);
    FIELD(messageIcon);
    FIELD(pauseIconImage);
    // Reached by buttons, toggles, sliders and clip events of the scene.
    MESSAGE(BlackScreen);
    MESSAGE(SetShaderLod);
    MESSAGE(SetDrawDistance);
    MESSAGE(AllowReturnToShelter);
    MESSAGE(LoadNextLevel);
    MESSAGE(Quit);
    MESSAGE(ShowSMSPanel);
    MESSAGE(ShowSettingsPanel);
    MESSAGE(ShowDebugPanel);
    MESSAGE(HideAllPanels);
    MESSAGE(OpenMenu);
    MESSAGE(CloseMenu);
    MESSAGE(SetQualityTo);
    MESSAGE(SkipCutscene);
    MESSAGE(HideSkipButton);
    MESSAGE(ScreenFadeIn);
    MESSAGE(ScreenFadeOut);
    MESSAGE(TurnTriggerMode);
    MESSAGE(TurnYInverse);
    MESSAGE(ContinuePlayAtPosition);
    MESSAGE(RestartLevel);
    MESSAGE(GoBackToShelter);
    // A boss sends its fill boxed on each hit and while it recovers.
    MESSAGE(UpdateBossHealth);
    MESSAGE(HideBossHealthBar);
}

namespace {
constexpr const char* kGlobal = "_global";
constexpr const char* kGuiCanvas = "/_global/GuiCanvas";
constexpr const char* kBlackScreen = "/_global/BlackScreen";
constexpr int kMaxShaderLevelPerQuality = 100;  // "ShaderQuality" 4 is level 400

// A null base, a missing child and a missing component all end as nullptr, so callers have a
// single case to test.
template <class T>
T* ComponentAt(Object* base, const char* path) {
    Object* found = base ? base->Find(path) : nullptr;
    return found ? found->GetComponent<T>() : nullptr;
}
}  // namespace

// OnFrame calls logAction with no test of its own, so it gets a target at construction.
InGameGUI::InGameGUI() { logAction = ACTION(WaitingMessage); }

Object* InGameGUI::FindUnderGlobal(const char* path) const { return global_ ? global_->Find(path) : nullptr; }

// Caches the scene objects that the other methods write to. The order matters: global_ comes first
// because the gamepad, level control and motion are read from it, and guiHolder comes before the
// panels searched below it. A lookup may leave a null reference, which is why the HUD setters test
// theirs before use.
void InGameGUI::OnCreate() {
    Purchase::ForceInit();
    SetQualitySettings();

    global_ = World::Get().Find(std::string("/") + kGlobal);
    // Falls back to the component's own object, so the GetComponent calls below always have an
    // object to work on.
    if (!global_) global_ = &object();
    audioSrc = global_->GetComponent<AudioSource>();
    vantarGamepad = global_->GetComponent<VantarGamepad>();
    levelControl = global_->GetComponent<LevelControl>();
    motion = global_->GetComponent<MotorMotionInput>();

    // A fresh Timer counts from the start of the game. Of these three, only logTimer is then
    // restarted at the current time.
    logTimer = Timer{};
    levelLoadTimer = Timer{};
    fadeTimer = Timer{};
    logTimer.Reset();

    guiHolder = World::Get().Find(kGuiCanvas);
    if (vantarGamepad) {
        const OnScreenElements& hud = vantarGamepad->screenElements;
        crossGui = hud.cross;
        screenBloodGui = hud.screenBlood;
        screenHealGui = hud.screenHeal;
    }
    if (Object* black = World::Get().Find(kBlackScreen)) blackScreenGui = black->GetComponent<ScreenTexture>();
    damageRing = ComponentAt<Image>(guiHolder, "OnScreen/DamageRing");
    playerCameraTransform = World::Get().Find("PlayerCamera");
    playerCamera = playerCameraTransform ? playerCameraTransform->GetComponent<Camera>() : nullptr;

    damageRingTimer = Timer{};
    lastBulletTimeTimer = Timer{};

    subPanel = guiHolder ? guiHolder->Find("SubPanel") : nullptr;
    deathPanel = guiHolder ? guiHolder->Find("DeathPanel") : nullptr;
    subAni = subPanel ? subPanel->GetComponent<Animation>() : nullptr;
    subIcon = ComponentAt<Image>(subPanel, "LeftIcon");
    subName = ComponentAt<Text>(subPanel, "CharName");
    subText = ComponentAt<Text>(subPanel, "Message");
    if (vantarGamepad) {
        const OnScreenElements& hud = vantarGamepad->screenElements;
        playerName = hud.playerName;
        playerExp = hud.playerExp;
        playerIcon = hud.playerIcon;
        expBar = hud.expBar;
    }
    cacheText = ComponentAt<Text>(global_, "Menu Canvas/MainPanel/Stats/CachePanel/Text");
    premText = ComponentAt<Text>(global_, "Menu Canvas/MainPanel/Stats/PremPanel/Text");
    shelterButton = FindUnderGlobal("Menu Canvas/MainPanel/Menu Items/MenuButton Shelter");
    shelterButtonInDeathScreen = FindUnderGlobal("GuiCanvas/DeathPanel/Buttons/Shelter");

    deathMarkers.clear();
    // Must follow the lookups of vantarGamepad and blackScreenGui, which it reads. It also assigns
    // messageBar through SetupTextGui, so FillMessageBar comes after it.
    SetGuiToScreenSize();
    FillMessageBar(0);

    onscreen = guiHolder ? guiHolder->Find("OnScreen") : nullptr;
    controls = guiHolder ? guiHolder->Find("Controls") : nullptr;
    blackoutPanel = FindUnderGlobal("GuiCanvas/Blackout");

    // HasKey keeps a stored 0 apart from a missing setting: a stored 0 asks for level 0 and a
    // stored 2 for level 200, while no key at all gives kDefaultShaderLod.
    if (Settings::HasKey("ShaderQuality")) {
        SetShaderLod(static_cast<float>(kMaxShaderLevelPerQuality * Settings::GetInt("ShaderQuality")));
    } else {
        SetShaderLod(kDefaultShaderLod);
    }
}

// Static, so callers need no instance: both roots are class-wide and are assigned in OnCreate.
// Showing the HUD also switches the touch controls on whatever the live input is; the next OnFrame
// corrects that through ShowTouchControlsForLiveInput. Hiding lasts, because that method follows
// the HUD's own active flag.
void InGameGUI::HideGui(bool val) {
    if (Object* o = onscreen.get().Get()) o->SetActive(!val);
    if (Object* o = controls.get().Get()) o->SetActive(!val);
}

void InGameGUI::ShowTouchControlsForLiveInput() {
    // The stick and the buttons are drawn only for a player who plays by
    // touch; keys, mouse or pad play sees the HUD alone. The input component
    // hit-tests the rectangles whether they are drawn or not.
    Object* touch = controls.get().Get();
    Object* hud = onscreen.get().Get();
    if (!touch || !hud) return;
    bool shown = hud->activeSelf() && Input::LastDevice() == InputDevice::Touch;
    // This runs on each frame, so the current state is compared first and SetActive is called only
    // on a change.
    if (touch->activeSelf() != shown) touch->SetActive(shown);
}

void InGameGUI::BlackScreen(bool val) {
    if (blackoutPanel) blackoutPanel->SetActive(!val);
}

void InGameGUI::SetGuiToScreenSize() {
    if (blackScreenGui) Resize::ScreenRelative(blackScreenGui->object(), true);
    SetupWeaponGui();
    SetupTextGui();
}

void InGameGUI::SetupWeaponGui() {
    if (!vantarGamepad) return;
    const OnScreenElements& hud = vantarGamepad->screenElements;
    weaponIconGui = hud.weaponButton;
    weaponIconTextGui = hud.weaponText;
    // The menu button's blink clock is restarted here too, so calling this again for a new screen
    // size also restarts the blink period.
    menuButtonBlinkTimer = Timer{};
    menuButtonBlinkTimer.Reset();
    grenadeIconGui = hud.grenadeIcon;
    grenadeIconTextGui = hud.grenadeText;
    healthButtonImage = hud.healthButton;
    healthButtonImageBack = hud.healthButtonBack;
    healthTextGui = hud.healthBar;
}

void InGameGUI::SetupTextGui() {
    if (!vantarGamepad) return;
    const OnScreenElements& hud = vantarGamepad->screenElements;
    messageBar = hud.messageBar;
    messageTextGui = hud.messageText;
    logBarGui = hud.logBar;
    // Read from logBarGui, so it has to come after that assignment.
    logBarAnimation = logBarGui ? logBarGui->object().GetComponent<Animation>() : nullptr;
    logMessageGui = hud.logText;
}

// Works on the references that OnCreate cached, then applies the stored control settings. Each
// setting changes something only for one stored value, so a player without saved settings keeps
// the defaults.
void InGameGUI::OnStart() {
    SetUpArenaLog();
    SetUpArenaStats();
    SetMenuVariables();
    TranslateAllMenus();
    SetPause(false);
    HideMenuCursor();
    if (Object* player = LevelControl::player.get().Get()) {
        // Fills the bar from the member's real health, so it is right before the first hit or heal
        // reports a change.
        if (auto* damage = player->GetComponent<PlayerDamageReciever>()) UpdateHealthText(damage->health);
    }
    if (Object* canvas = World::Get().Find("LoadScreenCanvas")) splash = canvas->GetComponent<SplashScreen>();
    if (Settings::HasKey("triggermode") && Settings::GetInt("triggermode") == 0) TurnTriggerMode(false);
    if (Settings::HasKey("invmode") && Settings::GetInt("invmode") == 1) {
        if (auto* machine = LevelControl::playerStateMachine.get().Get(); machine && machine->motion) {
            // Only a stored 1 flips the sign. Any other value leaves inverse as the motion
            // component has it.
            machine->motion->inverse = -1;
        }
    }
}

void InGameGUI::OnFrame() {
    // logAction holds the current step of the log bar, beginning with WaitingMessage, so the bar
    // advances by swapping the action instead of testing flags here.
    logAction();
    ShowTouchControlsForLiveInput();
    // While lockScreenBlood is set the blood image is left alone even if an update is pending. The
    // pending flag is not cleared here, so the update resumes once the lock is released.
    if (screenBloodIsUpdating && !lockScreenBlood) UpdateScreenBlood();
    if (screenHealIsUpdating) UpdateScreenHeal();

    // Behind the death, end or hub panels the menu keys must not resume play,
    // so they close only the pause menu itself.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        if (pauseStatus) {
            if (PauseMenuOpen()) CloseMenu();
        } else {
            OpenMenu();
        }
    }
    // The gamepad is tested first because the key itself is read through it. Unlike Escape, this
    // key opens the menu only when allowPause is set and the member is not zoomed; closing has
    // neither condition.
    if (vantarGamepad && Input::GetKeyDown(vantarGamepad->controlKeys.menuKey.joystickKey)) {
        if (pauseStatus) {
            if (PauseMenuOpen()) CloseMenu();
        } else if (LevelControl::allowPause && !(motion && motion->zoomed)) {
            OpenMenu();
            // OpenMenu still refuses while the screen blacks out: no cursor then
            // over play, clicking whatever lies beneath it.
            if (pauseStatus && gamepadCursor) gamepadCursor->SetActive(true);
        }
    }

    if (blink) BlinkMenuButton();
    if (blackout) BlackOutTheScreen();
    if (updateDamageRing) CalculateDamageRing();
    if (updateFading) FadingScreen();

    if (skipButton && skipButton->activeSelf()) {
        if (Input::GetKeyDown(KeyCode::Space)) SkipCutscene();
        // The active flag is read again because the Space branch may have hidden the button.
        // Without the second test, both keys pressed in one frame could skip twice.
        if (skipButton->activeSelf() && Input::GetKeyDown(JoystickButtonKey(1, 1))) SkipCutscene();
    }
    // The delay runs on scaled game time, so slow motion stretches it: at a time scale of 0.1 the
    // one second takes about ten real seconds.
    if (waitForLoadLevel && levelLoadTimer.Seconds() > kLevelLoadDelay) ActualLoad();
}

void InGameGUI::LoadCharacterNames() {
    auto text = table::Load(kCharacterTable);
    if (!text) {
        Log::Error("Character table '{}' is missing", kCharacterTable);
        return;
    }
    std::vector<std::string> lines = table::Lines(*text);
    // Sized by the table's lines, not by the team, so a larger team has slots without an entry.
    // UpdateGuiByPlayer checks the range of both lists for that reason.
    charNames.assign(lines.size(), std::string());
    charIcons.assign(lines.size(), nullptr);
    if (!levelControl) return;
    const auto& team = levelControl->characterTeam;
    for (size_t slot = 0; slot < team.size() && slot < lines.size(); ++slot) {
        Object* member = team[slot].Get();
        auto* ai = member ? member->GetComponent<CharacterAI>() : nullptr;
        // An empty slot or a member without CharacterAI keeps the blank name and null icon
        // assigned above, and the later slots are still filled.
        if (!ai) continue;
        if (ai->botId < 0 || ai->botId >= static_cast<int>(lines.size())) {
            Log::Error("{} has no line for character {}", kCharacterTable, ai->botId);
            continue;
        }
        std::vector<std::string> cells = table::Cells(lines[ai->botId], ':');
        charNames[slot] = table::CellAt(cells, kCharacterNameField);
        charIcons[slot] = Resources::Load<Sprite>(table::CellAt(cells, kCharacterIconField));
    }
}

// Points the whole HUD at the member in a team slot. An invalid or empty slot returns before
// anything is written, so the previous member's values stay on screen. LoadCharacterNames has to
// run first, or the name code is empty and the icon null.
void InGameGUI::UpdateGuiByPlayer(int slot) {
    if (!levelControl || slot < 0 || slot >= static_cast<int>(levelControl->characterTeam.size())) return;
    Object* member = levelControl->characterTeam[slot].Get();
    if (!member) return;
    auto* weapons = member->GetComponent<WeaponController>();
    // The index is checked at both ends before use. When nothing valid is held, the weapon icon
    // and bullet text keep their last values.
    if (weapons && weapons->currentWeapon >= 0 && weapons->currentWeapon < static_cast<int>(weapons->weapons.size())) {
        Object* held = weapons->weapons[weapons->currentWeapon].Get();
        if (ProtoWeapon* weapon = held ? held->GetComponent<ProtoWeapon>() : nullptr) {
            SetNewWeaponIcon(weapon->weaponIcon);
            weapon->UpdateBulletGui();
        }
    }
    const std::string nameCode = slot < static_cast<int>(charNames.size()) ? charNames[slot] : std::string();
    if (playerName) playerName->SetText(GetTranslate::ByCode(nameCode));
    if (playerIcon) playerIcon->sprite = slot < static_cast<int>(charIcons.size()) ? charIcons[slot] : nullptr;
    // The experience list may be shorter than the team; such a slot shows a default MemberExp.
    MemberExp exp = slot < static_cast<int>(levelControl->teamExp.size()) ? levelControl->teamExp[slot] : MemberExp{};
    if (playerExp) playerExp->SetText("LVL: " + std::to_string(exp.lvl));
    if (weapons) {
        SetGrenadeGui(weapons->grenades);
        UpdateHealthPackValue(weapons->healthPackAmount);
    }
    if (auto* damage = member->GetComponent<PlayerDamageReciever>()) UpdateHealthText(damage->health);
    UpdateExpBar(exp.exp, exp.goal);
    FillMessageBar(0);
    Log::Info("Char {} level is: {}, exp is: {}, goal is: {}", slot, exp.lvl, exp.exp, exp.goal);
}

void InGameGUI::ShowCross() {
    // Nothing is shot in the hub: with the close camera the cross would sit
    // over the terminal and the crew the member walks up to.
    const SceneParams* scene = LevelControl::staticParams.get().Get();
    // A scene without SceneParams counts as one that is not the hub, so the cross is shown there.
    if (crossGui) crossGui->SetEnabled(!(scene && scene->levelIsShelter));
}

void InGameGUI::HideCross() {
    if (crossGui) crossGui->SetEnabled(false);
}

void InGameGUI::SetNewWeaponIcon(std::shared_ptr<Sprite> icon) {
    if (weaponIconGui) weaponIconGui->sprite = std::move(icon);
}

void InGameGUI::SetWeaponBulletText(int magazine, int reserve) {
    if (weaponIconTextGui) weaponIconTextGui->SetText(std::to_string(magazine) + "/" + std::to_string(reserve));
}

// Zero hides the icon and the number. A positive count switches them back on only when it finds
// the icon disabled, so repeated updates do not enable them again. A negative count changes no
// visibility.
void InGameGUI::SetGrenadeGui(int count) {
    if (count == 0) {
        if (grenadeIconGui) grenadeIconGui->SetEnabled(false);
        if (grenadeIconTextGui) grenadeIconTextGui->SetEnabled(false);
    } else if (count > 0 && grenadeIconGui && !grenadeIconGui->enabled()) {
        grenadeIconGui->SetEnabled(true);
        if (grenadeIconTextGui) grenadeIconTextGui->SetEnabled(true);
    }
    // Written even while hidden, so the number is current when the icon returns.
    if (grenadeIconTextGui) grenadeIconTextGui->SetText(std::to_string(count));
}

// Takes a fraction and splits it over two images that complement each other: 0.3 fills the front
// to 0.3 and the back to 0.7.
void InGameGUI::UpdateHealthPackValue(float amount) {
    if (healthButtonImage) healthButtonImage->fillAmount = amount;
    if (healthButtonImageBack) healthButtonImageBack->fillAmount = 1 - amount;
}

// Despite its name healthTextGui is an image, the gamepad's healthBar. Health is measured against
// 100, so 75 fills it to 0.75.
void InGameGUI::UpdateHealthText(float health) {
    if (healthTextGui) healthTextGui->fillAmount = health / 100;
}

void InGameGUI::UpdateExpBar(int experience, int goal) {
    // The casts keep the division out of whole numbers: 150 of 600 gives 0.25, where integer
    // division would give 0 until the goal is reached.
    if (!expBar) return;
    // A level with no goal (a bad row of the levels table) reads as full, not NaN.
    expBar->fillAmount = goal > 0 ? static_cast<float>(experience) / static_cast<float>(goal) : 1.0f;
}

// Takes the current content of each text as its code and overwrites it with the translation. The
// codes are lost after one pass, so a second call would look up the translated words instead.
// Texts written before the call are passed through the lookup as well.
void InGameGUI::TranslateAllMenus() {
    if (!global_) return;
    for (Text* text : global_->GetComponentsInChildren<Text>(true)) text->SetText(GetTranslate::ByCode(text->text));
}

}  // namespace game
