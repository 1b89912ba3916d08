#pragma once
#include "enemies/base/ProtoEnemy.h"
#include "engine/scene/Ref.h"

namespace eng {
class Collider;
class NavMeshAgent;
}  // namespace eng

namespace game {

class MainDamageReciever;

/// The base of the enemy brains that walk on the navigation mesh: the parts
/// of the body they find at creation, and the guarded steps on the agent,
/// each of which does nothing while its part is missing. It declares no
/// fields or messages, so the brains built on it register ProtoEnemy as
/// their reflected base.
class WalkingEnemy : public ProtoEnemy {
public:
    Ref<MainDamageReciever> mainDamageRec;
    Ref<NavMeshAgent> navAgent;
    /// The root collider: the knife's and the hearing's way in.
    Ref<Collider> thisCollider;

protected:
    /// True without a damage receiver too: a body that can't be hurt has no life to act on.
    bool Dead() const;
    bool AgentEnabled() const;
    void EnableAgent(bool on);
    void StopAgent();
    void ResumeAgent();
};

}  // namespace game
