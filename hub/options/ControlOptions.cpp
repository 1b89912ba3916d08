/*
 * Ties option widgets to stored settings. At start-up each component finds the slider or toggle on
 * its own object and sets it from its key. The gamepad, sensitivity and offset components also
 * take the widget's new value as a message and write it back, while the three mode loaders only
 * read.
 */
#include "hub/options/ControlOptions.h"

#include "engine/scene/Reflection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "hub/options/StoredOption.h"

namespace game {

COMPONENT(GamepadSet, Component) {
    FIELD(thisToggle);
    MESSAGE(SetGP);
}

COMPONENT(LookSensSet, Component) {
    FIELD(thisSlider);
    MESSAGE(SetNewValue);
    MESSAGE(SaveValue);
}

COMPONENT(AimSensSet, Component) {
    FIELD(thisSlider);
    MESSAGE(SetNewValue);
}

COMPONENT(AimOffsetLoader, Component) {
    FIELD(thisSlider);
    FIELD(axis);
    MESSAGE(SetNewValue);
}

COMPONENT(TriggerModeLoader, Component) { FIELD(toggle); }

COMPONENT(InverseModeLoader, Component) { FIELD(toggle); }

COMPONENT(FPSModeLoader, Component) { FIELD(toggle); }

namespace {

// Keeps the slider it finds in the caller's field; an object without one is left alone.
void ShowStoredFloat(Component& widget, Ref<Slider>& slider, const std::string& key, float fallback) {
    slider = widget.object().GetComponent<Slider>();
    if (slider) slider->SetValue(option::ReadFloat(key, fallback));
}

/// Sets the toggle to `on` only when the key holds `value`; otherwise the
/// toggle keeps the state scene data gave it.
void ShowModeKey(Component& widget, Ref<Toggle>& toggle, const char* key, int value, bool on) {
    toggle = widget.object().GetComponent<Toggle>();
    // The key is tested first, so a missing one isn't mistaken for a stored 0.
    if (toggle && Settings::HasKey(key) && Settings::GetInt(key) == value) toggle->SetIsOn(on);
}

}  // namespace

void GamepadSet::OnCreate() {
    thisToggle = object().GetComponent<Toggle>();
    const int use = option::ReadOrWriteInt("UseGP", 1);
    // Only 1 shows as on; any other stored number shows as off.
    if (thisToggle) thisToggle->SetIsOn(use == 1);
}

void GamepadSet::SetGP(bool on) { Settings::SetInt("UseGP", on ? 1 : 0); }

void LookSensSet::OnStart() { ShowStoredFloat(*this, thisSlider, "LookSens", kDefault); }

void LookSensSet::SetNewValue(float sensitivity) {
    // Each step drops the save queued by the one before: steps at 0, 0.4 and 0.8 s lead to a
    // single save at 1.8 s.
    CancelCalls();
    Settings::SetFloat("LookSens", sensitivity);
    CallAfter(kSaveDelaySeconds, ACTION(SaveValue));
}

void LookSensSet::SaveValue() { Settings::Save(); }

void AimSensSet::OnStart() { ShowStoredFloat(*this, thisSlider, "AimSens", kDefault); }

// Writes the key on every step and, unlike the look sensitivity, queues no save.
void AimSensSet::SetNewValue(float sensitivity) { Settings::SetFloat("AimSens", sensitivity); }

// The key follows `axis`, so one class serves both sliders: "Y" reads and writes "aimOffsetY".
// Without a stored value the offset shows as 0.
void AimOffsetLoader::OnStart() { ShowStoredFloat(*this, thisSlider, Key(), 0); }

void AimOffsetLoader::SetNewValue(float offset) { Settings::SetFloat(Key(), offset); }

// A stored 0 switches the toggle off; a stored 1 doesn't switch it on but leaves the scene's
// state.
void TriggerModeLoader::OnStart() { ShowModeKey(*this, toggle, "triggermode", 0, false); }

void InverseModeLoader::OnStart() { ShowModeKey(*this, toggle, "invmode", 1, true); }

// A stored 0 leaves the scene's state too, so the toggle shows off only if the scene has it off.
void FPSModeLoader::OnStart() { ShowModeKey(*this, toggle, "fpsmode", 1, true); }

}  // namespace game
