#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <string>

namespace eng {
class Slider;
class Toggle;
}  // namespace eng

namespace game {

/// Whether the gamepad input runs at all ("UseGP"). Off would also switch off
/// the mouse and most keys, so desktop panels leave it out.
class GamepadSet : public Component {
public:
    Ref<Toggle> thisToggle;

    void OnCreate() override;
    virtual void SetGP(bool on);
};

/// The look sensitivity ("LookSens"). A drag writes the key on every step and
/// saves the store once, a second after the last step.
class LookSensSet : public Component {
public:
    static constexpr float kDefault = 2;
    static constexpr float kSaveDelaySeconds = 1;
    Ref<Slider> thisSlider;

    void OnStart() override;
    virtual void SetNewValue(float sensitivity);
    virtual void SaveValue();
};

/// The aim sensitivity ("AimSens").
class AimSensSet : public Component {
public:
    static constexpr float kDefault = 1;
    Ref<Slider> thisSlider;

    void OnStart() override;
    virtual void SetNewValue(float sensitivity);
};

/// One offset of the touch aim button: "aimOffsetX" or "aimOffsetY" by `axis`.
class AimOffsetLoader : public Component {
public:
    Ref<Slider> thisSlider;
    std::string axis{"X"};

    void OnStart() override;
    virtual void SetNewValue(float offset);
    std::string Key() const { return "aimOffset" + axis; }
};

/// Shows "triggermode" (written by the in-game interface): off only when it holds 0.
class TriggerModeLoader : public Component {
public:
    Ref<Toggle> toggle;
    void OnStart() override;
};

/// Shows "invmode" (written by the in-game interface): on only when it holds 1.
class InverseModeLoader : public Component {
public:
    Ref<Toggle> toggle;
    void OnStart() override;
};

/// Shows "fpsmode", which nothing writes: on only when it holds 1.
class FPSModeLoader : public Component {
public:
    Ref<Toggle> toggle;
    void OnStart() override;
};

}  // namespace game
