#pragma once
#include "characters/weapons/Explosive.h"

namespace eng {
class Collider;
}

namespace game {

/// The pump launcher's round: bursts on the first trigger contact with
/// anything but a team member, and is gone 5 s later. Every part is set in
/// its template.
class LauncherGrenade : public Explosive {
public:
    static constexpr float kLingerSeconds = 5;

    /// Own trigger collider, off once the round has burst.
    Ref<Collider> thisCollider;

    void OnTriggerEnter(Collider* other) override;
    void MakeFullyInactive() override;

private:
    /// Two contacts in one physics step would both arrive before the
    /// collider is off: the round bursts once all the same.
    bool burst_ = false;
};

}  // namespace game
