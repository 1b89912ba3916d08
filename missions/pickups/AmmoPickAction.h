#pragma once
#include "engine/scene/Ref.h"
#include "level/common/Timer.h"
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

private:
    void Refill(Object& member);
};

}  // namespace game
