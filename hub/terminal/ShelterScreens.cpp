/*
 * Registers the fields of the terminal's five panel records under their member names, so that
 * scene data can set them; there is no logic here.
 */
#include "hub/terminal/ShelterScreens.h"

#include "engine/animation/Animation.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/shop/BuyButton.h"

namespace game {

RECORD(ObjectiveScreen) {
    FIELD(objectiveScroll);
    FIELD(backButton);
    FIELD(nextButton);
    FIELD(objectiveName);
    FIELD(objectivePic);
    FIELD(objectiveDesc);
    FIELD(objectiveItemPrefab);
}

// missionMode is more than a scene setting: the menu turns it on when it sets up a mission or
// arena list.
RECORD(CharacterScreen) {
    FIELD(slotHolder);
    FIELD(characterRenderer);
    FIELD(backButton);
    FIELD(startButton);
    FIELD(missionMode);
    FIELD(slot1Button);
    FIELD(slot2Button);
    FIELD(charModelAni);
    FIELD(animationList);
}

RECORD(CharacterAddScreen) {
    FIELD(charAddPanel);
    FIELD(slotHolder);
    FIELD(slotPrefab);
}

// The pending purchase is registered along with the widgets; the purchase and payment constants
// are static, belong to no instance and so have no entry.
RECORD(WeaponScreen) {
    FIELD(slots);
    FIELD(weaponScroll);
    FIELD(currentWeaponSlot);
    FIELD(weaponToBuy);
    FIELD(weaponToBuyPrice);
    FIELD(weaponToBuyItem);
    FIELD(weaponItemPrefab);
    FIELD(buyButtonScript);
    FIELD(description);
    FIELD(grenadeSlot);
    FIELD(grenadeItem);
    FIELD(purchaseType);
    FIELD(paymentType);
}

RECORD(SkinScreen) {
    FIELD(skinScroll);
    FIELD(skinItemPrefab);
    FIELD(buyButtonScript);
}

}  // namespace game
