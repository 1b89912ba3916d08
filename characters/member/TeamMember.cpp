/*
 * Decides whether an object belongs to the team by looking for a PlayerDamageReciever on it or on
 * any ancestor; the collider overload asks the same of its object.
 */
#include "characters/member/TeamMember.h"

#include "characters/member/PlayerDamageReciever.h"
#include "engine/physics/Collider.h"

namespace game {

bool TeamMember::Owns(const Object& part) { return part.GetComponentInParent<PlayerDamageReciever>() != nullptr; }

bool TeamMember::Owns(const eng::Collider& collider) { return Owns(collider.object()); }

}  // namespace game
