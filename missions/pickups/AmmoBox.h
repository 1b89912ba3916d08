#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "level/common/DamageParams.h"
#include "level/common/Game.h"

namespace eng {
class Animation;
class NavMeshObstacle;
}  // namespace eng

namespace game {

/// A crate that breaks open after six hits, whatever their damage, and shows
/// what it holds. Weapons hit its child "DamRec", which passes "GetDamage" on.
class AmmoBox : public Component {
public:
    static constexpr int kHitsToOpen = 6;
    static constexpr float kSparksHeight = 0.5f;  // metres above the crate
    static constexpr float kSparksSeconds = 1;
    static constexpr float kSmokeSeconds = 2;

    Prefab sparks;
    Prefab smoke;
    Ref<Animation> boxAnimation;
    Ref<Collider> thisCollider;
    /// The collider of the child "DamRec", the part that weapons hit.
    Ref<Collider> triggerCollider;
    Ref<NavMeshObstacle> navOb;
    int damageDone = 0;
    Ref<Object> objLight;
    bool showObjectLight = false;
    /// Hidden until the crate opens.
    Ref<Object> toSpawn;
    bool opened = false;

    void OnCreate() override;
    virtual void GetDamage(DamageParams damage);
    virtual void KillBox();
};

/// The crate's hit part: passes the weapons' "GetDamage" up to the crate.
class AmmoBoxPart : public Component {
public:
    virtual void GetDamage(DamageParams damage);
};

}  // namespace game
