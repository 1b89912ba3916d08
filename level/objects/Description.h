#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"

#include <string>

namespace game {

/// The text code of an action point's button prompt, read by the item search.
/// The point rewrites the code while an action runs.
class Description : public Component {
public:
    std::string descriptionCode;
    /// When not empty, the object takes this name at its start step.
    std::string realName;

    const std::string& GetText() const { return descriptionCode; }

protected:
    void OnStart() override;
};

}  // namespace game
