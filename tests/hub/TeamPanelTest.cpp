// The terminal's team panel on the shipped hub: the slots it shows for the
// stored or forced team, emptying and filling them, the add panel, the
// preview's character, the free-walk entry and the launch's hand-over.
#include "characters/member/MotorMotionInput.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "hub/terminal/VantarsCharacterAdd.h"
#include "hub/terminal/VantarsCharacterSlot.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/CharInfo.h"
#include "level/runtime/LevelControl.h"
#include "level/runtime/TeamLoader.h"
#include "tests/hub/ShelterFixture.h"

#include <vector>

using namespace eng;
using namespace game;

namespace {

class TeamPanelTest : public shelter_test::ShelterTest {
protected:
    VantarsCharacterSlot* Slot(int i) {
        Object* o = world().Find(std::string(kCanvas) + "/Team/Slots/Slot" + std::to_string(i));
        return o ? o->GetComponent<VantarsCharacterSlot>() : nullptr;
    }
    std::vector<int> Shown() {
        std::vector<int> ids;
        ids.reserve(3);
        for (int i = 0; i < 3; ++i) ids.push_back(Slot(i)->characterId);
        return ids;
    }
    /// The add entries that the panel offers now, by character id.
    std::vector<int> Offered() {
        std::vector<int> ids;
        for (const auto& child : world().Find(std::string(kCanvas) + "/AddPanel/Row")->children())
            if (child->activeSelf()) ids.push_back(child->GetComponent<VantarsCharacterAdd>()->characterId);
        return ids;
    }
    static void OpenCharacters(std::initializer_list<int> ids) {
        for (int id : ids) CharInfo::OpenCharacter(id);
    }
};

TEST_F(TeamPanelTest, StoredTeamFillsTheSlotsAndEmptiedSlotsLeaveNoTrace) {
    OpenCharacters({1, 2, 4});
    Settings::SetString(TeamLoader::kTeamKey, "0:1:4");
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    menu->OpenShelterMenu();
    Click(std::string(kCanvas) + "/Main/Team");
    EXPECT_TRUE(Active(std::string(kCanvas) + "/Team"));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 4}));
    // The hero can't be taken out; the others can.
    EXPECT_FALSE(Active(std::string(kCanvas) + "/Team/Slots/Slot0/Remove"));
    EXPECT_TRUE(Active(std::string(kCanvas) + "/Team/Slots/Slot1/Remove"));
    EXPECT_EQ(TextAt(std::string(kCanvas) + "/Team/Slots/Slot1/Name"), "Mira");

    Click(std::string(kCanvas) + "/Team/Slots/Slot1/Remove");
    EXPECT_EQ(Settings::GetString(TeamLoader::kTeamKey), "0:4");
    EXPECT_EQ(Slot(1)->characterId, -1);
    // The next look at the panel closes the gap, and the slot after the last
    // member shows nobody rather than keeping character 4 a second time.
    menu->ShowCharacterPanel();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 4, -1}));
    EXPECT_TRUE(Slot(2)->slotIsEmpty);
    EXPECT_EQ(Settings::GetString(TeamLoader::kTeamKey), "0:4");
    menu->SaveTeamSet();
    EXPECT_EQ(Settings::GetString(TeamLoader::kTeamKey), "0:4");
}

TEST_F(TeamPanelTest, AnEmptySlotOffersTheOpenCharactersNotInTheTeam) {
    OpenCharacters({1, 2});
    Settings::SetString(TeamLoader::kTeamKey, "0:2");
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    menu->OpenShelterMenu();
    Click(std::string(kCanvas) + "/Main/Team");
    Click(std::string(kCanvas) + "/Team/Slots/Slot2");
    EXPECT_TRUE(Active(std::string(kCanvas) + "/AddPanel"));
    EXPECT_EQ(menu->currentSlot, 2);
    // Characters 3 and 4 are still closed: offered as "Closed" and deaf to a tap.
    EXPECT_EQ(Offered(), (std::vector<int>{1, -2, -2}));
    Object* closed = world().Find(std::string(kCanvas) + "/AddPanel/Row")->GetChild(2);
    EXPECT_EQ(closed->GetComponentInChildren<Text>()->text, "Closed");
    closed->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(Active(std::string(kCanvas) + "/AddPanel"));
    EXPECT_EQ(Settings::GetString(TeamLoader::kTeamKey), "0:2");

    world().Find(std::string(kCanvas) + "/AddPanel/Row")->GetChild(0)->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(Active(std::string(kCanvas) + "/AddPanel"));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Settings::GetString(TeamLoader::kTeamKey), "0:2:1");
    // The added member is the one the preview and the shop now serve.
    EXPECT_EQ(VantarsShelterMenu::currentCharater.get(), 1);

    // Taken out again, it is offered again.
    Click(std::string(kCanvas) + "/Team/Slots/Slot2/Remove");
    EXPECT_EQ(VantarsShelterMenu::currentCharater.get(), 0);
    menu->RefreshAddSlots();
    EXPECT_EQ(Offered(), (std::vector<int>{1, -2, -2}));
}

