#pragma once
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "hub/terminal/ShelterScreens.h"
#include "level/common/Game.h"
#include "level/progress/TeamMember.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class BuyButton;
class ExpInfoPanel;
class VantarsWeaponSlot;
class InGameGUI;

/// The hub terminal between missions: lists the current objective group's
/// objectives and the unlocked arenas, keeps the group progress per hub in the
/// save, composes the team with a preview of each member in its outfit, sells
/// weapons, blueprints, grenades, outfits and team upgrades, and launches the
/// chosen mission behind the loading splash. Its class-wide fields are what
/// the mission scene reads and what survives the trip there and back.
class VantarsShelterMenu : public Component {
public:
    static constexpr float kTerminalReturnDelay = 1;  // seconds after closing before the terminal shows again
    static constexpr float kLaunchDelay = 1;          // seconds of splash fade-in before the scene loads
    static constexpr int kMainPanel = 0, kListPanel = 1, kTeamPanel = 2;
    static constexpr const char* kGlobalObject = "_global";
    static constexpr const char* kSettingsFolder = "Settings/";

    static constexpr float kDialogDelay = 2;  // seconds after the hub starts before the group's briefing
    static constexpr int kMaxTeamSize = 3;
    static constexpr const char* kDialogTemplate = "Prefabs/ShelterDialogs/Dialog";
    static constexpr const char* kPreviewClip = "charAni";

    ObjectiveScreen objScreen;
    CharacterScreen charScreen;
    CharacterAddScreen addScreen;
    WeaponScreen weaponScreen;
    SkinScreen skinScreen;
    std::vector<Ref<Object>> slots;  // the team slots, rebuilt by LoadTeamInfo
    int currentSlot = 0;             // the team slot that the add panel fills
    std::string objectiveLoadList;   // path of the list file loaded last
    std::vector<std::string> objectivesList;
    std::string defaultLevelToLoad;
    std::vector<TeamMember> team;
    std::string teamSaveData;
    Ref<InGameGUI> gameGui;
    Ref<Object> gamepadCursor;
    Ref<Object> shelterCanvas;
    std::vector<Ref<Object>> panels;
    Ref<ExpInfoPanel> expPanel;
    bool freeMode = false;
    Ref<Object> terminal;

    // --- Class-wide: the hand-over between the hub and the mission scene.
    static inline ClassWide<ObjectiveScreen*> staticObjScreen{nullptr};
    static inline ClassWide<std::vector<std::string>> currentObjectives{};
    static inline ClassWide<int> lastClearedObjGroup{0};
    static inline ClassWide<std::string> objectivesClearedInGroup{};
    /// The hub scene's name, set when a hub scene is created; unset before.
    static inline ClassWide<std::optional<std::string>> currentShelterName{};
    static inline ClassWide<int> objectivesInGroup{0};
    /// The chosen objective's code; empty for free play.
    static inline ClassWide<std::string> currentObjectiveName{};
    static inline ClassWide<int> membersInMission{1};
    static inline ClassWide<std::optional<std::vector<int>>> forcedMembers{};
    static inline ClassWide<std::string> levelToLoad{};
    static inline ClassWide<int> currentCharater{0};
    static inline ClassWide<int> lastSpokenDialogId{-1};

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual void TranslateAllMenus();
    /// Plays the current group's briefing once a run.
    virtual void StartPreMissionDialog();
    virtual void OpenShelterMenu();
    virtual void CloseShelterMenu();
    virtual void ActivateTerminal();
    /// The free-walk entry: opens the menu on the team panel, to walk out
    /// into `defaultLevelToLoad` without a mission.
    virtual void OpenFreeWalkMenu();
    virtual void ShowCharacterPanel();
    virtual void TeamEditOnly();
    virtual void MissonStartSetup();
    virtual void ArenaStartSetup();
    virtual void FreeRunSetup();
    virtual void CharBackButton();
    /// The launch: hands the team over, closes the menu and loads `levelToLoad`
    /// behind the splash.
    virtual void CharStartButton();
    virtual void LoadOuterLevel();
    virtual void ShowPanelById(int id);
    virtual void LoadWeapon();
    virtual void PopulateObjectivesList();
    virtual void PopulateArenaList();
    virtual void SetNextMission();
    virtual void SetPreviousMission();
    virtual void ClearObjectiveList();
    /// Adds 200 to 299 of each currency (a developer aid).
    virtual void AddPdata();

    // --- The team panel and the preview
    virtual void LoadTeamInfo();
    /// The team for the mission: "TeamData" cut to the objective's team size.
    virtual void CompileTeam();
    virtual void LoadSkin(int charId);
    virtual void LoadCurrentSkin();
    /// Dresses the preview in the character's skin.
    virtual void SelectSkin(int charId, int skinId);
    /// Shows the character in the preview and makes it the one the shop serves.
    virtual void SelectCharacter(int charId);
    virtual void PopulateAddScreen();
    virtual void RefreshAddSlots();
    /// Stores the team as the slots hold it.
    virtual void SaveTeamSet();
    virtual void ReturnCharacterAddIcon(int charId);
    virtual void UpdateCharAnimation(int charId);

    // --- The weapon shop
    virtual void SetupWeaponSlots();
    virtual void LoadWeaponSlotsById(int charId);
    virtual void SelectWeaponSlot(int slotId);
    virtual void PopulateWeaponList();
    virtual void PrepareToBuy(int weaponId, int weaponPrice, Object* itemGo, int weaponLvl);
    /// The weapon panel's buy button: a weapon, a grenade or a blueprint.
    virtual void MakePurchase();
    virtual void BuyWeapon();
    virtual void SortWeaponArrayList(const std::vector<std::string>& lines);

    // --- Grenades and skins
    virtual void LoadGrenadeInfo();
    virtual void SelectGrenadeSlot();
    virtual void PopulateGrenades();
    virtual void PrepareToBuyGrenade(int grenId, int grenPrice, Object* itemGo);
    virtual void BuyGrenade();
    virtual void LoadSkinScreen();
    virtual void PopulateSkinList();
    virtual void PrepareToBuySkin(const std::string& price, int type, int skinId, Object* itemGo);
    /// The skin panel's buy button.
    virtual void BuySkin();
    /// Dresses the walking hub character in character 0's chosen skin.
    virtual void UpdatePlayerSkin();
    virtual void SortSkinArray(const std::vector<std::string>& cells);

    static void EndObjective();
    static void GetSavedData();
    static void FillDescription(const std::string& code);

    /// The save keys of the hub last created ("" before any).
    static std::string LastClearedGroupKey();
    static std::string ObjGroupKey();
    /// The codes of group `group` in "Settings/<hub>ObjectivesList", or none
    /// when the file or that group's line is missing.
    static std::optional<std::vector<std::string>> GroupCodes(int group);

    /// Puts every class-wide field back as at the start of the game, so that a
    /// wiped save starts a run that remembers nothing of the last one.
    static void ForgetRun();

private:
    void OpenOnTeamPanel();
    void AppendMessage(const std::string& code);
    void ShowDescription(const std::string& code);
    BuyButton* WeaponBuyButton() const;
    void RefreshExpPanel();
    std::vector<VantarsWeaponSlot*> WeaponSlots() const;
    void RemoveChildren(Object* parent);
    void MakeEntry(const std::string& code, Ref<Object>& firstMade);
    static void ChooseEntry(Object* entry);
    static std::string HubName();
};

}  // namespace game
