#pragma once
#include "engine/scene/Component.h"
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

/// A medpack slot: shows the carried medpack type (no medpack is sold).
class VantarsMedpackSlot : public Component {
public:
    Ref<Text> label;
    Ref<Button> butt;
    Ref<Image> medpackPic;
    std::shared_ptr<Sprite> emptyPic;
    int currentMedpackId = 0;
    Ref<VantarsShelterMenu> shelterMenu;
    void OnCreate() override;
    /// Type 0 shows the empty slot.
    virtual void SetMedpack(int medpackId);
    /// A tap does nothing: there is no medpack list.
    virtual void SelectSlot();
};

}  // namespace game
