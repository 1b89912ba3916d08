#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <string>

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

/// One entry of the terminal's objective or arena list; a tap on its own
/// button makes it the chosen objective.
class VantarsObjectiveItem : public Component {
public:
    Ref<Text> label;
    std::string code;
    Ref<Button> butt;

    void OnCreate() override;
    /// Shows the translated code and keeps the code itself.
    virtual void SetName(const std::string& newName);
    /// Chooses this entry: the objective's code, title and description.
    virtual void SetObjectiveData();
};

}  // namespace game
