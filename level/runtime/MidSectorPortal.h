#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace game {

class LevelControl;

/// A trigger volume between two sectors: a team member walking in stands in
/// `nextSector` from then on; for the controlled member the level shows it.
class MidSectorPortal : public Component {
public:
    Ref<LevelControl> levelControl;
    int nextSector = 0;

    void OnStart() override;
    void OnTriggerEnter(Collider* other) override;
};

}  // namespace game