TEST_F(TeamPanelTest, ForcedMembersMakeTheStoredTeam) {
    struct Case {
        std::vector<int> forced;
        std::vector<int> shown;
        std::string stored;
        std::vector<bool> removable;  // slots 1 and 2
    };
    const Case cases[] = {
        {{2, 3}, {0, 2, 3}, "0:2:3", {false, false}},
        {{2}, {0, 2, -1}, "0:2", {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        VantarsShelterMenu::ForgetRun();
        OpenCharacters({1, 2, 3, 4});
        Settings::SetString(TeamLoader::kTeamKey, "0:1:4");
        VantarsShelterMenu* menu = LoadShelter();
        ASSERT_NE(menu, nullptr);
        VantarsShelterMenu::forcedMembers = std::optional<std::vector<int>>(c.forced);
        VantarsShelterMenu::membersInMission = 3;
        menu->ShowCharacterPanel();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Settings::GetString(TeamLoader::kTeamKey), c.stored);
        EXPECT_EQ(Active(std::string(kCanvas) + "/Team/Slots/Slot1/Remove"), c.removable[0]);
        EXPECT_EQ(Active(std::string(kCanvas) + "/Team/Slots/Slot2/Remove"), c.removable[1]);
        EXPECT_TRUE(Usable(std::string(kCanvas) + "/Team/Slots/Slot2"));
    }
}

TEST_F(TeamPanelTest, TheTeamSizeDecidesWhichSlotsCanBeUsed) {
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    for (int size : {1, 2, 3}) {
        VantarsShelterMenu::membersInMission = size;
        menu->ShowCharacterPanel();
        EXPECT_EQ(Usable(std::string(kCanvas) + "/Team/Slots/Slot1"), size > 1) << size;
        EXPECT_EQ(Usable(std::string(kCanvas) + "/Team/Slots/Slot2"), size > 2) << size;
    }
}

// Loading the team puts the hero into the preview, and the shop must then
// spend on the hero, not on whoever was chosen before.
TEST_F(TeamPanelTest, LoadingTheTeamMakesTheHeroTheCharacterServed) {
    OpenCharacters({3});
    Settings::SetString(TeamLoader::kTeamKey, "0:3");
    CharInfo::SaveSkinId(0, 1);
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    menu->SelectCharacter(3);
    ASSERT_EQ(VantarsShelterMenu::currentCharater.get(), 3);
    menu->LoadTeamInfo();
    EXPECT_EQ(VantarsShelterMenu::currentCharater.get(), 0);
    // The preview wears the hero's chosen skin and plays the hero's clip.
    auto* preview = menu->charScreen.characterRenderer.Get();
    ASSERT_NE(preview, nullptr);
    auto winter = Prefab::Load("Prefabs/Characters/Skins/Crew0_Skin1");
    EXPECT_EQ(preview->sharedMesh(), winter->GetComponentInChildren<SkinnedMeshRenderer>(true)->sharedMesh());
    EXPECT_TRUE(menu->charScreen.charModelAni->IsPlaying(VantarsShelterMenu::kPreviewClip));
}

TEST_F(TeamPanelTest, TheFreeWalkEntryIsRefusedWithoutChangingAnything) {
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    // A launch is under way: its objective must survive a stray free-walk press.
    VantarsShelterMenu::currentObjectiveName = std::string("OBJTHIEF");
    MotorMotionInput* motion = menu->gameGui->motion.Get();
    ASSERT_NE(motion, nullptr);
    motion->zoomed = true;
    menu->OpenFreeWalkMenu();
    EXPECT_FALSE(menu->freeMode);
    EXPECT_FALSE(Active(kCanvas));
    EXPECT_EQ(VantarsShelterMenu::currentObjectiveName.get(), "OBJTHIEF");
    motion->zoomed = false;
    LevelControl::allowPause = false;
    menu->OpenFreeWalkMenu();
    EXPECT_FALSE(menu->freeMode);
    EXPECT_EQ(VantarsShelterMenu::currentObjectiveName.get(), "OBJTHIEF");

    LevelControl::allowPause = true;
    menu->OpenFreeWalkMenu();
    EXPECT_TRUE(menu->freeMode);
    EXPECT_TRUE(Active(std::string(kCanvas) + "/Team"));
    EXPECT_TRUE(Active(std::string(kCanvas) + "/Team/Start"));
    EXPECT_EQ(VantarsShelterMenu::currentObjectiveName.get(), "");
    EXPECT_EQ(VantarsShelterMenu::levelToLoad.get(), "Works");
    // Back leaves the menu in free-walk mode.
    Click(std::string(kCanvas) + "/Team/Back");
    EXPECT_FALSE(Active(kCanvas));
    EXPECT_FALSE(menu->freeMode);
}

TEST_F(TeamPanelTest, TheLaunchHandsTheAllowedTeamWithTheirLoadoutsToTheLevel) {
    OpenCharacters({1, 4});
    Settings::SetString(TeamLoader::kTeamKey, "0:1:4");
    CharInfo::SaveSkinId(1, 1);
    CharInfo::SaveDefaultWeaponId(1, 1);
    VantarsShelterMenu* menu = LoadShelter();
    ASSERT_NE(menu, nullptr);
    menu->OpenShelterMenu();
    Click(std::string(kCanvas) + "/Main/Missions");  // OBJTHIEF: two members
    Click(std::string(kCanvas) + "/List/Next");
    Click(std::string(kCanvas) + "/Team/Start");
    const auto& team = *TeamLoader::team.get();
    ASSERT_EQ(team.size(), 2u);
    EXPECT_EQ(team[0].memberId, 0);
    EXPECT_FALSE(team[0].memberPrefab);
    EXPECT_EQ(team[1].memberId, 1);
    EXPECT_EQ(team[1].memberPrefab.path(), TeamLoader::kBotPrefab);
    EXPECT_EQ(team[1].memberDefaultWeapon, 1);
    EXPECT_EQ(team[1].memberPrimaryWeapon, 2);
    EXPECT_EQ(team[1].skinMesh.path(), "Prefabs/Characters/Skins/Crew1_Skin1");
    EXPECT_EQ(menu->team.size(), 2u);
    // Mira is forced on OBJTHIEF, so the launch stores the team it takes.
    EXPECT_EQ(Settings::GetString(TeamLoader::kTeamKey), "0:1");
    Frames(60);
    EXPECT_EQ(world().activeSceneName(), "Works");
}

}  // namespace

