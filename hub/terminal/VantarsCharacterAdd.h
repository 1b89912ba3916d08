#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class VantarsShelterMenu;

/// One character of the add panel: a tap puts it into the team slot being
/// filled; a character not yet unlocked reads "Closed" and takes no tap.
class VantarsCharacterAdd : public Component {
public:
    Ref<Text> label;
    Ref<Button> butt;
    Ref<Image> characterPic;
    bool slotIsEmpty = true;
    int characterId = 0;
    Ref<VantarsShelterMenu> shelterMenu;

    void OnCreate() override;
    virtual void SetCharacter(int charId);
    virtual void AddCharacter();
};

}  // namespace game
