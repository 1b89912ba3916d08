#include "missions/hazards/HazardContact.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace game {

bool HazardContact::Kill(Collider* col, std::string_view memberMessage) {
    Object* touched = col ? col->GetObject() : nullptr;
    if (!touched) return false;
    // Receivers are required: a member or enemy that does not answer is broken content.
    if (touched->layer == Layers::kMember) {
        touched->SendMessage(memberMessage, {}, true);
        return true;
    }
    Object* root = touched->root();
    if (root && root->layer == Layers::kEnemyRoot) {
        root->SendMessage("Kill", {}, true);
        return true;
    }
    return false;
}

}  // namespace game
