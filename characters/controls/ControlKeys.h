#pragma once
#include "characters/controls/ControlMapping.h"

#include <string>

namespace game {

/// The player's controls as scene data lays them out (the built-in mapping,
/// "Generic"); a gamepad profile replaces the gamepad part of it.
struct ControlKeys {
    ControlMapping healKey;
    /// Its key code opens and closes the pause menu.
    ControlMapping menuKey;
    ControlMapping resetView;
    ControlMapping changeWeaponNext;
    ControlMapping changeWeaponPrev;  // not read
    ControlMapping reloadWeaponButton;
    ControlMapping aimButton;
    ControlMapping aimArea;
    ControlMapping walkArea;
    ControlMapping shootButton;
    ControlMapping grenadeButton;
    ControlMapping useButton;
    ControlMapping useButtonArea;
    ControlMapping switchPlayerButton;
    /// Axes that turn the camera: yaw, then pitch (down positive).
    std::string aimHorizontal;
    std::string aimVertical;
};

}  // namespace game
