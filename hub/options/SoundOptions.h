#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

namespace eng {
class Slider;
}

namespace game {

/// The whole volume of level scenes ("GlobalVolume"); applied at once.
class GlobalVolumePan : public Component {
public:
    static constexpr float kDefault = 1;
    Ref<Slider> thisSlider;

    void OnStart() override;
    virtual void SetNewVolume(float volume);
};

/// The music volume ("MusicVolume"). In the menu the listener volume stands
/// for the music, so it is applied to the listener at once: keep this widget
/// out of level scenes, where it would set the whole volume.
class MusicVolumePan : public Component {
public:
    static constexpr float kDefault = 0.3f;
    Ref<Slider> thisSlider;

    void OnStart() override;
    virtual void SetNewVolume(float volume);
};

/// The pause before a dialog line moves on, seconds ("SubDelay").
class SubDelayPan : public Component {
public:
    static constexpr float kDefault = 0;
    Ref<Slider> thisSlider;

    void OnStart() override;
    virtual void SetNewDelay(float seconds);
};

}  // namespace game
