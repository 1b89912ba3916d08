#include "characters/weapons/LauncherGrenade.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(LauncherGrenade, Explosive) { FIELD(thisCollider); }

void LauncherGrenade::OnTriggerEnter(Collider* /*other*/) {
    if (burst_) return;
    burst_ = true;
    Explode();
}

void LauncherGrenade::MakeFullyInactive() {
    if (grenadeRenderer) grenadeRenderer->SetEnabled(false);
    if (thisCollider) thisCollider->SetEnabled(false);
    World::Get().Destroy(&object(), kLingerSeconds);
}

}  // namespace game
