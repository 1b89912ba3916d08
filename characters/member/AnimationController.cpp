#include "characters/member/AnimationController.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(AnimationController, Component) {
    FIELD(weaponHoldAnimation);
    FIELD(lLeg);
    FIELD(rLeg);
    FIELD(stepSoundSync);
    FIELD(spineInfluence);
}

}  // namespace game
