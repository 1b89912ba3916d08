#pragma once
#include "level/common/Game.h"

namespace eng {
class Collider;
class Object;
}  // namespace eng

namespace game {

/// Tells the team's own shots which colliders belong to a team member: its
/// root, the bone triggers that follow its clips, and whatever it carries.
/// The team's rays and rounds pass through these, so a member standing in the
/// line of fire neither soaks up a teammate's bullets nor sets off its shells.
class TeamMember {
public:
    /// True for any object at or below a member's root, living or dead.
    static bool Owns(const Object& part);
    static bool Owns(const eng::Collider& collider);
};

}  // namespace game
