#pragma once
#include "engine/scene/Component.h"
#include "level/common/Game.h"

namespace game {

/// Shows the version on phones: "ver: <version>" on Android, nothing on an
/// iPhone; elsewhere the text keeps what scene data gave it.
class VerLoader : public Component {
public:
    void OnStart() override;
};

}  // namespace game
