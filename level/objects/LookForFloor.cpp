#include "level/objects/LookForFloor.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(LookForFloor, Component) {}

void LookForFloor::OnStart() {
    Vec3 from = object().position();
    RaycastHit hit;
    // The pivot lands on the floor, not the object's lowest point.
    bool found = Physics::Raycast(from, Vec3(0, -1, 0), hit, kReach, Layers::Mask(Layers::kLevel));
    object().SetPosition(Vec3(from.x, found ? hit.point.y : kOutOfPlay, from.z));
}

}  // namespace game
