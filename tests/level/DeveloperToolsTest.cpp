// The room of classes that no shipped scene holds (resources/Scenes/
// DeveloperTools.yaml), started as the game starts a level and run on the
// real engine: each base, old piece, service and tool does its job there.
#include "characters/controls/MouseLookInterpolated.h"
#include "characters/controls/UniversalJoystickOLD.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/weapons/ProtoWeapon.h"
#include "enemies/base/ProtoEnemy.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/input/Input.h"
#include "engine/runtime/GameLoop.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LegacyScreen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hub/shop/VantarsMedpackItem.h"
#include "hub/shop/VantarsMedpackSlot.h"
#include "hub/tools/RateUsBlinker.h"
#include "hub/tools/Screener.h"
#include "level/gui/notes/MessageItems.h"
#include "level/progress/CharInfo.h"
#include "level/progress/ObjectiveHelper.h"
#include "level/progress/UpgradeInfo.h"
#include "level/runtime/WeaponLoader.h"
#include "level/text/GetTranslate.h"
#include "missions/chain/ProtoMissionTrigger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace eng;
using namespace game;

namespace {

constexpr float kFrame = 1.0f / 60;

class DeveloperToolsTest : public ::testing::Test {
protected:
    void SetUp() override { Start("DeveloperTools"); }

    void Start(const std::string& scene) {
        dataDir_ = std::filesystem::temp_directory_path() / ("korvath-devtools-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        LaunchSettings launch;
        launch.headless = true;
        launch.silent = true;
        launch.width = 1280;
        launch.height = 800;
        launch.resources = "resources";
        // Screenshots go beside the data folder (the last six letters of its path
        // give way), so it sits in a folder of its own.
        launch.saveDir = dataDir_ / "Assets";
        launch.firstScene = scene;
        ASSERT_TRUE(GameLoop::Start(launch));
        Frames(2);
    }
    void TearDown() override {
        GameLoop::Stop();
        Log::RemoveListener(listener_);
        std::filesystem::remove_all(dataDir_);
        for (auto& e : errors) ADD_FAILURE() << "unexpected error: " << e;
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) GameLoop::Step(kFrame);
    }
    template <class C>
    static C* On(const std::string& path) {
        Object* o = World::Get().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<C>() : nullptr;
    }
    /// Removes the logged errors that mention the fragment; true when there was one.
    bool TakeError(const std::string& fragment) {
        const auto before = errors.size();
        std::erase_if(errors, [&](const std::string& e) { return e.find(fragment) != std::string::npos; });
        return errors.size() != before;
    }

    std::vector<std::string> errors;
    std::filesystem::path dataDir_;

private:
    int listener_ = 0;
};

TEST_F(DeveloperToolsTest, BasesStandAsTheirPlainSelves) {
    auto* enemy = On<ProtoEnemy>("/Bases/Enemy");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->TemplateName(), "Level0/BeatGuy");
    EXPECT_FALSE(enemy->CheckForAvailableToRespawn());
    EXPECT_EQ(enemy->ReturnBackstabAnimation(0), nullptr);
    EXPECT_EQ(enemy->ReturnFrontstabAnimation(3), nullptr);

    // A chain link of the base answers every call and does nothing.
    auto* trigger = On<ProtoMissionTrigger>("/Bases/Trigger");
    ASSERT_NE(trigger, nullptr);
    const size_t roots = World::Get().roots().size();
    trigger->MakeAction();
    trigger->EndAction();
    trigger->Skip();
    trigger->RevertAction();
    Frames(1);
    EXPECT_EQ(World::Get().roots().size(), roots);
    EXPECT_TRUE(trigger->object().activeSelf());

    // A weapon lying in the level hides its hand spot and shoots at the level and the enemies.
    auto* weapon = On<ProtoWeapon>("/Bases/Weapon");
    ASSERT_NE(weapon, nullptr);
    EXPECT_FALSE(World::Get().Find("/Bases/Weapon/WeaponSpot")->activeSelf());
    EXPECT_EQ(weapon->shootLayerMask, ProtoWeapon::kShotLayers);
    // And every gun the crew can carry is one of its kinds.
    Object* pistol = WeaponLoader::GetCharacterWeaponById(0, 1, 0);
    ASSERT_NE(pistol, nullptr);
    ProtoWeapon* kind = pistol->GetComponent<ProtoWeapon>();
    ASSERT_NE(kind, nullptr);
    EXPECT_NE(&kind->GetClass(), &weapon->GetClass());
    EXPECT_TRUE(kind->GetClass().IsA(weapon->GetClass()));
}

