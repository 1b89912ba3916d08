#pragma once
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class InGameGUI;

/// The objective list panel: where the entries go and what the chosen one shows.
struct ObjectiveScreen {
    Ref<Object> objectiveScroll;  // parent of the list entries
    Ref<Button> backButton;
    Ref<Button> nextButton;
    Ref<Text> objectiveName;
    Ref<Image> objectivePic;
    Ref<Text> objectiveDesc;
    Prefab objectiveItemPrefab;
};

/// The team panel's controls that the menu itself binds.
struct CharacterScreen {
    Ref<Object> slotHolder;
    Ref<Button> backButton;
    Ref<Button> startButton;
    /// The panel was reached from a mission or arena list, so back returns there.
    bool missionMode = false;
};

/// The hub terminal between missions: lists the current objective group's
/// objectives and the unlocked arenas, keeps the group progress per hub in the
/// save, and launches the chosen mission behind the loading splash. Its
/// class-wide fields are what the mission scene reads and what survives the
/// trip there and back.
class VantarsShelterMenu : public Component {
public:
    static constexpr float kTerminalReturnDelay = 1;  // seconds after closing before the terminal shows again
    static constexpr float kLaunchDelay = 1;          // seconds of splash fade-in before the scene loads
    static constexpr int kMainPanel = 0, kListPanel = 1, kTeamPanel = 2;
    static constexpr const char* kGlobalObject = "_global";
    static constexpr const char* kSettingsFolder = "Settings/";

    ObjectiveScreen objScreen;
    CharacterScreen charScreen;
    std::string objectiveLoadList;  // path of the list file loaded last
    std::vector<std::string> objectivesList;
    std::string defaultLevelToLoad;
    Ref<InGameGUI> gameGui;
    Ref<Object> gamepadCursor;
    Ref<Object> shelterCanvas;
    std::vector<Ref<Object>> panels;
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
    virtual void OpenShelterMenu();
    virtual void CloseShelterMenu();
    virtual void ActivateTerminal();
    virtual void MissonStartSetup();
    virtual void ArenaStartSetup();
    virtual void CharBackButton();
    /// The launch: hands the team over, closes the menu and loads `levelToLoad`
    /// behind the splash.
    virtual void CharStartButton();
    virtual void LoadOuterLevel();
    virtual void ShowPanelById(int id);
    virtual void PopulateObjectivesList();
    virtual void PopulateArenaList();
    virtual void SetNextMission();
    virtual void SetPreviousMission();
    virtual void ClearObjectiveList();
    /// The team for the mission: "TeamData" cut to the objective's team size.
    virtual void CompileTeam();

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
    void MakeEntry(const std::string& code, Ref<Object>& firstMade);
    static void ChooseEntry(Object* entry);
    static std::string HubName();
};

}  // namespace game
