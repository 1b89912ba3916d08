/*
 * Sound and dialog sliders backed by stored settings. Each finds its slider and shows the stored
 * value in OnStart, then saves every change it is told of. The two volume widgets also write the
 * same AudioListener::volume, so the one moved last sets what is heard.
 */
#include "hub/options/SoundOptions.h"

#include "engine/audio/AudioListener.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Slider.h"
#include "hub/options/StoredOption.h"

namespace game {

COMPONENT(GlobalVolumePan, Component) {
    FIELD(thisSlider);
    MESSAGE(SetNewVolume);
}

COMPONENT(MusicVolumePan, Component) {
    FIELD(thisSlider);
    MESSAGE(SetNewVolume);
}

COMPONENT(SubDelayPan, Component) {
    FIELD(thisSlider);
    MESSAGE(SetNewDelay);
}

void GlobalVolumePan::OnStart() {
    thisSlider = object().GetComponent<Slider>();
    // Unlike the two widgets below, this one does not write a missing key back; it stays missing
    // until SetNewVolume runs.
    if (thisSlider) thisSlider->SetValue(option::ReadFloat("GlobalVolume", kDefault));
}

void GlobalVolumePan::SetNewVolume(float volume) {
    AudioListener::volume = volume;
    Settings::SetFloat("GlobalVolume", volume);
}

void MusicVolumePan::OnStart() {
    thisSlider = object().GetComponent<Slider>();
    // Read outside the slider check, so a missing key gets its 0.3 even when the object has no
    // slider.
    const float volume = option::ReadOrWriteFloat("MusicVolume", kDefault);
    if (thisSlider) thisSlider->SetValue(volume);
}

void MusicVolumePan::SetNewVolume(float volume) {
    AudioListener::volume = volume;
    Settings::SetFloat("MusicVolume", volume);
}

void SubDelayPan::OnStart() {
    thisSlider = object().GetComponent<Slider>();
    const float delay = option::ReadOrWriteFloat("SubDelay", kDefault);
    if (thisSlider) thisSlider->SetValue(delay);
}

void SubDelayPan::SetNewDelay(float seconds) { Settings::SetFloat("SubDelay", seconds); }

}  // namespace game
