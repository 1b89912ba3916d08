// The team panel: who goes on the next mission, the preview of the chosen
// character in its skin, the add panel, the free-walk entry and the
// briefing that the hub plays once per objective group and run.
#include "characters/controls/VantarGamepad.h"
#include "characters/member/MotorMotionInput.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "hub/shop/ExpInfoPanel.h"
#include "hub/shop/ShopTables.h"
#include "hub/terminal/VantarsCharacterAdd.h"
#include "hub/terminal/VantarsCharacterSlot.h"
#include "hub/terminal/VantarsShelterMenu.h"
#include "level/common/Table.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/CharInfo.h"
#include "level/progress/StoredList.h"
#include "level/runtime/LevelControl.h"
#include "level/runtime/MemberSkins.h"
#include "level/runtime/TeamLoader.h"

#include <algorithm>

namespace game {

namespace {

// Both the default team and the start of a forced one: character 0 holds the first place.
constexpr const char* kHeroTeam = "0";
constexpr char kTeamSeparator = ':';

void SetUsable(Button* button, bool usable) {
    if (button) button->interactable = usable;
}

VantarsCharacterSlot* SlotOf(const Ref<Object>& slot) {
    return slot ? slot->GetComponent<VantarsCharacterSlot>() : nullptr;
}

// A linear search, which suits a list no longer than a team.
bool IsForced(const std::vector<int>& forced, int charId) {
    return std::find(forced.begin(), forced.end(), charId) != forced.end();
}

// The ids of a team value; a cell that is no number is left out (only a
// damaged save holds one).
std::vector<int> TeamIds(const std::string& value) {
    std::vector<int> ids;
    for (const std::string& cell : table::Cells(value, kTeamSeparator)) {
        int id = 0;
        if (text::ParseInt(cell, id)) {
            ids.push_back(id);
        } else {
            Log::Warning("{}: \"{}\" is no character id; left out", TeamLoader::kTeamKey, cell);
        }
    }
    return ids;
}

}  // namespace

// Rebuilds the team, the slot list and the slot widgets from one team value. Forced members take
// precedence over the stored team; with members 3 and 5 forced, the value becomes "0:3:5". The
// preview and shop end up on character 0.
void VantarsShelterMenu::LoadTeamInfo() {
    const auto& forced = forcedMembers.get();
    if (forced) {
        teamSaveData = kHeroTeam;
        for (int id : *forced) teamSaveData += kTeamSeparator + std::to_string(id);
    } else {
        // Runs before the read, with the hero alone as the default, so that a missing entry does
        // not lead to a team without the hero.
        stored::EnsureText(TeamLoader::kTeamKey, kHeroTeam);
        teamSaveData = Settings::GetString(TeamLoader::kTeamKey);
    }
    const std::vector<int> ids = TeamIds(teamSaveData);
    // One blank member per id, which also drops data of the previous team and makes the index into
    // team valid in the loop below.
    team.assign(ids.size(), TeamMember{});

    slots.clear();
    if (Object* holder = charScreen.slotHolder.Get()) {
        for (const auto& child : holder->children()) {
            // Every child is added, even one without the slot component, so that slotId equals
            // both the child's position and its index in slots.
            slots.emplace_back(child.get());
            if (auto* slot = child->GetComponent<VantarsCharacterSlot>()) {
                slot->shelterMenu = this;
                slot->slotId = static_cast<int>(slots.size()) - 1;
            }
        }
    }
    for (size_t j = 0; j < ids.size(); ++j) {
        team[j].memberId = ids[j];
        // The stored team may be longer than the row of slots. Such members stay in team but have
        // no widget.
        if (j < slots.size())
            if (auto* slot = SlotOf(slots[j])) slot->SetCharacter(ids[j]);
    }
    // A slot past the stored team must not keep a character shown earlier:
    // it would show twice and be stored twice.
    for (size_t j = ids.size(); j < slots.size(); ++j)
        if (auto* slot = SlotOf(slots[j])) slot->ShowEmpty();

    // Starts at 1 because the hero's slot is not open to removal.
    for (size_t j = 1; j < slots.size(); ++j) {
        auto* slot = SlotOf(slots[j]);
        if (!slot) continue;
        if (forced) {
            // A forced member cannot be taken out, so its remove button is hidden.
            if (slot->removeButton && IsForced(*forced, slot->characterId)) slot->removeButton->SetActive(false);
            // Forced members fill slots 1 to forced->size(). With two of them, slots 3 and up are
            // cleared.
            if (forced->size() < j) slot->RemoveCharacter();
        } else if (!slot->slotIsEmpty) {
            // An earlier forced team may have hidden this button, so it has to be shown again for
            // a free choice.
            if (slot->removeButton) slot->removeButton->SetActive(true);
            Log::Info("fm is null");
        }
    }
    if (forced) SaveTeamSet();
    // The shop serves the character that the preview shows.
    SelectCharacter(0);
}

// Builds the value from what the slots show, not from the team list, so the slots must be up to
// date before the call. Empty slots are left out: characters 0 and 4 in slots 0 and 2 are stored
// as "0:4", and the next load moves 4 into slot 1.
void VantarsShelterMenu::SaveTeamSet() {
    std::string value;
    for (size_t j = 0; j < slots.size(); ++j) {
        auto* slot = SlotOf(slots[j]);
        if (!slot || slot->characterId == VantarsCharacterSlot::kNobody) continue;
        if (j > 0) value += kTeamSeparator;
        value += std::to_string(slot->characterId);
    }
    teamSaveData = value;
    Settings::SetString(TeamLoader::kTeamKey, value);
}

// Adds entries without emptying the holder, so it expects an empty one; a second call would list
// everyone twice. RefreshAddSlots updates the existing entries instead. The slots must be loaded
// first, since they decide which entries are hidden.
void VantarsShelterMenu::PopulateAddScreen() {
    Object* holder = addScreen.slotHolder.Get();
    Object* original = addScreen.slotPrefab.Get();
    if (!holder || !original) {
        Log::Error("{}: the add panel has no holder or entry template", object().name);
        return;
    }
    const auto lines = shop::Lines(shop::kCharacterTable);
    // Id 0 is the hero, who is in the team from the start and is not offered.
    for (int id = 1; id < static_cast<int>(lines.size()); ++id) {
        Object* entry = Instantiate(*original, holder);
        entry->SetLocalScale(Vec3(1));
        auto* add = entry->GetComponent<VantarsCharacterAdd>();
        if (!add) continue;
        add->shelterMenu = this;
        add->SetCharacter(id);
        for (const auto& slot : slots)
            if (auto* s = SlotOf(slot); s && s->characterId == id) entry->SetActive(false);
    }
}

// Shows all entries and then hides those whose character sits in a slot. Showing them first is
// what brings back a character that has left the team.
void VantarsShelterMenu::RefreshAddSlots() {
    Object* holder = addScreen.slotHolder.Get();
    if (!holder) return;
    for (const auto& child : holder->children()) child->SetActive(true);
    for (const auto& child : holder->children()) {
        auto* add = child->GetComponent<VantarsCharacterAdd>();
        if (!add) continue;
        for (const auto& slot : slots)
            if (auto* s = SlotOf(slot); s && s->characterId == add->characterId) child->SetActive(false);
    }
}

// Brings back the entry of one character. The preview returns to the hero first, even when no
// entry matches, so that the shop does not go on serving the character just removed.
void VantarsShelterMenu::ReturnCharacterAddIcon(int charId) {
    SelectCharacter(0);
    Object* holder = addScreen.slotHolder.Get();
    if (!holder) return;
    for (const auto& child : holder->children()) {
        auto* add = child->GetComponent<VantarsCharacterAdd>();
        if (add && add->characterId == charId) {
            child->SetActive(true);
            return;
        }
    }
}

// The id is stored first because RefreshExpPanel takes no argument and other methods of the menu
// read the current character from there.
void VantarsShelterMenu::SelectCharacter(int charId) {
    currentCharater = charId;
    UpdateCharAnimation(charId);
    LoadSkin(charId);
    RefreshExpPanel();
}

void VantarsShelterMenu::UpdateCharAnimation(int charId) {
    Animation* animation = charScreen.charModelAni.Get();
    const auto& clips = charScreen.animationList;
    // An id without a clip leaves the running animation alone; the range test must stand before
    // the index.
    if (!animation || charId < 0 || charId >= static_cast<int>(clips.size()) || !clips[charId]) return;
    // Each character's clip is added under the same name, and the stop makes the new one start
    // from its beginning.
    animation->AddClip(clips[charId], kPreviewClip);
    animation->Stop();
    animation->Play(kPreviewClip);
}

void VantarsShelterMenu::LoadSkin(int charId) { SelectSkin(charId, CharInfo::GetSkinId(charId)); }

void VantarsShelterMenu::LoadCurrentSkin() { LoadSkin(currentCharater.get()); }

// Changes only the preview model and saves nothing, so it also serves for trying on a skin not yet
// bought. A skin without a mesh leaves the previous look in place.
void VantarsShelterMenu::SelectSkin(int charId, int skinId) {
    SkinnedMeshRenderer* preview = charScreen.characterRenderer.Get();
    if (!preview) return;
    ModelSkin look = shop::SkinLook(charId, skinId);
    if (look.mesh) ApplyBodySkin(preview->object(), look);
}

void VantarsShelterMenu::ShowCharacterPanel() {
    LoadTeamInfo();
    ShowPanelById(kTeamPanel);
    // The hero counts as one member. A mission for two enables the first extra slot and leaves the
    // second unusable.
    SetUsable(charScreen.slot1Button.Get(), membersInMission.get() > 1);
    SetUsable(charScreen.slot2Button.Get(), membersInMission.get() > 2);
}

// Opens the team for editing without a mission: the start button is hidden and the objective
// emptied. The forced list must be cleared before LoadTeamInfo, which would otherwise build and
// save the forced team again.
void VantarsShelterMenu::TeamEditOnly() {
    membersInMission = kMaxTeamSize;
    forcedMembers = std::optional<std::vector<int>>{};
    LoadTeamInfo();
    if (Button* start = charScreen.startButton.Get()) start->object().SetActive(false);
    charScreen.missionMode = false;
    currentObjectiveName = std::string();
}

// Like TeamEditOnly, but the start button stays visible and freeMode is set, because this team
// does set out.
void VantarsShelterMenu::FreeRunSetup() {
    membersInMission = kMaxTeamSize;
    forcedMembers = std::optional<std::vector<int>>{};
    freeMode = true;
    LoadTeamInfo();
    charScreen.missionMode = false;
    if (Button* start = charScreen.startButton.Get()) start->object().SetActive(true);
    currentObjectiveName = std::string();
}

// Refused like the terminal itself (during a splash or while zoomed), and then
// nothing changes: setting up first would leave free-walk mode set and empty
// the objective chosen for a launch under way.
void VantarsShelterMenu::OpenFreeWalkMenu() {
    const InGameGUI* gui = gameGui.Get();
    const MotorMotionInput* motion = gui ? gui->motion.Get() : nullptr;
    if (!LevelControl::allowPause.get() || (motion && motion->zoomed)) return;
    FreeRunSetup();
    OpenOnTeamPanel();
    ShowCharacterPanel();
    // Set only after the refusal test above, so a refused call keeps the level already chosen.
    levelToLoad = defaultLevelToLoad;
}

// Clearing allowPause also makes OpenFreeWalkMenu refuse further calls until it is set again.
void VantarsShelterMenu::OpenOnTeamPanel() {
    currentCharater = 0;
    if (VantarGamepad::gamepadAction.get() && gamepadCursor) gamepadCursor->SetActive(true);
    if (InGameGUI* levelGui = LevelControl::gameGui.get().Get()) levelGui->pauseStatus = true;
    LevelControl::allowPause = false;
    Input::SetCursor({true, CursorMode::Confined});
    if (InGameGUI* gui = gameGui.Get())
        if (gui->guiHolder) gui->guiHolder->SetActive(false);
    if (shelterCanvas) shelterCanvas->SetActive(true);
}

void VantarsShelterMenu::StartPreMissionDialog() {
    const int group = lastClearedObjGroup.get();
    // With group 2 spoken last, group 2 stays silent and group 3 plays.
    if (lastSpokenDialogId.get() >= group) return;
    // Recorded before the prefab is loaded, so a group without a briefing is also marked as done
    // and not looked up again.
    lastSpokenDialogId = group;
    Prefab dialog = Prefab::Load(kDialogTemplate + std::to_string(group));
    if (!dialog) return;
    Object* made = Instantiate(*dialog.Get());
    // The briefing starts at once, not a frame later with the scene's starts.
    made->SendMessage("StartDialog");
}

}  // namespace game
