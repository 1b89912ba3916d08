#include "characters/weapons/LauncherGrenade.h"

#include "characters/member/TeamMember.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(LauncherGrenade, Explosive) { FIELD(thisCollider); }

void LauncherGrenade::OnTriggerEnter(Collider* other) {
    // A round flies on through the team's bones, its carrier's hand among them.
    if (burst_ || (other && TeamMember::Owns(*other))) return;
    burst_ = true;
    Explode();
}

void LauncherGrenade::MakeFullyInactive() {
    if (grenadeRenderer) grenadeRenderer->SetEnabled(false);
    if (thisCollider) thisCollider->SetEnabled(false);
    World::Get().Destroy(&object(), kLingerSeconds);
}

}  // namespace game
