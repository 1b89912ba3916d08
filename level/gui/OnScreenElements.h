#pragma once
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

/// The HUD's widgets, named in scene data on the gamepad component; the in-game
/// GUI binds its displays to them when it is created.
struct OnScreenElements {
    Ref<Image> screenBlood;
    Ref<Image> screenRed;  // no operation drives it
    Ref<Image> screenHeal;
    Ref<Image> cross;
    Ref<Image> messageBar;
    Ref<Image> messageBarFill;
    Ref<Text> messageText;
    /// Its object also carries the log bar's animation.
    Ref<Image> logBar;
    Ref<Text> logText;
    Ref<Image> grenadeIcon;
    Ref<Text> grenadeText;
    Ref<Image> aimButton;
    Ref<Image> grenadeButton;
    Ref<Image> actionButton;
    /// Shows the current weapon's icon.
    Ref<Image> weaponButton;
    Ref<Text> weaponText;
    Ref<Image> menuButton;  // no operation drives it
    Ref<Image> healthButton;
    Ref<Image> healthButtonBack;
    Ref<Image> healthBar;
    Ref<Image> expBar;
    Ref<Text> playerName;
    Ref<Text> playerExp;
    Ref<Image> playerIcon;
};

}  // namespace game
