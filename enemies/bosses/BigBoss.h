#pragma once
#include "enemies/bosses/GunBoss.h"

namespace game {

/// The masked boss of the quarry: a gun boss and nothing more. Scene data
/// ends its fight with "Stop".
class BigBoss : public GunBoss {
protected:
    void HealthPartHit(float) override {}
    void FallClipPlayed() override {}
};

}  // namespace game
