// The team: spawn, control switching, messages to the members under AI, and
// the saves on the way out of a level.
#include "characters/ai/CharacterAI.h"
#include "characters/controls/VantarGamepad.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/WeaponController.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/CharInfo.h"
#include "level/progress/TeamAmmo.h"
#include "level/progress/TeamMember.h"
#include "level/progress/UpgradeInfo.h"
#include "level/runtime/LevelControl.h"
#include "level/runtime/MemberSkins.h"
#include "level/runtime/SceneParams.h"
#include "level/runtime/TeamLoader.h"
#include "level/runtime/TeamPlacement.h"
#include "level/runtime/WeaponLoader.h"

namespace game {

namespace {

// Weapon banks of the weapon lists.
constexpr int kDefaultBank = 1;
constexpr int kPrimaryBank = 2;
// Marks an empty weapon slot in a team record.
constexpr int kNoWeapon = -1;
// Ammunition kinds of the character records.
constexpr int kPistolAmmo = 1, kSmgAmmo = 2, kShotgunAmmo = 3, kLauncherAmmo = 4;

template <class T>
T* Part(const Ref<Object>& member) {
    // An empty slot and a member without the component both give null, so callers need a single
    // check.
    return member ? member->GetComponent<T>() : nullptr;
}

/// The stored trigger-mode choice, as the settings page and a scene start
/// apply it: on unless turned off.
void ApplyTriggerModeChoice(PlayerStateMachine& machine) {
    // A missing key counts as on; only a stored 0 turns the mode off.
    bool on = !(Settings::HasKey("triggermode") && Settings::GetInt("triggermode") == 0);
    // A machine already in the wanted mode is left alone, so its camera mode is not set again.
    if (on == machine.triggerIsOn) return;
    if (on)
        machine.FarCameraMode();
    else
        machine.CloseCameraMode();
    machine.TriggerMode(on);
}

}  // namespace

void LevelControl::ApplyTeleport() {
    Vec3 target = telePosition;
    Object* p = player.get().Get();
    // Teleports apply in free play only. The zero vector means "no target", so a real target must
    // differ from the exact origin.
    if (objectiveMode || target == Vec3(0) || !p) return;
    p->SetPosition(target);
    Vec3 euler = p->eulerAngles();
    // Only the yaw is replaced; pitch and roll stay as the player had them.
    p->SetEulerAngles(Vec3(euler.x, teleRotation.get(), euler.z));
    // Must be set before the members spawn, because SpawnMember copies currentSector into each
    // CharacterAI and OnStart reveals it afterwards.
    currentSector = teleSector;
    if (vantarGamepad) vantarGamepad->LookByPlayerSight();
}

void LevelControl::LoadTeamParameters() {
    // Comes first because the other members are placed around the player's position.
    ApplyTeleport();
    // Cleared even when the teleport was not applied, so an unused target cannot move the player
    // in a later level.
    telePosition = Vec3(0);
    bool hub = params && params->levelIsShelter;
    std::vector<TeamMember>& team = hub ? TeamLoader::SetUpDefaultTeam() : TeamLoader::GetTeam();
    // Sized before the loop: SpawnMember writes its slot by index and reads the earlier slots to
    // keep members apart.
    characterTeam.assign(team.size(), Ref<Object>());
    TeamAmmo ammo = UpgradeInfo::GetTeamAmmo();
    for (size_t i = 0; i < team.size(); ++i) SpawnMember(int(i), team[i], ammo);
    // Reset only after the loop, since each SpawnMember call reads it to choose between the stored
    // pose and the spot beside the player.
    storeTeamPosition = false;
    staticTeam = characterTeam;
    std::vector<Ref<PlayerDamageReciever>> damage;
    // A slot without a member adds a null entry, which keeps teamDamage indexed by team slot.
    for (auto& member : characterTeam) damage.emplace_back(Part<PlayerDamageReciever>(member));
    teamDamage = damage;
    teamExp = TeamLoader::LoadTeamExp();
    if (gameGui.get()) {
        gameGui.get()->LoadCharacterNames();
        gameGui.get()->UpdateGuiByPlayer(0);
    }
}

void LevelControl::SpawnMember(int slot, const TeamMember& record, const TeamAmmo& ammo) {
    Object* member = nullptr;
    if (slot == 0) {
        // The first slot is never instantiated: it takes over the "Player" object that
        // AssignPlayer found in the scene.
        member = player.get().Get();
    } else if (record.memberPrefab && player.get()) {
        // Beside the player and apart from the members already spawned.
        std::vector<Vec3> taken;
        // Starts at 1 because slot 0 is the player, whose position is passed separately as the
        // centre. Slots whose spawn failed are left out.
        for (int earlier = 1; earlier < slot; ++earlier)
            if (Object* other = characterTeam[earlier].Get()) taken.push_back(other->position());
        Vec3 spot = team_placement::SpotBeside(player.get()->position(), kSpawnScatter, taken);
        member = World::Get().Instantiate(*record.memberPrefab, spot, math::kIdentityRotation);
        // Named by team slot, so that each bot has a path of its own.
        if (member) member->name = "Member" + std::to_string(slot);
    }
    // Stored before the null check, so a failed spawn leaves an empty slot and the slot numbers of
    // the others do not shift.
    characterTeam[slot] = Ref<Object>(member);
    if (!member) {
        Log::Error("{}: team slot {} has no member to spawn", object().Path(), slot);
        return;
    }
    // Overrides the spot chosen above, and for slot 0 the player's place in the scene.
    if (storeTeamPosition) member->SetPositionAndRotation(record.memberPosition, record.memberRotation);

    if (auto* weapons = member->GetComponent<WeaponController>()) {
        // Each member starts with the full team counts, not a part of them: 60 pistol rounds in
        // the record give every member 60. Grenades are the exception and are read by member id.
        weapons->mm42 = ammo.pistolAmmo;
        weapons->shells = ammo.shotgunAmmo;
        weapons->bullets = ammo.smgAmmo;
        weapons->subGrenades = ammo.launcherAmmo;
        weapons->grenades = CharInfo::GetGrenadesAmount(record.memberId);
        weapons->SpecialStart();
    }
    if (auto* ai = member->GetComponent<CharacterAI>()) {
        ai->meleeLevel = record.meleeLevel;
        ai->botId = record.memberId;
        // The member stands in the sector the level starts in, so a control
        // switch shows that module and not sector 0.
        ai->characterInSector = currentSector;
    }
    ArmMember(*member, record);
    ApplyBodySkin(*member, ModelSkin(record.skinMesh, record.skinMat));
}

void LevelControl::ArmMember(Object& member, const TeamMember& record) {
    auto* weapons = member.GetComponent<WeaponController>();
    if (!weapons) {
        Log::Error("{}: team member has no WeaponController", member.Path());
        return;
    }
    weapons->meleeId = record.meleeLevel;
    if (weapons->melee) {
        // Index 0 holds the melee weapon and kDefaultBank the default gun; primary and secondary
        // weapons go through LoadWeapon instead.
        weapons->AddSpecial(weapons->melee.Get(), 0);
        ApplyMeleeSkin(*weapons->melee, WeaponLoader::GetMeleeSkin(record.meleeLevel, record.memberId));
    }
    if (Object* gun = WeaponLoader::GetCharacterWeaponById(record.memberDefaultWeapon, kDefaultBank, record.memberId))
        weapons->AddSpecial(gun, kDefaultBank);
    // A secondary weapon without a primary is not loaded; both come from the
    // primary bank's list.
    if (record.memberPrimaryWeapon == kNoWeapon) return;
    // A weapon id that the loader cannot resolve is skipped without stopping the rest, so a
    // missing primary gun still lets the secondary one load.
    if (Object* gun = WeaponLoader::GetCharacterWeaponById(record.memberPrimaryWeapon, kPrimaryBank, record.memberId))
        weapons->LoadWeapon(gun);
    if (record.memberSecondaryWeapon == kNoWeapon) return;
    if (Object* gun = WeaponLoader::GetCharacterWeaponById(record.memberSecondaryWeapon, kPrimaryBank, record.memberId))
        weapons->LoadWeapon(gun);
}

int LevelControl::SwitchToNextPlayer() {
    int n = int(characterTeam.size());
    int c = currentCharacterId;
    auto* firstDamage = n > 0 ? Part<PlayerDamageReciever>(characterTeam[0]) : nullptr;
    // A lone living member has nobody to switch to, so control stays at slot 0 and no state is
    // changed.
    if (n <= 1 && firstDamage && !firstDamage->dead) return 0;

    auto selectable = [&](int slot) {
        auto* ai = Part<CharacterAI>(characterTeam[slot]);
        return ai && ai->selectable;
    };
    // The search begins after the controlled slot, or at 0 when that was the last one.
    int start = c + 1 < n ? c + 1 : 0;
    int taken = -1, remembered = -1;
    for (int slot = 0; slot < n; ++slot) {
        if (!selectable(slot)) continue;
        // The first selectable slot from start on wins. With four members and slot 2 controlled,
        // slot 3 is taken if it is selectable; otherwise the highest selectable slot below 2 is
        // used, so 1 comes before 0.
        if (slot >= start) {
            taken = slot;
            break;
        }
        if (slot != c) remembered = slot;
    }
    if (taken < 0) taken = remembered;
    // Nobody else can take over. If the current member is still selectable, control simply stays;
    // if not, the death screen is shown. Either way currentCharacterId and the AI states remain as
    // they were.
    if (taken < 0) {
        if (c >= 0 && c < n && selectable(c)) return c;
        if (gameGui.get()) gameGui.get()->ShowDeathScreen();
        return c;
    }

    currentCharacterId = taken;
    // Walks the whole team and not just the two members involved, so exactly the taken slot ends
    // up marked as player-controlled.
    for (int slot = 0; slot < n; ++slot) {
        auto* machine = Part<PlayerStateMachine>(characterTeam[slot]);
        auto* ai = Part<CharacterAI>(characterTeam[slot]);
        auto* damage = Part<PlayerDamageReciever>(characterTeam[slot]);
        if (machine) machine->controlledByPlayer = slot == taken;
        // A member taken over obeys the player's trigger-mode choice, not its own default.
        if (machine && slot == taken) ApplyTriggerModeChoice(*machine);
        if (!ai) continue;
        // The AI is told to stop before its component is switched off, and on release the
        // component is switched on before the AI is started. A dead member's AI is left untouched,
        // so a switch does not set it going again.
        if (slot == taken) {
            ai->DisableAI();
            ai->SetEnabled(false);
        } else if (!damage || !damage->dead) {
            ai->SetEnabled(true);
            ai->EnableAI();
        }
    }
    return taken;
}

void LevelControl::SendMessageToTeam(const std::string& message) {
    for (auto& member : characterTeam) {
        auto* machine = Part<PlayerStateMachine>(member);
        // Members without a PlayerStateMachine are skipped, as it cannot be told who controls
        // them.
        if (machine && !machine->controlledByPlayer) member->SendMessage(message, {}, true);
    }
}

void LevelControl::SaveTeamPosition() {
    // A reference to the loader's own records: the poses written here are the ones SpawnMember
    // reads at the next spawn while storeTeamPosition is set.
    auto& team = TeamLoader::GetTeam();
    for (size_t i = 0; i < characterTeam.size() && i < team.size(); ++i) {
        if (!characterTeam[i]) continue;
        team[i].memberPosition = characterTeam[i]->position();
        team[i].memberRotation = characterTeam[i]->rotation();
    }
    // Also makes OnCreate accept a sectorToLoad of 0 as a real sector.
    storeTeamPosition = true;
    // The reload hands control to slot 0, so its sector is the one to show.
    auto* first = characterTeam.empty() ? nullptr : Part<CharacterAI>(characterTeam[0]);
    sectorToLoad = first ? first->characterInSector : currentSector;
}

void LevelControl::SaveTeamData() {
    for (auto& member : characterTeam) {
        auto* ai = Part<CharacterAI>(member);
        auto* weapons = Part<WeaponController>(member);
        // A member lacking either part is left out, and its stored counts stay as they were.
        if (!ai || !weapons) continue;
        int id = ai->botId;
        // Saved per member under its botId, from the counts the member carries now. Experience and
        // loot are not written here but in SaveExpData.
        CharInfo::SetAmmoCount(id, kPistolAmmo, weapons->mm42);
        CharInfo::SetAmmoCount(id, kSmgAmmo, weapons->bullets);
        CharInfo::SetAmmoCount(id, kShotgunAmmo, weapons->shells);
        CharInfo::SetAmmoCount(id, kLauncherAmmo, weapons->subGrenades);
        CharInfo::SaveGrenadesAmount(id, weapons->grenades);
    }
}

}  // namespace game