TEST_F(DeveloperToolsTest, ServicesAnswerFromTheShippedTables) {
    ASSERT_NE(On<CharInfo>("/Services/Records"), nullptr);
    // A first start: a record is made with its defaults, and a write goes to the save at once.
    EXPECT_EQ(CharInfo::GetSkinId(1), 0);
    CharInfo::SaveKnifeId(1, 2);
    EXPECT_EQ(CharInfo::GetKnifeId(1), 2);
    EXPECT_TRUE(Settings::HasKey(CharInfo::RecordKey(1)));

    ASSERT_NE(On<UpgradeInfo>("/Services/Upgrades"), nullptr);
    const int top = UpgradeInfo::GetMaximumLevel("TeamHealth");
    EXPECT_GT(top, 1);
    const int level = UpgradeInfo::GetUpgradeLevel("TeamHealth");
    UpgradeInfo::UpgradeItem("TeamHealth");
    EXPECT_EQ(UpgradeInfo::GetUpgradeLevel("TeamHealth"), level + 1);
    EXPECT_FLOAT_EQ(UpgradeInfo::GetTeamHealth(), std::stof(UpgradeInfo::GetUpgradeValue("TeamHealth", level + 1)));

    ASSERT_NE(On<WeaponLoader>("/Services/Weapons"), nullptr);
    EXPECT_EQ(WeaponLoader::ListPath(2, 0).rfind(WeaponLoader::kListFolder, 0), 0u);

    ASSERT_NE(On<ObjectiveHelper>("/Services/Objectives"), nullptr);
    const int team = ObjectiveHelper::GetCharCount("Shelter", "OBJTHIEF");
    EXPECT_GE(team, 1);
    EXPECT_LE(team, 3);
    EXPECT_EQ(ObjectiveHelper::GetLevelToLoad("Shelter", "OBJTHIEF"), "Works");
    EXPECT_FALSE(ObjectiveHelper::GetEnglishDescription("Shelter", "OBJTHIEF").empty());
    EXPECT_NE(ObjectiveHelper::GetPicture("Shelter", "OBJTHIEF"), nullptr);
}

TEST_F(DeveloperToolsTest, OldJoystickWalksThePlayerAndTheStickCursorFollowsTheKeys) {
    auto* legacy = On<UniversalJoystickOLD>("/_global/LegacyControls");
    ASSERT_NE(legacy, nullptr);
    auto* motion = On<MotorMotionInput>("/Player");
    ASSERT_NE(motion, nullptr);
    // A finger on the stick half, dragged to the right and up.
    Input::Push(InputEvent::Touch(InputEventType::TouchBegan, 7, {200, 300}));
    Frames(1);
    Input::Push(InputEvent::Touch(InputEventType::TouchMoved, 7, {260, 330}));
    Frames(2);  // the motion input takes the stick in the frame after
    EXPECT_GT(motion->movementVector.x, 0);
    EXPECT_TRUE(On<ScreenTexture>("/_global/LegacyControls/JoystickFrame")->shown());
    Input::Push(InputEvent::Touch(InputEventType::TouchEnded, 7, {260, 330}));
    Frames(2);
    EXPECT_EQ(motion->movementVector, Vec3(0));

    // "Horizontal" pushes the plain cursor, at most ten pixels a frame.
    Object* cursor = World::Get().Find("/Old options/Stick cursor");
    const float x = cursor->position().x;
    Input::Push(InputEvent::KeyDown(KeyCode::D));
    Frames(20);
    Input::Push(InputEvent::KeyUp(KeyCode::D));
    Frames(1);
    EXPECT_GT(cursor->position().x - x, 20);
    EXPECT_LE(cursor->position().x - x, 21 * 10 + 0.01f);
}

TEST_F(DeveloperToolsTest, OldCameraPiecesTurnTheirObjects) {
    Object* look = World::Get().Find("/Old camera/Mouse look");
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->GetComponent<MouseLookInterpolated>(), nullptr);
    const float yaw = math::EulerAngles(look->localRotation()).y;
    Input::Push(InputEvent::MouseMove({640, 400}, {40, 0}));
    Frames(1);
    float turned = std::fmod(math::EulerAngles(look->localRotation()).y - yaw + 360.0f, 360.0f);
    EXPECT_GT(turned, 10);
    EXPECT_LT(turned, 180);

    // The sway keeps near its rest pose: a tenth of a degree per metre run in a frame.
    Object* sway = World::Get().Find("/Old camera/Sway");
    const Quat rest = sway->localRotation();
    Frames(150);
    const float off = math::Angle(rest * Vec3(0, 0, 1), sway->localRotation() * Vec3(0, 0, 1));
    EXPECT_FALSE(std::isnan(off));
    EXPECT_LT(off, 1);
}

