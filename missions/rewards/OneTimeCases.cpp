/*
 * Shows or hides objects by a stored record of use, looked up by objId and fakeCharId. Both types
 * follow one path: the start step ensures the record exists and sets visibility from it, and
 * MakeAction marks the use, changing visibility at once only if hideOrRevealInstantly is set.
 * UpgradeCase also shows an unlock screen and raises the upgrade.
 */
#include "missions/rewards/OneTimeCases.h"

#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/UpgradeInfo.h"
#include "level/runtime/LevelControl.h"
#include "missions/common/SceneServices.h"

namespace game {

COMPONENT(ObjectIdChecker, ProtoMissionTrigger) {
    FIELD(objId);
    FIELD(fakeCharId);
    FIELD(invertAction);
    FIELD(hideOrRevealInstantly);
    FIELD(workOnlyInFreeMode);
    MESSAGE(CheckStatus);
}

COMPONENT(UpgradeCase, ProtoMissionTrigger) {
    FIELD(objId);
    FIELD(fakeCharId);
    FIELD(invertAction);
    FIELD(hideOrRevealInstantly);
    FIELD(upgrade);
    MESSAGE(CheckStatus);
}

namespace {

/// A plain object shows until it has been used, an inverted one only afterwards.
void ShowByUse(Object& object, bool used, bool inverted) { object.SetActive(used == inverted); }

bool FreePlay() {
    LevelControl* level = SceneLevelControl();
    // No LevelControl in the scene counts as free play.
    return !(level && level->objectiveMode);
}

}  // namespace

void ObjectIdChecker::OnStart() {
    use_record::Ensure(fakeCharId);
    CheckStatus();
    // Comes after CheckStatus and overrides it for an unused object, inverted or not: hidden in
    // objective mode, shown in free play.
    if (workOnlyInFreeMode && !AlreadyOpened()) object().SetActive(FreePlay());
}

bool ObjectIdChecker::AlreadyOpened() { return use_record::IsUsed(objId, fakeCharId); }

// Unused and plain compares false with false, so the object shows; once used, true against false
// hides it.
void ObjectIdChecker::CheckStatus() { ShowByUse(object(), AlreadyOpened(), invertAction); }

void ObjectIdChecker::MakeAction() {
    use_record::MarkUsed(objId, fakeCharId);
    if (hideOrRevealInstantly) CheckStatus();
}

void UpgradeCase::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    use_record::Ensure(fakeCharId);
    gameGui = SceneGui();
    // The enum name drives both lookups: TeamAmmo loads "Textures/Gui/Upgrades/TeamAmmo" and gives
    // the text "TEAMAMMO".
    std::string name(KvEnumNames(upgrade).NameOf(static_cast<int>(upgrade)));
    upgradePic = Resources::Load<Sprite>(kPictureFolder + name);
    upgradeText = text::ToUpper(name);
}

void UpgradeCase::OnStart() {
    Prepare();
    CheckStatus();
}

bool UpgradeCase::AlreadyOpened() { return use_record::IsUsed(objId, fakeCharId); }

void UpgradeCase::CheckStatus() { ShowByUse(object(), AlreadyOpened(), invertAction); }

void UpgradeCase::MakeAction() {
    Prepare();
    use_record::MarkUsed(objId, fakeCharId);
    if (hideOrRevealInstantly) CheckStatus();
    if (!gameGui) gameGui = SceneGui();
    if (gameGui) gameGui->ShowUnlockUpgradeScreen(upgradePic, upgradeText);
    std::string name(KvEnumNames(upgrade).NameOf(static_cast<int>(upgrade)));
    UpgradeInfo::UpgradeItem(name);
}

}  // namespace game
