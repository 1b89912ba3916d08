#pragma once
// The terminal's panel records: where each panel keeps the widgets that the
// menu fills, as scene data sets them. They hold no behaviour.
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <vector>

namespace eng {
class Animation;
class Button;
class Image;
class SkinnedMeshRenderer;
class Text;
}  // namespace eng

namespace game {

class BuyButton;

/// The objective list panel: where the entries go and what the chosen one shows.
struct ObjectiveScreen {
    Ref<Object> objectiveScroll;  // parent of the list entries
    Ref<Button> backButton;
    Ref<Button> nextButton;
    Ref<Text> objectiveName;
    Ref<Image> objectivePic;
    Ref<Text> objectiveDesc;
    Prefab objectiveItemPrefab;
};

/// The team panel: the three team slots, the launch controls and the preview.
struct CharacterScreen {
    Ref<Object> slotHolder;  // its children are the team slots, in order
    Ref<SkinnedMeshRenderer> characterRenderer;
    Ref<Button> backButton;
    Ref<Button> startButton;
    /// The panel was reached from a mission or arena list, so back returns there.
    bool missionMode = false;
    Ref<Button> slot1Button;
    Ref<Button> slot2Button;
    Ref<Animation> charModelAni;
    /// One looping clip per character id, played on the preview as "charAni".
    std::vector<ClipPtr> animationList;
};

/// The overlay that offers the characters one may add to the team.
struct CharacterAddScreen {
    Ref<Object> charAddPanel;
    Ref<Object> slotHolder;  // parent of the add entries
    Prefab slotPrefab;
};

/// The weapon panel and the purchase pending on its buy button, which the
/// grenade and skin offers share.
struct WeaponScreen {
    static constexpr int kWeaponPurchase = 0, kGrenadePurchase = 2;
    static constexpr int kRegularPayment = 0, kPremiumPayment = 1;

    std::vector<Ref<Object>> slots;  // knife, default, primary, secondary
    Ref<Object> weaponScroll;
    int currentWeaponSlot = 0;
    /// The weapon or grenade id, or the blueprint id while a blueprint is offered.
    int weaponToBuy = 0;
    /// What the buy button spends; 0 for equipping.
    int weaponToBuyPrice = 0;
    Ref<Object> weaponToBuyItem;
    Prefab weaponItemPrefab;
    Ref<BuyButton> buyButtonScript;
    Ref<Text> description;
    Ref<Object> grenadeSlot;
    Prefab grenadeItem;
    int purchaseType = kWeaponPurchase;
    int paymentType = kRegularPayment;
};

/// The skin panel.
struct SkinScreen {
    Ref<Object> skinScroll;
    Prefab skinItemPrefab;
    Ref<BuyButton> buyButtonScript;
};

}  // namespace game
