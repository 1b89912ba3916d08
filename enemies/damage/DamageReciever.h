#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"
#include "engine/scene/Prefab.h"
#include "level/common/DamageParams.h"
#include "level/common/Game.h"

namespace eng {
class Rigidbody;
}

namespace game {

class MainDamageReciever;
class ProtoEnemy;

/// The limb a body part removes. Each name but `none` is also the float of
/// the dead body's material that hides that limb.
KV_ENUM(DetachPart, none, _LLegCut, _RLegCut, _LHandCut, _RHandCut, _HeadCut);

/// One hittable body part of an enemy. Forwards every hit, scaled by its
/// factor, to the main receiver on the enemy's root, reports it to the brain,
/// throws the ragdoll, and cuts its limb off when enough damage reaches it in
/// one frame. In relay mode it only passes hits on, unchanged, to another object.
class DamageReciever : public Component {
public:
    /// Damage within one frame beyond which a limb goes, before the part's
    /// `damageToDetach` and the enemy's health multiplier.
    static constexpr float kDetachDamage = 40;
    static constexpr float kBulletTimeChance = 70;  // a draw from 0 to 100 above this asks for it
    static constexpr float kBulletTimeSeconds = 2;
    static constexpr float kBloodLifetime = 5;  // seconds
    static constexpr float kMeatLifetime = 1;   // seconds
    static constexpr const char* kBloodTemplate = "Prefabs/Particles/BloodOrigin";
    static constexpr const char* kMeatTemplate = "Prefabs/Particles/MeatExplosion";

    bool sendMessageMode = false;
    Ref<Object> mainReciever;
    float damageMultiplyer = 1;
    float damageToDetach = 1;
    DetachPart toDetach = DetachPart::none;
    bool ignorePlayerDamage = false;
    Ref<MainDamageReciever> mainDamageRec;
    Ref<ProtoEnemy> protoEn;
    Ref<Rigidbody> thisRigidbody;
    Prefab bloodSplash;
    Prefab meatExplosion;
    float gainedDamage = 0;
    float newForce = 0;
    Vec3 forceVector{0};
    Vec3 hitPoint{0};

    void OnStart() override;
    virtual void GetDamage(DamageParams damage);
    void OnLateFrame() override;
    virtual void Detach(Vec3 pos);

private:
    /// The nearest ancestor that carries the enemy's main receiver.
    Object* EnemyRoot() const;
    void Relay(const DamageParams& damage);
};

}  // namespace game
