// The end-of-mission, death and unlock panels and the back-to-base buttons.
#include "engine/animation/Animation.h"
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"
#include "level/text/GetTranslate.h"

namespace game {

namespace {
constexpr const char* kMissionCompleteOpen = "MissionCompleteAni";
constexpr const char* kMissionCompleteClose = "MissionCompleteClose";

// This helper and the two below accept null, so a panel that lacks one of its parts still shows
// the others.
void SetText(Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void Activate(Object* object, bool active = true) {
    if (object) object->SetActive(active);
}

void PlayDefault(Animation* animation) {
    if (animation) animation->Play();
}
}  // namespace

// A modal panel covers play: the pause menu goes first, and the mouse must be
// free to reach the panel's buttons.
void InGameGUI::ShowEndMissionScreen(Vec3 exp, bool buttonStatus) {
    // Has to precede the next two lines: CloseMenu hides the cursor and clears pauseStatus, which
    // would undo both if it ran after them.
    if (PauseMenuOpen()) CloseMenu();
    ShowMenuCursor(true);
    pauseStatus = true;
    Activate(gamepadCursorDeathPanel);
    SetText(valuesText, GetTranslate::ByCode("EXPGAINED") + "\n" + GetTranslate::ByCode("PARTSGAINED") + "\n" +
                            GetTranslate::ByCode("CREDITSGAINED"));
    SetText(missionText, GetTranslate::ByCode("MISSIONCOMP"));
    // The order z, x, y matches the labels above: experience, parts, credits. An exp of (5, 200,
    // 30) prints 30, 5 and 200 from top to bottom.
    SetText(expText, text::FormatFloat(exp.z) + "\n" + text::FormatFloat(exp.x) + "\n" + text::FormatFloat(exp.y));
    Activate(missionCompletePanel);
    if (missionCompleteAnimation) missionCompleteAnimation->Play(kMissionCompleteOpen);
    // Makes OpenMenu refuse, so the pause menu cannot open on top of this panel.
    LevelControl::allowPause = false;
    pauseStatus = true;
    // The caller decides whether continuing is offered; false hides the button left from an
    // earlier showing.
    Activate(continueButton, buttonStatus);
}

// Saves the team's position, data and experience before asking for the restart, so they are stored
// by the time the scene reloads. GoBackToShelter saves the same except the position, as it leaves
// for another scene.
void InGameGUI::ContinuePlayAtPosition() {
    if (missionCompleteAnimation) missionCompleteAnimation->Play(kMissionCompleteClose);
    if (levelControl) {
        levelControl->SaveTeamPosition();
        levelControl->SaveTeamData();
        levelControl->SaveExpData();
    }
    VantarsShelterMenu::currentObjectiveName = std::string();
    RestartLevel();
}

void InGameGUI::GoBackToShelter() {
    if (missionCompleteAnimation) missionCompleteAnimation->Play(kMissionCompleteClose);
    // The default is used unless the level names a shelter of its own; an empty name counts as
    // none.
    std::string shelter = LevelControl::kDefaultShelter;
    if (levelControl) {
        levelControl->SaveTeamData();
        levelControl->SaveExpData();
        if (!levelControl->shelterToReturnName.empty()) shelter = levelControl->shelterToReturnName;
    }
    LoadNextLevel(shelter);
}

void InGameGUI::ShowDeathScreen() {
    // Same order as in ShowEndMissionScreen, for the same reason: closing the menu would otherwise
    // take away the cursor and the pause flag.
    if (PauseMenuOpen()) CloseMenu();
    ShowMenuCursor(true);
    pauseStatus = true;
    Activate(deathPanel);
    Activate(gamepadCursorDeathPanel);
    // Played after the panel is activated, so the animation starts on a live object.
    if (deathPanel) PlayDefault(deathPanel->GetComponent<Animation>());
    LevelControl::allowPause = false;
    // Destroys the death markers still on screen and empties their list.
    CleanDeathMarkerArray();
}

// The button in the level and its twin on the death panel change together, so the two do not
// disagree about whether leaving is possible.
void InGameGUI::AllowReturnToShelter(bool val) {
    Activate(shelterButton, val);
    Activate(shelterButtonInDeathScreen, val);
}

// Uses the same panel, texts and picture as ShowUnlockBPScreen. Each of the two therefore writes
// all of them, or content from the other would remain.
void InGameGUI::ShowUnlockUpgradeScreen(std::shared_ptr<Sprite> upgradePic, const std::string& desc) {
    Activate(unlockBlueprintPanel);
    SetText(bpText, GetTranslate::ByCode("UPGRADEUNLCK"));
    SetText(duplicateText, GetTranslate::ByCode(desc));
    if (weaponPicImage) weaponPicImage->sprite = std::move(upgradePic);
    PlayDefault(unlockBlueprintAnimation);
}

void InGameGUI::ShowUnlockBPScreen(int dupComp, std::shared_ptr<Sprite> weaponPic) {
    Activate(unlockBlueprintPanel);
    SetText(bpText, GetTranslate::ByCode("BPUNLOCKED"));
    // Without a duplicate the text is set to empty rather than skipped, which clears what the last
    // showing left. A dupComp of 50 puts 50 between the two translated words.
    SetText(duplicateText, dupComp > 0 ? GetTranslate::ByCode("BPDUPLICATE") + " " + std::to_string(dupComp) + " " +
                                             GetTranslate::ByCode("CREDITS")
                                       : std::string());
    if (weaponPicImage) weaponPicImage->sprite = std::move(weaponPic);
    PlayDefault(unlockBlueprintAnimation);
}

// Has its own panel, texts and animation, so it does not disturb a blueprint or upgrade panel.
void InGameGUI::ShowUnlockCharScreen(const std::string& charNameCode, std::shared_ptr<Sprite> charPic) {
    Activate(unlockCharacterPanel);
    SetText(charNameText, GetTranslate::ByCode(charNameCode));
    SetText(unlockText, GetTranslate::ByCode("CHARACTERUNLOCKED"));
    if (charPicImage) charPicImage->sprite = std::move(charPic);
    PlayDefault(unlockCharAnimation);
}

}  // namespace game
