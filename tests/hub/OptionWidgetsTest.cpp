// Option widgets show their key (or their default) on their control, and
// their handlers, bound to the control in scene data, store and apply it.
#include "engine/audio/AudioListener.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/Shader.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "hub/options/ControlOptions.h"
#include "hub/options/LanguageOptions.h"
#include "hub/options/QualityOptions.h"
#include "tests/hub/FrontEndFixture.h"

using namespace eng;
using namespace game;

namespace {

// Most controls call a handler on their own object when they change; Trigger has no such binding
// and only shows its key. The order of the languages sets their index, so Turkish is 4. OffsetY
// starts at 5, Shaders at 4 and Trigger switched on, values that differ from the stored keys, so a
// match in the test must come from the settings.
constexpr const char* kPanel = R"(
- name: Panel
  Canvas: {}
  children:
    - name: Language
      Dropdown:
        options: [{text: English}, {text: Russian}, {text: Brazilian}, {text: Japanese}, {text: Turkish}]
        onValueChanged: [{target: /Panel/Language, call: LangSet.SetNewLang}]
      LangSet: {}
    - name: Limit
      Toggle: {isOn: false, onValueChanged: [{target: /Panel/Limit, call: LimFPSSet.SetLimit}]}
      LimFPSSet: {}
    - name: Look
      Slider: {minValue: 0.5, maxValue: 5, onValueChanged: [{target: /Panel/Look, call: LookSensSet.SetNewValue}]}
      LookSensSet: {}
    - name: OffsetY
      Slider: {minValue: -100, maxValue: 100, value: 5, onValueChanged: [{target: /Panel/OffsetY, call: AimOffsetLoader.SetNewValue}]}
      AimOffsetLoader: {axis: Y}
    - name: Shaders
      Slider: {minValue: 4, maxValue: 6, wholeNumbers: true, value: 4, onValueChanged: [{target: /Panel/Shaders, call: ShaderQualSlider.SetShaderQual}]}
      ShaderQualSlider: {}
    - name: Volume
      Slider: {minValue: 0, maxValue: 1, onValueChanged: [{target: /Panel/Volume, call: MusicVolumePan.SetNewVolume}]}
      MusicVolumePan: {}
    - name: Trigger
      Toggle: {isOn: true}
      TriggerModeLoader: {}
)";

class OptionWidgetsTest : public frontend_test::FrontEndTest {
protected:
    // Keys must be stored before this call, because the widgets read them as they start, within
    // the load and the one frame after it.
    void LoadPanel() {
        WriteResource("Scenes/Options.yaml", kPanel);
        ASSERT_TRUE(world().LoadSceneNow("Options"));
        Frames(1);
    }
    template <class T>
    T* At(const std::string& path) {
        // The object must exist, as the lookup is not checked. Pointers from here end with the
        // scene, so fetch them again after a reload.
        return world().Find(path)->GetComponent<T>();
    }
};

TEST_F(OptionWidgetsTest, WidgetsShowTheirKeysAndStoreChanges) {
    Settings::SetString("Language", "Turkish");
    Settings::SetInt("LimFPS", 60);
    Settings::SetFloat("aimOffsetY", -20);
    Settings::SetInt("ShaderQuality", 5);
    Settings::SetInt("triggermode", 0);
    LoadPanel();

    EXPECT_EQ(At<Dropdown>("/Panel/Language")->value, 4);
    EXPECT_EQ(world().activeSceneName(), "Options");  // its own change within the first second reloads nothing
    EXPECT_FALSE(At<Toggle>("/Panel/Limit")->isOn);   // a value other than 40 shows off
    EXPECT_EQ(At<Slider>("/Panel/OffsetY")->value, -20);
    EXPECT_EQ(At<Slider>("/Panel/Shaders")->value, 5);
    // The shader level times 100: 5 gives 500 here, and 6 gives 600 below.
    EXPECT_EQ(Shader::globalMaximumLOD(), 500);
    // A stored 0 overrides the switched-on state in the scene.
    EXPECT_FALSE(At<Toggle>("/Panel/Trigger")->isOn);
    EXPECT_EQ(At<Slider>("/Panel/Look")->value, 2);      // default
    EXPECT_EQ(Settings::GetFloat("MusicVolume"), 0.3f);  // default written back

    // Setting the control fires its bound handler, which stores 40 for on and 60 for off.
    At<Toggle>("/Panel/Limit")->SetIsOn(true);
    EXPECT_EQ(Settings::GetInt("LimFPS"), 40);
    At<Toggle>("/Panel/Limit")->SetIsOn(false);
    EXPECT_EQ(Settings::GetInt("LimFPS"), 60);
    At<Slider>("/Panel/OffsetY")->SetValue(30);
    EXPECT_EQ(Settings::GetFloat("aimOffsetY"), 30);
    // The widget's axis is Y, so it writes that key and leaves the other one absent.
    EXPECT_FALSE(Settings::HasKey("aimOffsetX"));
    At<Slider>("/Panel/Shaders")->SetValue(6);
    EXPECT_EQ(Settings::GetInt("ShaderQuality"), 6);
    EXPECT_EQ(Shader::globalMaximumLOD(), 600);
    At<Slider>("/Panel/Volume")->SetValue(0.7f);
    // The volume is applied at once, not only stored.
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.7f);
}

TEST_F(OptionWidgetsTest, LanguagePickAfterTheFirstSecondReloadsTheScene) {
    LoadPanel();
    // Past the first second, in which a change of the dropdown is taken as its own set-up and
    // reloads nothing.
    Seconds(1.2f);
    At<Dropdown>("/Panel/Language")->SetValue(1);
    Frames(1);
    EXPECT_EQ(Settings::GetString("Language"), "Russian");
    EXPECT_EQ(world().activeSceneName(), "Options");
    EXPECT_EQ(At<Dropdown>("/Panel/Language")->value, 1);  // the reloaded widget shows the new key
}

TEST_F(OptionWidgetsTest, LookSensitivityIsSavedOnceASecondAfterTheLastChange) {
    LoadPanel();
    Slider* look = At<Slider>("/Panel/Look");
    // The changes come at 0, 0.5 and 1 s, and each restarts the wait. At 1.5 s only half a second
    // has passed since the last, so the save is still open; 0.6 s more makes 1.1 s and it is
    // written. The key itself holds the new value at once, before any saving.
    for (float v : {2.5f, 3.0f, 3.5f}) {
        look->SetValue(v);
        EXPECT_EQ(Settings::GetFloat("LookSens"), v);
        Seconds(0.5f);
        EXPECT_TRUE(Settings::HasUnsavedChanges());
    }
    Seconds(0.6f);
    EXPECT_FALSE(Settings::HasUnsavedChanges());
}

// Needs no world, since the level follows from the memory size alone. The pair 801 and 800 fixes
// the lower step exactly, with 800 still on level 0; the upper step lies somewhere above 1000 and
// at most at 1501.
TEST(QualityDefaults, FollowTheDevicesMemory) {
    struct Case {
        int memoryMB, level;
    };
    for (Case c : {Case{2048, 2}, Case{1501, 2}, Case{1000, 1}, Case{801, 1}, Case{800, 0}, Case{512, 0}}) {
        SCOPED_TRACE(c.memoryMB);
        EXPECT_EQ(TextureQualSlider::DefaultLevel(c.memoryMB), c.level);
    }
}

}  // namespace
