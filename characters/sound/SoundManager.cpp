#include "characters/sound/SoundManager.h"

#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(SoundManager, Component) {
    FIELD(steps);
    FIELD(knifeSounds);
    FIELD(punchSounds);
    FIELD(stepDelay);
    FIELD(stepVolume);
    FIELD(stepVolumeBoost);
    MESSAGE(PlayRandomKnifeSound);
    MESSAGE(PlayRandomPunchSound);
    MESSAGE(Say);
}

}  // namespace game