namespace {

/// Stands for a briefing's dialog: counts the starts it was given.
class BriefingProbe : public Component {
public:
    static inline int started = 0;
    void StartDialog() { ++started; }
};

}  // namespace

COMPONENT(BriefingProbe, Component) { MESSAGE(StartDialog); }

namespace {

TEST_F(TeamPanelTest, EachGroupsBriefingPlaysOnceARunTwoSecondsAfterTheHubStarts) {
    WriteOwn("Prefabs/ShelterDialogs/Dialog0.yaml", "name: Dialog0\nBriefingProbe: {}\n");
    BriefingProbe::started = 0;
    world().LoadSceneNow("Shelter");
    Frames(90);  // 1.8 s
    EXPECT_EQ(BriefingProbe::started, 0);
    Frames(15);
    EXPECT_EQ(BriefingProbe::started, 1);
    // Back in the hub on the same group: nothing more.
    ASSERT_NE(LoadShelter(), nullptr);
    Frames(60);
    EXPECT_EQ(BriefingProbe::started, 1);
    // A group without a briefing plays nothing and complains of nothing.
    Settings::SetInt("ShelterLastClearedGroup", 1);
    ASSERT_NE(LoadShelter(), nullptr);
    Frames(60);
    EXPECT_EQ(BriefingProbe::started, 1);
    EXPECT_EQ(VantarsShelterMenu::lastSpokenDialogId.get(), 1);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
