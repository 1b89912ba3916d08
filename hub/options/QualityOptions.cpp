/*
 * Settings widgets for graphics. On creation each reads its key, or a default, and shows it on its
 * slider or toggle; on a change it stores the new value. QualitySet and TextureQualSlider also set
 * the engine's quality level, and ShaderQualSlider the global shader LOD, both at creation and on
 * change; the others only store. The first two share that one engine level, so whichever runs last
 * decides it.
 */
#include "hub/options/QualityOptions.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/Shader.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "hub/options/StoredOption.h"

namespace game {

COMPONENT(ResolutionSet, Component) {
    FIELD(thisSlider);
    MESSAGE(SetNewRes);
}

COMPONENT(QualitySet, Component) {
    FIELD(thisToggle);
    MESSAGE(SetQuality);
}

COMPONENT(TextureQualSlider, Component) {
    FIELD(thisSlider);
    MESSAGE(SetNewQual);
}

COMPONENT(ShaderQualSlider, Component) {
    FIELD(thisSlider);
    MESSAGE(SetShaderQual);
}

COMPONENT(SSRSet, Component) {
    FIELD(thisToggle);
    MESSAGE(SetQuality);
}

COMPONENT(ShowFpsSet, Component) {
    FIELD(thisToggle);
    MESSAGE(SetLimit);
}

COMPONENT(LimFPSSet, Component) {
    FIELD(thisToggle);
    MESSAGE(SetLimit);
}

namespace {

// Strictly above the limit: 1500 MB is not strong, 1501 MB is.
bool StrongDevice() { return Application::SystemMemoryMB() > option::kStrongMemoryMB; }

void ShowOn(Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOn(on);
}

}  // namespace

void ResolutionSet::OnCreate() {
    thisSlider = object().GetComponent<Slider>();
    // Read before the slider is checked, so the default gets stored even on an object without a
    // slider.
    const float scale = option::ReadOrWriteFloat("ResolutionSet", kDefault);
    if (thisSlider) thisSlider->SetValue(scale);
}

void ResolutionSet::SetNewRes(float scale) { Settings::SetFloat("ResolutionSet", scale); }

void QualitySet::OnCreate() {
    thisToggle = object().GetComponent<Toggle>();
    if (Settings::HasKey("Quality2")) {
        const int stored = Settings::GetInt("Quality2");
        QualitySettings::SetQualityLevel(stored);
        // Only a stored 1 shows as on; a stored 2 would set level 2 and still show the toggle off.
        ShowOn(thisToggle.Get(), stored == 1);
    } else {
        // The guess from memory is not written back, so it is made afresh at each creation until
        // SetQuality stores a choice.
        QualitySettings::SetQualityLevel(StrongDevice() ? 1 : 0);
        ShowOn(thisToggle.Get(), StrongDevice());
    }
    Log::Info("Memory size is {}", Application::SystemMemoryMB());
    Log::Info("Quality setting is awaken");
}

void QualitySet::SetQuality(bool on) {
    QualitySettings::SetQualityLevel(on ? 1 : 0);
    Settings::SetInt("Quality2", on ? 1 : 0);
}

// Both limits are exclusive: 800 MB gives 0, 801 and 1500 MB give 1, 1501 MB gives 2.
int TextureQualSlider::DefaultLevel(int memoryMB) {
    if (memoryMB > option::kStrongMemoryMB) return 2;
    return memoryMB > option::kMidRangeMemoryMB ? 1 : 0;
}

void TextureQualSlider::OnCreate() {
    thisSlider = object().GetComponent<Slider>();
    const int level = option::ReadInt("Quality3", DefaultLevel(Application::SystemMemoryMB()));
    // Applied without needing the slider, so the creation step also works on an object that has
    // none.
    QualitySettings::SetQualityLevel(level);
    if (thisSlider) thisSlider->SetValue(static_cast<float>(level));
}

void TextureQualSlider::SetNewQual(float level) {
    // The cast drops the fraction, so 1.9 becomes level 1; the same whole number is applied and
    // stored.
    const int whole = static_cast<int>(level);
    QualitySettings::SetQualityLevel(whole);
    Settings::SetInt("Quality3", whole);
}

void ShaderQualSlider::OnCreate() {
    thisSlider = object().GetComponent<Slider>();
    // The key holds hundreds while the defaults are full LOD values, so only the stored number is
    // multiplied: a stored 5 gives 500, and the division below turns it back into slider position
    // 5.
    const int lod = Settings::HasKey("ShaderQuality") ? Settings::GetInt("ShaderQuality") * kLodPerStep
                    : StrongDevice()                  ? kStrongDeviceLod
                                                      : kDefaultLod;
    Shader::SetGlobalMaximumLOD(lod);
    Log::Info("Shader quality is {}", lod);
    // NOLINTNEXTLINE(bugprone-integer-division): the slider moves in whole steps
    if (thisSlider) thisSlider->SetValue(static_cast<float>(lod / kLodPerStep));
}

void ShaderQualSlider::SetShaderQual(float hundreds) {
    const float lod = hundreds * kLodPerStep;
    Log::Info("Shader quality is {}", text::FormatFloat(lod));
    Shader::SetGlobalMaximumLOD(static_cast<int>(lod));
    // Stores the step, not the LOD, to match the multiplication in OnCreate. This relies on whole
    // steps: 4.5 would apply 450 now but store 4, which comes back as 400.
    Settings::SetInt("ShaderQuality", static_cast<int>(hundreds));
}

void SSRSet::OnCreate() {
    thisToggle = object().GetComponent<Toggle>();
    ShowOn(thisToggle.Get(), option::ReadOrWriteInt("SSR", 1) == 1);
    Log::Info("SSR Set is awaken");
}

void SSRSet::SetQuality(bool on) { Settings::SetInt("SSR", on ? 1 : 0); }

void ShowFpsSet::OnCreate() {
    thisToggle = object().GetComponent<Toggle>();
    ShowOn(thisToggle.Get(), option::ReadOrWriteInt("ShowFPS", 0) == 1);
}

void ShowFpsSet::SetLimit(bool on) { Settings::SetInt("ShowFPS", on ? 1 : 0); }

void LimFPSSet::OnCreate() {
    thisToggle = object().GetComponent<Toggle>();
    // The key holds the frame rate itself, 40 or 60, not a 0/1 flag; a missing key is stored as 40
    // and shows as on.
    ShowOn(thisToggle.Get(), option::ReadOrWriteInt("LimFPS", kCapped) == kCapped);
}

void LimFPSSet::SetLimit(bool on) { Settings::SetInt("LimFPS", on ? kCapped : kUncapped); }

}  // namespace game