TEST_F(DeveloperToolsTest, OldOptionsStoreTheirKeys) {
    // Both toggles start on: reflections write their default, quality waits for a change.
    EXPECT_EQ(Settings::GetInt("SSR"), 1);
    EXPECT_FALSE(Settings::HasKey("Quality2"));
    On<Toggle>("/Old options/Quality")->SetIsOn(false);
    EXPECT_EQ(Settings::GetInt("Quality2"), 0);
    EXPECT_EQ(QualitySettings::level(), 0);
    On<Toggle>("/Old options/Reflections")->SetIsOn(false);
    EXPECT_EQ(Settings::GetInt("SSR"), 0);
    // Nothing writes "fpsmode", so its toggle keeps the scene's state.
    EXPECT_FALSE(On<Toggle>("/Old options/FpsMode")->isOn);
    // The marker does nothing at all, and the texts were translated.
    EXPECT_NE(World::Get().Find("/Old options/Marker")->GetComponent<RateUSHider>(), nullptr);
    EXPECT_EQ(On<Text>("/Old options/Quality/Label")->text, GetTranslate::ByCode("TEXTUREQUALITY"));

    // The first-run list: a pick stores the language and starts the room again.
    On<Dropdown>("/Old options/FirstLanguage")->SetValue(4);
    EXPECT_EQ(Settings::GetString("Language", ""), "Japanese");
    Frames(2);
    EXPECT_EQ(World::Get().activeSceneName(), "DeveloperTools");
    EXPECT_EQ(On<Text>("/Old options/Quality/Label")->text, GetTranslate::ByCode("TEXTUREQUALITY"));
    EXPECT_NE(GetTranslate::ByCode("TEXTUREQUALITY"), "TEXTUREQUALITY");
}

TEST_F(DeveloperToolsTest, ShopWidgetsAndTheObjectiveLineShowTheirData) {
    auto* slot = On<VantarsMedpackSlot>("/Old options/Medpack slot");
    ASSERT_NE(slot, nullptr);
    slot->SetMedpack(0);
    EXPECT_EQ(slot->label->text, GetTranslate::ByCode("EMPTYWEAPON"));
    slot->SetMedpack(1);
    EXPECT_EQ(slot->label->text, "Field kit");
    EXPECT_NE(slot->medpackPic->sprite, nullptr);
    auto* item = On<VantarsMedpackItem>("/Old options/Medpack item");
    ASSERT_NE(item, nullptr);
    item->SetMedpack("Field kit", 1, slot->medpackPic->sprite, 25);
    EXPECT_EQ(item->price->text, "$25");
    EXPECT_EQ(item->medImage->sprite, slot->medpackPic->sprite);

    auto* line = On<ObjectiveItem>("/Old options/Objective line");
    ASSERT_NE(line, nullptr);
    line->FindComponents();
    ASSERT_NE(line->objectiveText, nullptr);
    EXPECT_EQ(line->objectiveText->text, GetTranslate::ByCode("OBJTHIEF"));
    ASSERT_NE(line->objectiveIcon, nullptr);
    EXPECT_EQ(line->objectiveIcon->object().name, "icon");
}

TEST_F(DeveloperToolsTest, BuildingAidsSetTheRoomUp) {
    Object* crate = World::Get().Find("/Building aids/Dropped crate");
    EXPECT_NEAR(crate->position().y, 0, 0.01f);
    EXPECT_FLOAT_EQ(crate->position().x, 4);
    EXPECT_FLOAT_EQ(crate->position().z, 8);
    EXPECT_FLOAT_EQ(World::Get().Find("/Building aids/Too high")->position().y, -100);
    Object* marker = World::Get().Find("/Building aids/Volume marker");
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(marker->GetComponent<MeshRenderer>()->enabled());
}

TEST_F(DeveloperToolsTest, ScreenshotKeyHidesTheHudForOneFrame) {
    Object* hud = World::Get().Find("/_global/GuiCanvas/OnScreen");
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->activeSelf());
    Input::Push(InputEvent::KeyDown(KeyCode::B));
    Frames(1);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_TRUE(std::filesystem::is_directory(dataDir_ / "Screenshots"));
    Input::Push(InputEvent::KeyUp(KeyCode::B));
    Frames(1);
    EXPECT_TRUE(hud->activeSelf());
    // No renderer runs here, so the picture itself is reported missing.
    EXPECT_TRUE(TakeError("was not written"));
}

class DeveloperFilmTest : public DeveloperToolsTest {
protected:
    void SetUp() override { Start("DeveloperFilm"); }
};

TEST_F(DeveloperFilmTest, SecondMovieLoaderLoadsItsSceneTwoSecondsAfterTheFilm) {
    Frames(static_cast<int>(1.8f / kFrame));
    EXPECT_EQ(World::Get().activeSceneName(), "DeveloperFilm");
    Frames(static_cast<int>(0.5f / kFrame));
    EXPECT_EQ(World::Get().activeSceneName(), "DeveloperTools");
}

}  // namespace
