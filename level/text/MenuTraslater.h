#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"

namespace game {

/// Translates every UI text below its object, inactive ones too, when it
/// starts: each text is a translation code; one that is not stays as it is.
class MenuTraslater : public Component {
public:
    void OnStart() override;
};

}  // namespace game
