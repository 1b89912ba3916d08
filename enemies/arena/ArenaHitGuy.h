#pragma once
#include "enemies/arena/ArenaBot.h"

namespace game {

/// An arena bot that brings the stabbing member's clips with it, and whose
/// survived front stab leaves it standing until something wakes it.
class ArenaHitGuy : public ArenaBot {
public:
    /// The clips the stabbing member plays.
    ClipPtr frontAni;
    ClipPtr backAni;

    ClipPtr ReturnBackstabAnimation(int knifeId) override;
    ClipPtr ReturnFrontstabAnimation(int knifeId) override;
    Routine FrontStab(Ref<Object> shooter) override;
};

}  // namespace game
