// The team in a level: spawn beside the player, arms and ammunition,
// teleports, control switching, messages to the members under AI, the
// saves on the way out, and the level's experience and loot.
#include "characters/ai/CharacterAI.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/WeaponController.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/CharInfo.h"
#include "level/progress/Purchase.h"
#include "level/queries/LevelUtils.h"
#include "level/runtime/LevelControl.h"
#include "level/runtime/TeamLoader.h"
#include "tests/level/MemberContent.h"

using namespace eng;
using namespace game;

namespace {

/// Counts the team's help calls, as the team AI would answer them.
class HelpProbe : public Component {
public:
    int calls = 0;
    void PlayerNeedHelp() { ++calls; }
};

}  // namespace

// Registering PlayerNeedHelp as a message lets SendMessageToTeam reach it by its name string,
// without the sender knowing the type.
COMPONENT(HelpProbe, Component) { MESSAGE(PlayerNeedHelp); }

namespace {

class TeamSpawnTest : public level_test::MemberTest {
protected:
    // The four guns are minimal templates written after the base SetUp; the names matter, since a
    // test checks that slot 1 of a member's weapons is the "Pistol".
    void SetUp() override {
        MemberTest::SetUp();
        for (const char* gun : {"Pistol", "Shotgun", "Double", "Smg"})
            WriteResource(std::string("Weapons/") + gun + ".yaml",
                          std::string("name: ") + gun + "\nlayer: Items\ntag: Weapon\nPWPistol: {}\nBoxCollider: {}\n");
    }

    /// A level whose player stands at (10, 0, 10) in sector `start`.
    void LoadLevel(const std::string& team, int start = 0, bool newTeam = true) {
        // The team key is character ids joined by colons, in slot order: "0:3:2" puts character 0
        // in slot 0, character 3 in slot 1 and character 2 in slot 2. Tests must therefore keep
        // slot numbers and character ids apart.
        Settings::SetString(TeamLoader::kTeamKey, team);
        // TeamLoader::team is static and outlives a scene load. Clearing it makes the next level
        // start a new team; passing newTeam = false keeps what the previous level left there,
        // which the test of continuing in place depends on.
        if (newTeam) TeamLoader::team = std::nullopt;
        WriteResource("Scenes/Yard.yaml", R"(
- name: _global
  LevelControl: {currentSector: )" + std::to_string(start) +
                                              R"(}
  InGameGUI: {}
- name: _SceneParameters
  SceneParams: {sectorModules: [/S0, /S1, /S2], levelPatrolPoints: /Patrols}
- name: S0
- name: S1
- name: S2
- name: Patrols
  children: [{name: "0"}, {name: "1"}, {name: "2"}]
- name: Player
  position: [10, 0, 10]
)" + level_test::MemberYaml(true) + R"(
- name: PlayerCamera
  Camera: {}
  ReflectionSwitch2: {}
)");
        ASSERT_TRUE(world().LoadSceneNow("Yard"));
        Frames(1);
        // The pointer is looked up again on each load, so a test that loads twice reads the
        // control of its latest scene.
        level = FindObjectOfType<LevelControl>();
        ASSERT_NE(level, nullptr);
    }

    // at() throws for a slot outside the team, so a wrong slot number ends the test instead of
    // reading past the vector.
    Object& Member(int slot) { return *level->characterTeam.at(size_t(slot)); }
    template <class T>
    T& Of(int slot) {
        return *Member(slot).GetComponent<T>();
    }
    // Sets the two flags directly, with no damage dealt and so no switch of control as a side
    // effect. A test that wants the member back has to restore both flags.
    void Kill(int slot) {
        Of<PlayerDamageReciever>(slot).dead = true;
        Of<CharacterAI>(slot).selectable = false;
    }

    LevelControl* level = nullptr;
};

// An empty receiver for TurnSSR, carried by the scene's PlayerCamera.
class ReflectionSwitch2 : public Component {
public:
    void TurnSSR(bool) {}
};

}  // namespace

