/*
 * Runs the hub's terminal menu: it opens and closes the canvas, fills the objective and arena
 * lists and starts the chosen level. Creation publishes the objective panel and the hub's name,
 * from which the save keys and list paths are built; only then can the start step read the stored
 * progress. Choosing a list entry leads to FillDescription, which sets the team size and level
 * that CharStartButton relies on. The stored progress advances in EndObjective and steps back in
 * SetPreviousMission, while class-wide fields keep a copy in memory.
 */
#include "hub/terminal/VantarsShelterMenu.h"

#include "characters/controls/VantarGamepad.h"
#include "characters/member/MotorMotionInput.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/shop/ExpInfoPanel.h"
#include "hub/splash/SplashScreen.h"
#include "hub/terminal/VantarsObjectiveItem.h"
#include "level/common/Table.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/ObjectiveHelper.h"
#include "level/progress/Purchase.h"
#include "level/runtime/LevelControl.h"
#include "level/runtime/TeamLoader.h"
#include "level/text/GetTranslate.h"

#include <algorithm>

namespace game {

// Members that code fills at run time, such as slots, team, gameGui and objectivesList, are not
// registered as fields.
COMPONENT(VantarsShelterMenu, Component) {
    FIELD(objScreen);
    FIELD(charScreen);
    FIELD(addScreen);
    FIELD(weaponScreen);
    FIELD(skinScreen);
    FIELD(defaultLevelToLoad);
    FIELD(expPanel);
    FIELD(gamepadCursor);
    FIELD(shelterCanvas);
    FIELD(panels);
    FIELD(terminal);
    MESSAGE(OpenShelterMenu);
    MESSAGE(CloseShelterMenu);
    MESSAGE(ActivateTerminal);
    MESSAGE(MissonStartSetup);
    MESSAGE(ArenaStartSetup);
    MESSAGE(CharBackButton);
    MESSAGE(CharStartButton);
    MESSAGE(ShowPanelById);
    MESSAGE(SetNextMission);
    MESSAGE(SetPreviousMission);
    MESSAGE(AddPdata);
    MESSAGE(StartPreMissionDialog);
    MESSAGE(OpenFreeWalkMenu);
    MESSAGE(ShowCharacterPanel);
    MESSAGE(TeamEditOnly);
    MESSAGE(FreeRunSetup);
    MESSAGE(LoadOuterLevel);
    MESSAGE(LoadCurrentSkin);
    MESSAGE(SelectCharacter);
    MESSAGE(SaveTeamSet);
    MESSAGE(LoadWeapon);
    MESSAGE(SelectWeaponSlot);
    MESSAGE(SelectGrenadeSlot);
    MESSAGE(MakePurchase);
    MESSAGE(LoadSkinScreen);
    MESSAGE(BuySkin);
    MESSAGE(UpdatePlayerSkin);
}

namespace {

// A group line is split twice: from "x:A*B" the colon gives cell 1, "A*B", and the star then gives
// the codes A and B.
constexpr char kGroupLineSeparator = ':';
constexpr char kCodeSeparator = '*';
constexpr int kCodesField = 1;
constexpr int kArenaCodeField = 1, kArenaGroupField = 2, kArenaFieldCount = 3;
// A code cannot contain this sign itself, since GroupCodes has already split its line at colons.
constexpr char kClearedSeparator = ':';
constexpr int kDeveloperGiftMin = 200, kDeveloperGiftMax = 299;

// A null object is skipped, so callers can pass widgets that the scene left unset.
void Show(Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The cleared codes as stored; an empty text has none.
std::vector<std::string> ClearedCodes(const std::string& stored) {
    // Returning before the split makes the count in EndObjective start from zero, whatever a split
    // makes of an empty text.
    if (stored.empty()) return {};
    return table::Cells(stored, kClearedSeparator);
}

}  // namespace

std::string VantarsShelterMenu::HubName() {
    const auto& hub = currentShelterName.get();
    return hub ? *hub : std::string();
}

// The hub's name as prefix keeps progress apart per hub: a scene named "Base" uses
// "BaseLastClearedGroup" and "BaseObjGroup".
std::string VantarsShelterMenu::LastClearedGroupKey() { return HubName() + "LastClearedGroup"; }
std::string VantarsShelterMenu::ObjGroupKey() { return HubName() + "ObjGroup"; }

void VantarsShelterMenu::OnCreate() {
    // This points into the component itself, so OnDestroy has to take it back.
    staticObjScreen = &objScreen;
    if (Object* global = World::Get().Find(kGlobalObject)) gameGui = global->GetComponent<InGameGUI>();
    // Must be set before OnStart, where GetSavedData builds its keys from this name.
    currentShelterName = World::Get().activeSceneName();
    levelToLoad = defaultLevelToLoad;
    Ref<VantarsShelterMenu> self = this;
    if (Button* start = charScreen.startButton.Get())
        start->onClick.AddListener([self] {
            if (self) self->CharStartButton();
        });
    if (Button* back = charScreen.backButton.Get())
        back->onClick.AddListener([self] {
            if (self) self->CharBackButton();
        });
    TranslateAllMenus();
}

void VantarsShelterMenu::OnStart() {
    // The field is class-wide and may still hold the code of an earlier mission. Once it is empty,
    // EndObjective records nothing until an entry is chosen.
    currentObjectiveName = std::string();
    GetSavedData();
    LoadTeamInfo();
    SetupWeaponSlots();
    LoadGrenadeInfo();
    LoadSkinScreen();
    PopulateAddScreen();
    UpdateCharAnimation(0);
    CallAfter(kDialogDelay, ACTION(StartPreMissionDialog));
}

void VantarsShelterMenu::OnDestroy() {
    // The pointer is withdrawn only if it is this menu's own; a menu created in the meantime has
    // put its screen there and must keep it.
    if (staticObjScreen.get() == &objScreen) staticObjScreen = nullptr;
}

// Meant for one pass per creation: afterwards the labels hold translated text, which a second pass
// would look up as if it were a code.
void VantarsShelterMenu::TranslateAllMenus() {
    for (Text* label : object().GetComponentsInChildren<Text>(true)) {
        std::string translated = GetTranslate::ByCode(label->text);
        // An unchanged text is taken as a missing entry, so a word whose translation equals its
        // code is logged too; the label reads right either way.
        if (translated == label->text) {
            Log::Info("{} not found in translation", label->text);
            continue;
        }
        label->SetText(std::move(translated));
    }
}

// Replaces the progress in memory with the stored one. A missing key is written with its start
// value, group 0 or no cleared codes, so memory and save agree from the first visit.
void VantarsShelterMenu::GetSavedData() {
    const std::string groupKey = LastClearedGroupKey();
    if (Settings::HasKey(groupKey)) {
        lastClearedObjGroup = Settings::GetInt(groupKey);
    } else {
        lastClearedObjGroup = 0;
        Settings::SetInt(groupKey, 0);
    }
    const std::string clearedKey = ObjGroupKey();
    if (Settings::HasKey(clearedKey)) {
        objectivesClearedInGroup = Settings::GetString(clearedKey);
    } else {
        objectivesClearedInGroup = std::string();
        Settings::SetString(clearedKey, "");
    }
}

void VantarsShelterMenu::OpenShelterMenu() {
    const InGameGUI* gui = gameGui.Get();
    const MotorMotionInput* motion = gui ? gui->motion.Get() : nullptr;
    // Opening sets allowPause to false further down, so a second call while the menu is open ends
    // here. A missing gui or motion counts as not zoomed.
    if (!LevelControl::allowPause.get() || (motion && motion->zoomed)) return;
    currentCharater = 0;
    if (VantarGamepad::gamepadAction.get()) Show(gamepadCursor, true);
    Input::SetCursor({true, CursorMode::Confined});
    if (InGameGUI* levelGui = LevelControl::gameGui.get().Get()) levelGui->pauseStatus = true;
    LevelControl::allowPause = false;
    if (gui) Show(gui->guiHolder, false);
    Show(shelterCanvas, true);
    ShowPanelById(kMainPanel);
    RefreshExpPanel();
    Show(terminal, false);
}

// Undoes what OpenShelterMenu did; allowPause in particular must return to true, or the next
// opening would be refused. The terminal object comes back later, through ActivateTerminal.
void VantarsShelterMenu::CloseShelterMenu() {
    Input::SetCursor({false, CursorMode::Locked});
    if (InGameGUI* gui = gameGui.Get()) Show(gui->guiHolder, true);
    Show(shelterCanvas, false);
    LevelControl::allowPause = true;
    if (InGameGUI* levelGui = LevelControl::gameGui.get().Get()) levelGui->pauseStatus = false;
    Show(gamepadCursor, false);
    CallAfter(kTerminalReturnDelay, ACTION(ActivateTerminal));
}

void VantarsShelterMenu::ActivateTerminal() { Show(terminal, true); }

// Shows the panel at this index and hides the others; an id outside the list, such as -1, hides
// them all.
void VantarsShelterMenu::ShowPanelById(int id) {
    for (size_t i = 0; i < panels.size(); ++i) Show(panels[i], static_cast<int>(i) == id);
}

void VantarsShelterMenu::MissonStartSetup() {
    PopulateObjectivesList();
    charScreen.missionMode = true;
    if (Button* start = charScreen.startButton.Get()) start->object().SetActive(true);
}

void VantarsShelterMenu::ArenaStartSetup() {
    PopulateArenaList();
    charScreen.missionMode = true;
    if (Button* start = charScreen.startButton.Get()) start->object().SetActive(true);
}

void VantarsShelterMenu::CharBackButton() {
    // Free mode starts directly on the team panel, so there is no earlier panel to return to and
    // back closes the whole menu.
    if (freeMode) {
        CloseShelterMenu();
        freeMode = false;
        return;
    }
    ShowPanelById(charScreen.missionMode ? kListPanel : kMainPanel);
}

void VantarsShelterMenu::RefreshExpPanel() {
    if (ExpInfoPanel* panel = expPanel.Get()) panel->LoadStats();
}

// One draw, say 250, fills all three components, so the currencies gain the same amount. The
// displays are refreshed last, once the balances in memory are up to date.
void VantarsShelterMenu::AddPdata() {
    // The range leaves its upper end out; the added one lets 299 come up.
    const int amount = Random::Range(kDeveloperGiftMin, kDeveloperGiftMax + 1);
    const Vec3 gift(static_cast<float>(amount));
    if (InGameGUI* gui = gameGui.Get()) {
        if (LevelControl* level = gui->levelControl.Get()) level->AddPurData(gift);
    }
    Purchase::AddValues(gift);
    Purchase::ForceInit();  // the balances in memory follow the stored wallet
    if (InGameGUI* gui = gameGui.Get()) gui->UpdateGameStats();
    RefreshExpPanel();
}

// The splash reads levelToLoad now and LoadOuterLevel reads it again after the delay, so it must
// not change in between.
void VantarsShelterMenu::CharStartButton() {
    CompileTeam();
    CloseShelterMenu();
    CallAfter(kLaunchDelay, ACTION(LoadOuterLevel));
    SplashScreen::ShowNextLevelSplash(levelToLoad.get());
}

void VantarsShelterMenu::LoadOuterLevel() { World::Get().LoadScene(levelToLoad.get()); }

// The loader builds every stored member with its loadout and skin; the
// members past the objective's team size stay home.
void VantarsShelterMenu::CompileTeam() {
    TeamLoader::CompileTeam();
    teamSaveData = Settings::GetString(TeamLoader::kTeamKey);
    // A reference, so the resize below shortens the list that TeamLoader holds, and team then
    // receives a copy of the result. teamSaveData keeps the stored text uncut.
    auto& handed = *TeamLoader::team.get();
    // A team size of 0 or less counts as 1. With a size of 2, a stored team of three keeps its
    // first two members.
    size_t allowed = static_cast<size_t>(std::max(1, membersInMission.get()));
    if (handed.size() > allowed) handed.resize(allowed);
    team = handed;
}

void VantarsShelterMenu::ClearObjectiveList() { RemoveChildren(objScreen.objectiveScroll.Get()); }

std::optional<std::vector<std::string>> VantarsShelterMenu::GroupCodes(int group) {
    auto text = table::Load(kSettingsFolder + HubName() + "ObjectivesList");
    if (!text || group < 0) return std::nullopt;
    std::vector<std::string> lines = table::Lines(*text);
    size_t line = static_cast<size_t>(group) + 1;
    if (line >= lines.size()) return std::nullopt;
    std::string codes = table::CellAt(table::Cells(lines[line], kGroupLineSeparator), kCodesField);
    return table::Cells(codes, kCodeSeparator);
}

void VantarsShelterMenu::MakeEntry(const std::string& code, Ref<Object>& firstMade) {
    Object* scroll = objScreen.objectiveScroll.Get();
    Object* original = objScreen.objectiveItemPrefab.Get();
    if (!scroll || !original) {
        Log::Error("{}: the objective list has no scroll or entry template", object().name);
        return;
    }
    Object* entry = Instantiate(*original, scroll);
    entry->SetLocalScale(Vec3(1));
    if (auto* item = entry->GetComponent<VantarsObjectiveItem>()) item->SetName(code);
    // Set only while empty, so a caller that passes the same Ref through a loop ends up with the
    // first entry made.
    if (!firstMade) firstMade = entry;
}

void VantarsShelterMenu::ChooseEntry(Object* entry) {
    // Without an entry the earlier choice stays in force, with its code, team size and level.
    if (!entry) return;
    if (auto* item = entry->GetComponent<VantarsObjectiveItem>()) item->SetObjectiveData();
}

void VantarsShelterMenu::PopulateObjectivesList() {
    ClearObjectiveList();
    objectiveLoadList = kSettingsFolder + HubName() + "ObjectivesList";
    auto text = table::Load(objectiveLoadList);
    objectivesList = text ? table::Lines(*text) : std::vector<std::string>{};
    auto codes = GroupCodes(lastClearedObjGroup.get());
    // Past the last group the list stays empty, and the current objectives keep their former
    // values.
    if (!codes) return;
    currentObjectives = *codes;
    objectivesInGroup = static_cast<int>(codes->size());
    std::vector<std::string> cleared = ClearedCodes(objectivesClearedInGroup.get());
    Ref<Object> first;
    for (const std::string& code : *codes) {
        // Cleared codes get no entry but still count in objectivesInGroup, which is the size of
        // the whole group.
        if (!Contains(cleared, code)) MakeEntry(code, first);
    }
    ChooseEntry(first.Get());
}

void VantarsShelterMenu::PopulateArenaList() {
    ClearObjectiveList();
    objectiveLoadList = kSettingsFolder + HubName() + "ArenasList";
    auto text = table::Load(objectiveLoadList);
    objectivesList = text ? table::Lines(*text) : std::vector<std::string>{};
    Ref<Object> firstLine;
    // Starts at 1 because the first line is no arena. The warning below prints i + 1, the line
    // number counted from one.
    for (size_t i = 1; i < objectivesList.size(); ++i) {
        std::vector<std::string> fields = table::Cells(objectivesList[i], kCodeSeparator);
        int group = 0;
        if (fields.size() < kArenaFieldCount || !text::ParseInt(fields[kArenaGroupField], group)) {
            Log::Warning("{}:{}: an arena line needs label*CODE*group; the listing stops here", objectiveLoadList,
                         i + 1);
            return;
        }
        // With lastClearedObjGroup at 2, arenas of groups 0 to 2 are listed and one of group 3 is
        // passed over.
        if (group > lastClearedObjGroup.get()) continue;
        Ref<Object> made;
        MakeEntry(fields[kArenaCodeField], made);
        if (i == 1) firstLine = made;
    }
    ChooseEntry(firstLine.Get());
}

void VantarsShelterMenu::FillDescription(const std::string& code) {
    const std::string hub = HubName();
    if (ObjectiveScreen* screen = staticObjScreen.get()) {
        if (Text* desc = screen->objectiveDesc.Get()) desc->SetText(ObjectiveHelper::GetDescription(hub, code));
        if (Image* pic = screen->objectivePic.Get()) {
            pic->sprite = ObjectiveHelper::GetPicture(hub, code);
            // Without any picture the image would show a bare white frame.
            pic->SetEnabled(pic->sprite != nullptr);
        }
    }
    // These three are set even when no objective panel exists, since the launch and the mission
    // depend on them and not on the widgets.
    membersInMission = ObjectiveHelper::GetCharCount(hub, code);
    forcedMembers = ObjectiveHelper::GetForcedMembers(hub, code);
    levelToLoad = ObjectiveHelper::GetLevelToLoad(hub, code);
}

// Records the chosen objective as cleared. Only a code of the current group
// that is not recorded yet counts: a repeat, an arena or free play would
// otherwise fill the group and skip story objectives for good.
void VantarsShelterMenu::EndObjective() {
    // Reads the save first, so the code is judged against the stored group and not a value changed
    // in memory.
    GetSavedData();
    auto codes = GroupCodes(lastClearedObjGroup.get());
    const std::string& code = currentObjectiveName.get();
    if (!codes || code.empty() || !Contains(*codes, code)) return;
    currentObjectives = *codes;
    objectivesInGroup = static_cast<int>(codes->size());
    const std::string stored = Settings::GetString(ObjGroupKey());
    std::vector<std::string> cleared = ClearedCodes(stored);
    if (Contains(cleared, code)) return;
    cleared.push_back(code);
    // For a group of three with "A:B" stored, clearing C makes three codes, so the group number
    // rises and the list is emptied. Clearing A with nothing stored writes just "A", without a
    // separator in front.
    if (static_cast<int>(cleared.size()) < objectivesInGroup.get()) {
        Settings::SetString(ObjGroupKey(), stored.empty() ? code : stored + kClearedSeparator + code);
        return;
    }
    // Only the save changes here; the copies in memory follow at the next GetSavedData.
    Settings::SetInt(LastClearedGroupKey(), lastClearedObjGroup.get() + 1);
    Settings::SetString(ObjGroupKey(), "");
}

void VantarsShelterMenu::SetNextMission() {
    EndObjective();
    // Has to come after EndObjective, which reloads this value from the save and would overwrite
    // the step.
    lastClearedObjGroup = lastClearedObjGroup.get() + 1;
    ClearObjectiveList();
    PopulateObjectivesList();
    Log::Info("Mission was skipped");
}

// At group 0 there is nothing to step back to: the progress would read -1.
void VantarsShelterMenu::SetPreviousMission() {
    if (lastClearedObjGroup.get() <= 0) return;
    // The save is written from the value in memory before that value drops, so both end one lower:
    // from 3, both read 2.
    Settings::SetInt(LastClearedGroupKey(), lastClearedObjGroup.get() - 1);
    Settings::SetString(ObjGroupKey(), "");
    lastClearedObjGroup = lastClearedObjGroup.get() - 1;
    ClearObjectiveList();
    PopulateObjectivesList();
    Log::Info("Mission was returned back");
}

// The values match the initial ones in the class, including 1 for membersInMission and -1 for
// lastSpokenDialogId; a new class-wide field needs its line here too. With staticObjScreen null,
// choosing an entry updates no panel until a menu is created again.
void VantarsShelterMenu::ForgetRun() {
    staticObjScreen = nullptr;
    currentObjectives = std::vector<std::string>{};
    lastClearedObjGroup = 0;
    objectivesClearedInGroup = std::string();
    currentShelterName = std::optional<std::string>{};
    objectivesInGroup = 0;
    currentObjectiveName = std::string{};
    membersInMission = 1;
    forcedMembers = std::optional<std::vector<int>>{};
    levelToLoad = std::string{};
    currentCharater = 0;
    lastSpokenDialogId = -1;
}

}  // namespace game
