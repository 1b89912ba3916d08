/*
 * Handles a hit on one body part in two stages. GetDamage forwards the damage at once to the
 * receiver on the enemy's root and notes the push, hit point and damage gained. OnLateFrame turns
 * those notes into a ragdoll push or a lost limb, then clears them, so hits within one frame add
 * up. In relay mode the notes stay unused and hits go to mainReciever.
 */
#include "enemies/damage/DamageReciever.h"

#include "enemies/base/ProtoEnemy.h"
#include "enemies/damage/MainDamageReciever.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"
#include "level/runtime/LevelControl.h"

namespace game {

COMPONENT(DamageReciever, Component) {
    FIELD(sendMessageMode);
    FIELD(mainReciever);
    FIELD(damageMultiplyer);
    FIELD(damageToDetach);
    FIELD(toDetach);
    FIELD(ignorePlayerDamage);
    MESSAGE(GetDamage);
}

namespace {

constexpr const char* kPlayerShotTag = "MainCamera";  // the player's own shots come from the camera holder

bool FromPlayer(const DamageParams& damage) { return damage.shootSource && damage.shootSource->tag == kPlayerShotTag; }

}  // namespace

// The search starts at the parent, so a main receiver on this same object is not found.
Object* DamageReciever::EnemyRoot() const {
    for (Object* o = object().parent(); o; o = o->parent())
        if (o->GetComponent<MainDamageReciever>()) return o;
    return nullptr;
}

void DamageReciever::OnStart() {
    if (!sendMessageMode) {
        if (Object* root = EnemyRoot()) {
            mainDamageRec = root->GetComponent<MainDamageReciever>();
            protoEn = root->GetComponent<ProtoEnemy>();
        }
    }
    bloodSplash = Prefab::Load(kBloodTemplate);
    meatExplosion = Prefab::Load(kMeatTemplate);
    thisRigidbody = GetComponent<Rigidbody>();
}

void DamageReciever::Relay(const DamageParams& damage) {
    if (ignorePlayerDamage && FromPlayer(damage)) return;
    if (mainReciever) mainReciever->SendMessage("GetDamage", Value::Record(damage));
}

void DamageReciever::GetDamage(DamageParams damage) {
    if (sendMessageMode) {
        Relay(damage);
        return;
    }
    if (!mainDamageRec) return;
    // A hit from a shooter of the enemy's own side is dropped whole, limb loss
    // included: stray fire must not cut another enemy down and pay for it.
    Object& root = mainDamageRec->object();
    if (damage.shootSource && damage.shootSource->tag == root.tag) return;
    if (ignorePlayerDamage && FromPlayer(damage)) return;

    if (bloodSplash) Destroy(World::Get().Instantiate(*bloodSplash, damage.hitPoint, Quat(1, 0, 0, 0)), kBloodLifetime);
    // The root gets the scaled damage, so 20 with a factor of 1.5 arrives as 30. The shooter goes
    // along because the root tests it for grenades.
    mainDamageRec->GetDamage(
        DamageParams(damage.shootSource, damage.hitPoint, damage.pushForce, damage.damage * damageMultiplyer));
    if (protoEn) protoEn->GetHit(damage.shootSource);

    hitPoint = damage.hitPoint;
    newForce = damage.pushForce;
    if (damage.shootSource) forceVector = object().position() - damage.shootSource->position();
    // Counts the damage before scaling, so damageMultiplyer has no bearing on limb loss.
    if (toDetach != DetachPart::none) gainedDamage += damage.damage;
}

void DamageReciever::OnLateFrame() {
    if (sendMessageMode || !mainDamageRec) return;
    // A living enemy's bodies are kinematic and do not react to forces, so its push is simply
    // dropped at the end of the frame.
    if (mainDamageRec->dead && thisRigidbody && newForce != 0) {
        Vec3 away = glm::length(forceVector) > 0 ? glm::normalize(forceVector) : Vec3(0);
        thisRigidbody->AddForce(away * newForce, ForceMode::VelocityChange);
        newForce = 0;
    }
    // With damageToDetach 1 and healthMult 2 the limit is 1 * 40 * 2 = 80: two hits of 45 in one
    // frame cut the limb, a sum of exactly 80 does not.
    if (gainedDamage > damageToDetach * kDetachDamage * mainDamageRec->healthMult) Detach(hitPoint);
    gainedDamage = 0;
    newForce = 0;
}

void DamageReciever::Detach(Vec3 pos) {
    if (!mainDamageRec) return;
    if (Random::Range(0.0f, 100.0f) > kBulletTimeChance) {
        if (InGameGUI* gui = LevelControl::gameGui.get().Get()) gui->BulletTime(kBulletTimeSeconds);
    }
    // Kill has to run before DetachPart, because it makes the material copy that DetachPart writes
    // to. On an enemy already dead it returns at once and the copy made at death is used.
    mainDamageRec->Kill();
    mainDamageRec->BloodyKillBonus();
    mainDamageRec->DetachPart(EnumName(toDetach));
    if (meatExplosion) Destroy(World::Get().Instantiate(*meatExplosion, pos, Quat(1, 0, 0, 0)), kMeatLifetime);
}

}  // namespace game
