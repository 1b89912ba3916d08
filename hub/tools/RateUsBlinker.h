#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <string>

namespace eng {
class Image;
}

namespace game {

/// Makes the rating button blink, white and dark grey, once the player has
/// cleared more objective groups than `lastMissionToBlink` and until the
/// rating page has been opened.
class RateUsBlinker : public Component {
public:
    std::string currentShelterName{"Shelter"};
    int lastMissionToBlink = 0;
    int lastClearedObjGroup = 0;
    Ref<Image> rateImg;
    float blinkTime = 1;  // seconds per phase
    bool blink = false;
    Timer blinkTimer;

    void OnStart() override;
    void OnFrame() override;
    virtual void StopBlinking();
};

/// Marks the rating button in scene data; it does nothing.
class RateUSHider : public Component {};

}  // namespace game
