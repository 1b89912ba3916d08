#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"

namespace game {

/// Lets a menu's buttons show and hide the panel it sits on (a settings page,
/// a confirmation) without a menu operation of their own.
class MenuPanel : public Component {
public:
    virtual void Show();
    virtual void Hide();
};

}  // namespace game
