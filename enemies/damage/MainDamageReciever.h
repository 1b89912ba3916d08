#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "level/common/DamageParams.h"
#include "level/common/Game.h"

#include <memory>
#include <string>

namespace eng {
class Animation;
class Material;
class SkinnedMeshRenderer;
}  // namespace eng

namespace game {

class LevelControl;
class ProtoEnemy;
class UbotAnimation;

/// An enemy's health and death, on its root beside the brain: applies the
/// hits its body parts forward, pays the kill to the level, turns the body
/// into a ragdoll, puts it into the respawn pool 2 s later and brings it back
/// to life when the brain is revived.
class MainDamageReciever : public Component {
public:
    static constexpr float kRespawnDelay = 2;    // seconds from death to the pool
    static constexpr float kBloodHeight = 1.2f;  // metres above the root
    static constexpr float kBloodLifetime = 1;   // seconds
    static constexpr const char* kBloodTemplate = "Prefabs/Particles/BloodOrigin";

    Ref<Animation> thisAni;
    Ref<UbotAnimation> ubotAni;
    /// The gun the enemy holds; hidden while dead. The brain hands it over.
    Ref<Object> weapon;
    Ref<LevelControl> levelControl;
    Prefab bloodSplash;
    /// The spawner's health factor; also scales the limb-loss threshold of the parts.
    float healthMult = 1;
    int globalExpCost = 0;
    /// Loot: x regular currency, y premium currency, z upgrade points.
    Vec3 purData{0};
    float health = 100;
    float defaultHealth = 0;
    float lastDamage = 0;
    bool dead = false;
    /// Keeps the enemy out of the respawn pool.
    bool wasBornInEditor = false;
    bool ignoreGrenades = false;
    /// Copied to every body part: immune to the player's own shots.
    bool ignorePlayerDamage = false;
    float grenadeDamage = 1;
    Ref<ProtoEnemy> proto;
    std::shared_ptr<Material> aliveMaterial;
    /// Its floats "_LLegCut" ... "_HeadCut" hide limbs; each death takes a fresh copy.
    std::shared_ptr<Material> deadMaterial;
    Ref<SkinnedMeshRenderer> myRenderer;
    std::shared_ptr<Material> newMat;

    void OnStart() override;
    virtual void Hurt(float damage);
    virtual void SetHealthMultiplier(float mult);
    virtual void Revive();
    virtual void Kill();
    virtual void DetachPart(const std::string& partName);
    virtual void BotKill();
    virtual void BloodyKillBonus();
    virtual void SetToRespawn();
    virtual void SetPhysicsOff();
    virtual void MakeInvisibleForBots();
    virtual void SetPhysicsOn();
    virtual void GenerateBlood();
    virtual void GetDamage(DamageParams damage);

private:
    static bool IsGrenade(const Object& shooter);
    void ShowWeapon(bool show);
};

}  // namespace game
