#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <memory>

namespace eng {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace eng

namespace game {

class VantarsShelterMenu;

/// One place of the team panel: shows its character, or offers the add panel
/// while empty; every character but the hero can be taken out again.
class VantarsCharacterSlot : public Component {
public:
    static constexpr int kNobody = -1;

    Ref<Text> label;
    Ref<Button> butt;
    Ref<Image> characterPic;
    std::shared_ptr<Sprite> emptyPic;
    Ref<Object> removeButton;
    bool slotIsEmpty = true;
    /// Content sets -1 on a slot that starts empty.
    int characterId = 0;
    int slotId = 0;
    Ref<VantarsShelterMenu> shelterMenu;

    void OnCreate() override;
    virtual void SetCharacter(int charId);
    /// A filled slot shows its character; an empty one opens the add panel for itself.
    virtual void SelectCharacter();
    /// Takes the character out of the team and stores the team.
    virtual void RemoveCharacter();
    /// Shows the slot empty without touching the team or the save.
    virtual void ShowEmpty();
};

}  // namespace game
