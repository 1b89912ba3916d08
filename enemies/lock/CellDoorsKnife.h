#pragma once
#include "enemies/base/ProtoEnemy.h"

namespace game {

/// A lock that a member breaks with the knife as it would stab an enemy: the
/// stab search finds it on the live-enemy-root layer, it hands the member its
/// breaking clip, and once that clip has played it vanishes and fires its
/// mission trigger. It has no health, brain or damage receiver.
class CellDoorsKnife : public ProtoEnemy {
public:
    /// The member's clip for breaking the lock, whatever the knife.
    ClipPtr pAni;
    Ref<ProtoMissionTrigger> activateMissionTrigger;

    ClipPtr ReturnBackstabAnimation(int knifeId) override;
    ClipPtr ReturnFrontstabAnimation(int knifeId) override;
    virtual void FrontStab(Ref<Object> shooter);
    virtual void BackStab(Ref<Object> shooter);
    virtual void OpenDoors();
};

}  // namespace game
