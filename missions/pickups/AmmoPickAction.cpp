/*
 * Refills the whole team's ammunition when its action runs, then keeps the action point hidden
 * until respawnTime has passed. MakeAction restarts the timer, hides the point, runs the chained
 * trigger and refills. OnFrame acts on the timer only while checkTimer is set, and Restore ends
 * the wait early. The refill itself is static and uses nothing of the station, so it can be called
 * without one.
 */
#include "missions/pickups/AmmoPickAction.h"

#include "characters/ai/CharacterAI.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/ProtoWeapon.h"
#include "characters/weapons/WeaponController.h"
#include "engine/scene/Reflection.h"
#include "level/gui/InGameGUI.h"
#include "level/progress/UpgradeInfo.h"
#include "level/runtime/LevelControl.h"
#include "level/text/GetTranslate.h"

namespace game {

COMPONENT(AmmoPickAction, ProtoMissionTrigger) {
    FIELD(uniAction);
    FIELD(respawnTime);
    FIELD(activateMissionTrigger);
    FIELD(checkTimer);
    MESSAGE(MakeAction);
    MESSAGE(Restore);
}

void AmmoPickAction::OnCreate() { ammoTimer.Reset(); }

void AmmoPickAction::OnFrame() {
    if (!checkTimer || ammoTimer.Seconds() <= respawnTime) return;
    if (uniAction) uniAction->SetActive(true);
    checkTimer = false;
}

void AmmoPickAction::MakeAction() {
    // The flag is set without being tested: a call during the recharge refills again and starts
    // the wait afresh.
    checkTimer = true;
    ammoTimer.Reset();
    if (uniAction) uniAction->SetActive(false);
    if (activateMissionTrigger) activateMissionTrigger->MakeAction();
    RefillTeam();
}

void AmmoPickAction::RefillTeam() {
    const TeamAmmo ammo = UpgradeInfo::GetTeamAmmo();
    for (auto& member : LevelControl::staticTeam.get())
        if (member) Refill(*member, ammo);
    if (InGameGUI* gui = LevelControl::gameGui.get().Get())
        gui->LogMessage(GetTranslate::ByCode("AMMOWASADDED"), kMessageSeconds, true);
}

void AmmoPickAction::Refill(Object& member, const TeamAmmo& ammo) {
    auto* weapons = member.GetComponent<WeaponController>();
    if (!weapons) return;
    // Set, not added: whatever lies above the upgrade's level is lost.
    weapons->mm42 = ammo.pistolAmmo;
    weapons->shells = ammo.shotgunAmmo;
    weapons->bullets = ammo.smgAmmo;
    weapons->subGrenades = ammo.launcherAmmo;
    // Comes after the reserves are set, so the reload meets the new counts.
    if (weapons->currentWeaponScript) weapons->currentWeaponScript->LoadBullets();
    auto* ai = member.GetComponent<CharacterAI>();
    auto* state = member.GetComponent<PlayerStateMachine>();
    auto* damage = member.GetComponent<PlayerDamageReciever>();
    bool dead = damage && damage->dead;
    // A member without a CharacterAI keeps the new ammunition; only the choice of weapon is
    // skipped.
    if (!ai) return;
    // Runs for the player's member and for the dead too; only a living bot goes on to switch
    // weapon.
    ai->FindBestWeapon();
    // A bot takes up its best gun again; the player chooses for themselves.
    if (state && !state->controlledByPlayer && !dead) ai->ChangeWeapon(ai->bestWeapon);
}

void AmmoPickAction::Restore() {
    if (uniAction) uniAction->SetActive(true);
    checkTimer = false;
}

}  // namespace game
