/*
 * Lists the HUD widget references for reflection, each under its own member name, and holds no
 * logic. A widget added to the struct needs its line here as well before reflection can reach it.
 */
#include "level/gui/OnScreenElements.h"

#include "engine/scene/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

RECORD(OnScreenElements) {
    FIELD(screenBlood);
    FIELD(screenRed);
    FIELD(screenHeal);
    FIELD(cross);
    FIELD(messageBar);
    FIELD(messageBarFill);
    FIELD(messageText);
    FIELD(logBar);
    FIELD(logText);
    FIELD(grenadeIcon);
    FIELD(grenadeText);
    FIELD(aimButton);
    FIELD(grenadeButton);
    FIELD(actionButton);
    FIELD(weaponButton);
    FIELD(weaponText);
    FIELD(menuButton);
    FIELD(healthButton);
    FIELD(healthButtonBack);
    FIELD(healthBar);
    FIELD(expBar);
    FIELD(playerName);
    FIELD(playerExp);
    FIELD(playerIcon);
}

}  // namespace game
