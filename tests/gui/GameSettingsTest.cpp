// The settings the GUI applies as a scene starts and as the settings and
// debug pages change them: frame-rate cap, first screen size, shader level
// with the reflections switch, draw distance and quality.
#include "engine/graphics/Camera.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/runtime/Application.h"
#include "engine/settings/Settings.h"
#include "tests/gui/GuiFixture.h"
#include "tests/gui/Probes.h"

using namespace eng;
using namespace game;

namespace {

class GameSettingsTest : public gui_test::GuiTest {
protected:
    // The probe on the player camera stands in for the reflections effect and remembers the last
    // switch it received.
    bool Reflections() { return At("/PlayerCamera")->GetComponent<SsrProbe>()->on; }
};

TEST_F(GameSettingsTest, FreshInstallRecordsTheScreenAndUsesTheDefaults) {
    Screen::SetHeadlessSize(1600, 900);
    // Both values are set before LoadLevel, because the GUI applies its settings as the scene
    // starts. A rate of 25 shows that the default really replaces what was there.
    Application::SetTargetFrameRate(25);
    LoadLevel();
    EXPECT_EQ(Settings::GetInt("OrigSceenWidth"), 1600);
    EXPECT_EQ(Settings::GetInt("OrigSceenHeight"), 900);
    EXPECT_EQ(Application::targetFrameRate(), InGameGUI::kDefaultFrameRate);
    EXPECT_EQ(Shader::globalMaximumLOD(), 400);
    EXPECT_FALSE(Reflections());
    // Loading alone stores no quality; the key appears once SetQualityTo is called, as the debug
    // page test shows.
    EXPECT_FALSE(Settings::HasKey("Quality"));
}

TEST_F(GameSettingsTest, StoredValuesApplyAndTheFirstScreenSizeIsKept) {
    Settings::SetInt("OrigSceenWidth", 1024);
    Settings::SetInt("OrigSceenHeight", 768);
    Settings::SetInt("LimFPS", 60);
    Settings::SetInt("ShaderQuality", 6);
    LoadLevel();
    EXPECT_EQ(Settings::GetInt("OrigSceenWidth"), 1024);
    EXPECT_EQ(Settings::GetInt("OrigSceenHeight"), 768);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    // The stored level counts in hundreds, so 6 gives 600. Reflections are on at 600 and off at
    // 599.
    EXPECT_EQ(Shader::globalMaximumLOD(), 600);
    EXPECT_TRUE(Reflections());

    gui->SetShaderLod(599);
    EXPECT_EQ(Shader::globalMaximumLOD(), 599);
    EXPECT_FALSE(Reflections());
}

TEST_F(GameSettingsTest, DebugPageSetsDrawDistanceAndQuality) {
    LoadLevel();
    const int quality = QualitySettings::level();
    const float fogEnd = RenderSettings::fogEndDistance;
    gui->SetDrawDistance(120);
    EXPECT_FLOAT_EQ(At("/PlayerCamera")->GetComponent<Camera>()->farClipPlane, 120);
    // The fog ends nearer than the far plane, at 100 for a draw distance of 120, so distant things
    // are fogged before they are cut off.
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 100);
    gui->SetQualityTo(1);
    EXPECT_EQ(QualitySettings::level(), 1);
    EXPECT_EQ(Settings::GetInt("Quality"), 1);
    // Quality and fog are global to the process, so the values saved above are put back for the
    // tests that follow.
    QualitySettings::SetQualityLevel(quality);
    RenderSettings::fogEndDistance = fogEnd;
}

TEST_F(GameSettingsTest, ReflectionsSwitchWithoutAReceiverLogsAndPlayGoesOn) {
    LoadLevel();
    Destroy(At("/PlayerCamera")->GetComponent<SsrProbe>());
    // A frame passes so that the probe is gone before the switch is sent.
    world().Frame(0.02f);
    expectErrors = true;
    gui->SetShaderLod(600);
    // The shader level still has to be applied although nobody receives the reflections switch.
    EXPECT_EQ(Shader::globalMaximumLOD(), 600);
    EXPECT_TRUE(ErrorMentions("TurnSSR"));
}

}  // namespace
