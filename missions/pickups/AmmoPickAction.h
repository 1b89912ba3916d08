#pragma once
#include "engine/scene/Ref.h"
#include "level/common/Timer.h"
#include "level/progress/TeamAmmo.h"
#include "missions/chain/ProtoMissionTrigger.h"

namespace game {

class WeaponController;

/// An ammunition station behind the action button: it sets the whole team's
/// reserves to the level of the team's ammunition upgrade, then recharges.
class AmmoPickAction : public ProtoMissionTrigger {
public:
    static constexpr float kMessageSeconds = 5;

    /// The station's action point, hidden while it recharges.
    Ref<Object> uniAction;
    float respawnTime = 300;  // seconds
    Timer ammoTimer;
    /// Recharging.
    bool checkTimer = false;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    void OnCreate() override;
    void OnFrame() override;
    /// The refill; chains before it refills.
    void MakeAction() override;
    /// Makes the station usable at once (the arena, after every wave).
    virtual void Restore();
    /// Every member's reserves set to the team's ammunition upgrade, the gun
    /// in hand reloaded, bots back on their best gun, and the log line. The
    /// arena's wave end gives the same refill.
    static void RefillTeam();

private:
    static void Refill(Object& member, const TeamAmmo& ammo);
};

}  // namespace game