COMPONENT(ReflectionSwitch2, Component) { MESSAGE(TurnSSR); }

namespace {

TEST_F(TeamSpawnTest, MembersStandBesideThePlayerArmedFromTheirRecords) {
    // The records are written before the level loads, because arms and grenades are taken from
    // them while the team spawns. They are filed by character id, so these lines arm slot 1
    // (character 3) and slot 2 (character 2).
    CharInfo::SaveGrenadesAmount(3, 4);
    CharInfo::SavePrimaryId(3, 1);
    CharInfo::SaveSecondaryId(3, 0);
    CharInfo::SavePrimaryId(2, -1);
    CharInfo::SaveSecondaryId(2, 2);
    LoadLevel("0:3:2", 2);
    ASSERT_EQ(level->characterTeam.size(), 3u);
    EXPECT_EQ(&Member(0), Find("Player"));
    EXPECT_EQ(LevelControl::staticTeam.get(), level->characterTeam);
    ASSERT_EQ(LevelControl::teamDamage.get().size(), 3u);
    for (int slot : {1, 2}) {
        // Members may stand up to one metre from the player on each ground axis, so the test
        // bounds the offset rather than fixing a position; the height must match exactly.
        Vec3 offset = Member(slot).position() - Vec3(10, 0, 10);
        EXPECT_LE(std::abs(offset.x), 1);
        EXPECT_LE(std::abs(offset.z), 1);
        EXPECT_EQ(offset.y, 0);
        EXPECT_EQ(Member(slot).rotation(), math::kIdentityRotation);
        // teamDamage runs parallel to characterTeam: the same index must name the same member in
        // both.
        EXPECT_EQ(LevelControl::teamDamage.get()[size_t(slot)].Get(), &Of<PlayerDamageReciever>(slot));
    }
    EXPECT_EQ(Of<CharacterAI>(1).botId, 3);
    // Team ammunition comes from the upgrade table's first level.
    auto& weapons = Of<WeaponController>(1);
    EXPECT_EQ(weapons.mm42, 30);
    EXPECT_EQ(weapons.bullets, 100);
    EXPECT_EQ(weapons.shells, 40);
    EXPECT_EQ(weapons.subGrenades, 10);
    EXPECT_EQ(weapons.grenades, 4);
    EXPECT_EQ(weapons.weapons.at(1)->name, "Pistol");
    // Character 3 carries two guns; character 2 has a secondary without a
    // primary, which is not loaded.
    auto guns = [&](int slot) {
        // Counting starts at index 2, so the pistol checked above at index 1 is left out and the
        // result is the guns loaded from the records. Empty slots add nothing.
        int n = 0;
        for (size_t s = 2; s < Of<WeaponController>(slot).weapons.size(); ++s)
            n += bool(Of<WeaponController>(slot).weapons[s]);
        return n;
    };
    EXPECT_EQ(guns(1), 2);
    EXPECT_EQ(guns(2), 0);
    // Every member stands in the start sector.
    for (int slot : {0, 1, 2}) EXPECT_EQ(Of<CharacterAI>(slot).characterInSector, 2);
}

TEST_F(TeamSpawnTest, ATeleportIsTakenInFreePlayOnlyAndClearedAlways) {
    // These statics carry a teleport across the scene load, so they are set before LoadLevel.
    // Position, rotation and sector must all win over the scene's own (10, 0, 10) and start sector
    // 0.
    LevelControl::telePosition = Vec3(30, 0, -4);
    LevelControl::teleRotation = 90;
    LevelControl::teleSector = 1;
    LoadLevel("0:1");
    EXPECT_EQ(Member(0).position(), Vec3(30, 0, -4));
    EXPECT_NEAR(Member(0).eulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(level->currentSector, 1);
    EXPECT_TRUE(Find("/S1")->activeSelf());
    Vec3 offset = Member(1).position() - Vec3(30, 0, -4);
    EXPECT_LE(std::abs(offset.x), 1);
    EXPECT_LE(std::abs(offset.z), 1);
    // Zero is the cleared state. Were the position left in place, the next level loaded would move
    // the player again.
    EXPECT_EQ(LevelControl::telePosition.get(), Vec3(0));

    // An objective prefab under the scene's name, together with its name in the menu, puts the
    // next load in objective mode. The pending teleport must then leave the player at the scene's
    // position, yet still be cleared.
    WriteResource("Prefabs/Objectives/Yard/Hold.yaml", "name: Hold\n");
    VantarsShelterMenu::currentObjectiveName = "Hold";
    LevelControl::telePosition = Vec3(30, 0, -4);
    LoadLevel("0");
    EXPECT_TRUE(level->objectiveMode);
    EXPECT_EQ(Member(0).position(), Vec3(10, 0, 10));
    EXPECT_EQ(LevelControl::telePosition.get(), Vec3(0));
}

TEST_F(TeamSpawnTest, ControlPassesToTheNextSelectableMember) {
    LoadLevel("0:1:2");
    // One switch: the controlled slot, the slots killed beforehand, the slot expected to take
    // over, and whether the death screen should follow.
    struct Case {
        int from;
        std::vector<int> dead;
        int to;
        bool deathScreen;
    };
    // The search goes upward from the current slot and wraps: from slot 1 with slot 2 dead it
    // passes the end and finds slot 0. With both others dead, a living slot 0 keeps control; with
    // all three dead the slot also stays 0, but the death screen shows.
    for (const Case& c : std::vector<Case>{{0, {}, 1},
                                           {0, {1}, 2},
                                           {1, {}, 2},
                                           {1, {2}, 0},
                                           {2, {}, 0},
                                           {2, {0}, 1},
                                           {0, {1, 2}, 0},
                                           {0, {0, 1, 2}, 0, true}}) {
        // All rows share one level, so the flags Kill set in the previous row are undone first.
        for (int slot : {0, 1, 2}) {
            Of<PlayerDamageReciever>(slot).dead = false;
            Of<CharacterAI>(slot).selectable = true;
        }
        for (int slot : c.dead) Kill(slot);
        // Only the id is set here; the control flags still come from the previous row. In the
        // second row slot 1 holds control from the first, although the id says 0, so the switch
        // must take control away from every slot but the new one.
        level->currentCharacterId = c.from;
        EXPECT_EQ(level->SwitchToNextPlayer(), c.to) << "from " << c.from;
        EXPECT_EQ(level->currentCharacterId, c.to);
        if (c.deathScreen) {
            EXPECT_FALSE(LevelControl::allowPause) << "the death screen shows";
            continue;
        }
        // When control stays where it was there is no handover to check.
        if (c.to == c.from) continue;
        for (int slot : {0, 1, 2}) {
            EXPECT_EQ(Of<PlayerStateMachine>(slot).controlledByPlayer, slot == c.to);
            // A dead member must still lose player control, but the state of its AI is left open.
            if (Of<PlayerDamageReciever>(slot).dead) continue;
            EXPECT_EQ(Of<CharacterAI>(slot).enabled(), slot != c.to) << "slot " << slot;
        }
    }
    // player and its state machine keep naming slot 0.
    EXPECT_EQ(LevelControl::player.get().Get(), &Member(0));
    EXPECT_EQ(LevelControl::playerStateMachine.get().Get(), &Of<PlayerStateMachine>(0));
}

TEST_F(TeamSpawnTest, ALoneMemberThatDiesBringsTheDeathScreen) {
    LoadLevel("0");
    EXPECT_EQ(level->SwitchToNextPlayer(), 0);
    // Having nobody to switch to is not enough for the death screen: the lone member is alive
    // here, so pausing stays allowed.
    EXPECT_TRUE(LevelControl::allowPause);
    Kill(0);
    EXPECT_EQ(level->SwitchToNextPlayer(), 0);
    EXPECT_FALSE(LevelControl::allowPause);
}

TEST_F(TeamSpawnTest, AMemberTakenOverFollowsTheStoredTriggerModeChoice) {
    // Every member starts in trigger mode; the choice "off" must reach the
    // member switched to, else its aim fires only at enemies under the cross.
    for (int stored : {0, 1}) {
        // The choice is stored before the load, and each value gets a new level so the first pass
        // cannot colour the second.
        Settings::SetInt("triggermode", stored);
        LoadLevel("0:1:2");
        level->SwitchToNextPlayer();
        EXPECT_EQ(Of<PlayerStateMachine>(1).triggerIsOn, stored == 1) << "stored " << stored;
        level->SwitchToNextPlayer();
        EXPECT_EQ(Of<PlayerStateMachine>(2).triggerIsOn, stored == 1) << "stored " << stored;
    }
}

TEST_F(TeamSpawnTest, HelpCallsReachTheMembersUnderAIOnly) {
    LoadLevel("0:1:2");
    // Slot 0 gets a probe too: after the switch it is under AI and must hear the call, while slot
    // 1, now controlled, must not.
    for (int slot : {0, 1, 2}) Member(slot).AddComponent<HelpProbe>();
    level->SwitchToNextPlayer();  // slot 1 now
    level->SendMessageToTeam("PlayerNeedHelp");
    EXPECT_EQ(Member(0).GetComponent<HelpProbe>()->calls, 1);
    EXPECT_EQ(Member(1).GetComponent<HelpProbe>()->calls, 0);
    EXPECT_EQ(Member(2).GetComponent<HelpProbe>()->calls, 1);
}

TEST_F(TeamSpawnTest, ContinuingInPlacePutsTheTeamBackInSlotZerosSector) {
    LoadLevel("0:1", 0);
    // Both places lie away from the spawn point, so finding the members there after the reload can
    // only come from the saved positions.
    Member(0).SetPosition({3, 0, 7});
    Member(1).SetPositionAndRotation({5, 0, 8}, math::Euler(0, 45, 0));
    // Slot 0 walked into sector 2 under AI while slot 1 was controlled in 1.
    Of<CharacterAI>(0).characterInSector = 2;
    level->currentSector = 1;
    level->SaveTeamPosition();
    EXPECT_EQ(LevelControl::sectorToLoad, 2);

    // The scene asks for sector 0 and the control was in sector 1, so arriving in sector 2 proves
    // that slot 0's own sector was saved and used.
    LoadLevel("0:1", 0, false);
    EXPECT_EQ(level->currentSector, 2);
    EXPECT_TRUE(Find("/S2")->activeSelf());
    EXPECT_EQ(Member(0).position(), Vec3(3, 0, 7));
    EXPECT_EQ(Member(1).position(), Vec3(5, 0, 8));
    EXPECT_NEAR(Member(1).eulerAngles().y, 45, 1e-3f);
    // The load uses up the saved state, so a later level does not put the team back here again.
    EXPECT_FALSE(LevelControl::storeTeamPosition);
    EXPECT_EQ(LevelControl::sectorToLoad, 0);
}

TEST_F(TeamSpawnTest, TeamDataSavesAmmunitionAndGrenadesPerCharacter) {
    LoadLevel("0:3");
    auto& weapons = Of<WeaponController>(1);
    weapons.mm42 = 7, weapons.bullets = 8, weapons.shells = 9, weapons.subGrenades = 2, weapons.grenades = 1;
    level->SaveTeamData();
    // Amounts are filed under character 3, not slot 1. The second argument picks the kind: 1 for
    // mm42, 2 for bullets, 3 for shells and 4 for subGrenades; grenades have a record of their
    // own.
    EXPECT_EQ(CharInfo::GetAmmoCount(3, 1), 7);
    EXPECT_EQ(CharInfo::GetAmmoCount(3, 2), 8);
    EXPECT_EQ(CharInfo::GetAmmoCount(3, 3), 9);
    EXPECT_EQ(CharInfo::GetAmmoCount(3, 4), 2);
    EXPECT_EQ(CharInfo::GetGrenadesAmount(3), 1);
}

TEST_F(TeamSpawnTest, ExperienceIsSharedAndLevelsRiseOnePerGain) {
    LoadLevel("0:1:2");
    level->globalExpMult = 1;
    // A goal of 100 is far above the gains below, so no level-up disturbs the sums.
    for (auto& member : level->teamExp) member = MemberExp(0, 0, 100);
    // Followers take half, rounded to even: 5 x 0.5 = 2.5 gives 2, 7 x 0.5 gives 4.
    level->AddGlobalExp(5);
    EXPECT_EQ(level->teamExp[1].exp, 2);
    level->AddGlobalExp(7);
    EXPECT_EQ(level->teamExp[2].exp, 6);
    // The controlled member draws 0.8 to 1.2.
    EXPECT_GE(level->teamExp[0].exp, 10);
    // Each gain is rounded before it is added. At the lowest draw 5 gives 4 and 7 gives 5.6, so 6,
    // together 10; at the highest they give 6 and 8.4, so 8, together 14.
    EXPECT_LE(level->teamExp[0].exp, 14);

    struct Case {
        int exp, goal, gain;
        int lvl, left;
    };
    // Reaching the goal is not enough: 95 + 5 = 100 stays at level 0, while 95 + 6 = 101 passes
    // it, raises the level and leaves 1. A gain of 250 from 0 pays the goal of 100 once and keeps
    // 150, with no second level in the same gain.
    for (const Case& c : std::vector<Case>{{95, 100, 10, 0, 100}, {95, 100, 12, 1, 1}, {0, 100, 500, 1, 150}}) {
        level->teamExp[1] = MemberExp(c.exp, 0, c.goal);
        level->AddGlobalExp(c.gain);  // slot 1 gets half
        EXPECT_EQ(level->teamExp[1].lvl, c.lvl) << c.exp << "+" << c.gain / 2;
        EXPECT_EQ(level->teamExp[1].exp, c.left) << c.exp << "+" << c.gain / 2;
    }
    // The new goal is the character's next one from the level table.
    EXPECT_EQ(level->teamExp[1].goal, CharInfo::GetNextGlobalXpGoal(1, 1));
}

TEST_F(TeamSpawnTest, LevelUpsAndLootAreAnnounced) {
    // The table alternates key and text line by line, so HERO reads as "Dask".
    WriteTable("Languages/English", "HERO\nDask\nGOTNEWLEVEL\nreached a new level");
    LoadLevel("0:1");
    Text* banner = world().CreateObject("Banner")->AddComponent<Text>();
    // The scene's InGameGUI is empty, so the banner and the loot pop-up are built here and hooked
    // to its static references before anything is announced.
    InGameGUI::waveMessage = Ref<Text>(banner);
    Object* pop = world().CreateObject("Loot pop-up");
    pop->AddComponent<Animation>();
    Text* loot = world().CreateObject("Text", pop)->AddComponent<Text>();
    InGameGUI::mesAnimations = std::vector<Ref<Animation>>{Ref<Animation>(pop->GetComponent<Animation>())};
    auto* gui = FindObjectOfType<InGameGUI>();
    gui->charNames = {"HERO", "HERO"};

    // One point below the goal, the gain of 10 crosses it at any draw, since the controlled member
    // gets at least 8.
    level->teamExp[0] = MemberExp(99, 0, 100);
    level->AddGlobalExp(10);
    EXPECT_EQ(banner->text, "Dask reached a new level");

    // The first amount follows a star, the second is added with a dollar sign when it is not zero,
    // and the third is not shown. Without a second amount the trailing space remains.
    for (auto [data, shown] : std::vector<std::pair<Vec3, std::string>>{
             {{5, 2, 0}, "*5 + $2"}, {{5, 0, 0}, "*5 "}, {{2.5f, 0, 1}, "*2.5 "}}) {
        level->AddPurData(data);
        EXPECT_EQ(loot->text, shown);
    }
    loot->text = "untouched";
    // With a multiplier of 0 nothing is earned, so the pop-up must keep its old text.
    level->globalExpMult = 0;
    level->AddPurData({5, 0, 0});
    EXPECT_EQ(loot->text, "untouched");
}

TEST_F(TeamSpawnTest, LootIsScaledKeptAndPaidOnceOnTheWayOut) {
    LoadLevel("0:4");
    level->globalExpMult = 2;
    level->AddPurData({5, 0, 0});
    level->AddPurData({1, 2, 3});
    // Loot is scaled as it is added: (5, 0, 0) and (1, 2, 3) at multiplier 2 give (10, 0, 0) + (2,
    // 4, 6).
    EXPECT_EQ(level->purData, Vec3(12, 4, 6));
    level->globalExpMult = 0;
    level->AddPurData({5, 5, 5});
    EXPECT_EQ(level->purData, Vec3(12, 4, 6));

    level->teamExp[1] = MemberExp(40, 3, 150);
    level->SaveExpData();
    // The first call pays purData into the wallet and zeroes it, so the second has nothing to pay;
    // a double payment would read (24, 8, 12) below.
    level->SaveExpData();  // a second press of a way-out button
    EXPECT_EQ(CharInfo::GetGlobalLevel(4), 3);
    EXPECT_EQ(CharInfo::GetGlobalExp(4), 40);
    Purchase::ForceInit();  // the wallet is written to the store; balances reload
    EXPECT_EQ(Purchase::GetPurData(), Vec3(12, 4, 6));
    EXPECT_EQ(level->purData, Vec3(0));
}

TEST_F(TeamSpawnTest, TheNearestLivingMemberIsOfferedAndTheTeamGathersToRevive) {
    LoadLevel("0:1:2");
    Member(0).SetPosition({0, 0, 0});
    Member(1).SetPosition({5, 0, 0});
    Member(2).SetPosition({-5, 0, 0});
    EXPECT_EQ(LevelUtils::GetAvailablePlayer({0, 0, 0}), &Member(0));
    Kill(0);
    EXPECT_EQ(LevelUtils::GetAvailablePlayer({0, 0, 0}), &Member(1));  // equally near: the lower slot
    Kill(1);
    Kill(2);
    // With everybody dead the query still returns a member, not null, so callers get slot 0 here.
    EXPECT_EQ(LevelUtils::GetAvailablePlayer({0, 0, 0}), &Member(0));

    // Slot 0 leads from sector 2; slot 1 stands 2 m away, slot 2 far off.
    Of<PlayerDamageReciever>(0).dead = false;
    Member(1).SetPosition({2, 0, 0});
    Member(2).SetPosition({30, 0, 0});
    Of<CharacterAI>(0).characterInSector = 2;
    LevelUtils::ReviveTeam();
    // A member already close to the leader is revived where it stands; one far off is brought to
    // about a metre behind the leader, with some tolerance. Both take over the leader's sector.
    EXPECT_EQ(Member(1).position(), Vec3(2, 0, 0));
    EXPECT_LT(math::Distance(Member(2).position(), Member(0).position() - Member(0).forward()), 0.8f);
    for (int slot : {1, 2}) {
        EXPECT_EQ(Of<CharacterAI>(slot).characterInSector, 2);
        EXPECT_FALSE(Of<PlayerDamageReciever>(slot).dead);
    }
}

}  // namespace
