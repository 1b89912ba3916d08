/*
 * Keeps an enemy's health and switches its body between two states: animated, with kinematic
 * trigger bodies, and dead, with a free ragdoll. Damage runs from GetDamage through Hurt to Kill,
 * which pays the level, then to BotKill, which starts the ragdoll and the respawn delay. Revive
 * undoes this. The dead flag ties the steps together and keeps a kill from being paid twice.
 */
#include "enemies/damage/MainDamageReciever.h"

#include "enemies/base/ProtoEnemy.h"
#include "enemies/damage/DamageReciever.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "level/runtime/LevelControl.h"

#include <functional>

namespace game {

COMPONENT(MainDamageReciever, Component) {
    FIELD(weapon);
    FIELD(healthMult);
    FIELD(globalExpCost);
    FIELD(purData);
    FIELD(health);
    FIELD(defaultHealth);
    FIELD(wasBornInEditor);
    FIELD(ignoreGrenades);
    FIELD(ignorePlayerDamage);
    FIELD(grenadeDamage);
    FIELD(aliveMaterial);
    FIELD(deadMaterial);
    FIELD(myRenderer);
    MESSAGE(GetDamage);
    MESSAGE(Kill);
    MESSAGE(MakeInvisibleForBots);
    MESSAGE(SetHealthMultiplier);
}

namespace {

/// Visits the object and every active object below it.
void ForEachActive(Object& object, const std::function<void(Object&)>& visit) {
    // An inactive object hides its whole subtree from the visit, so whatever is switched off at
    // that moment keeps its old layer and physics settings.
    if (!object.activeSelf()) return;
    visit(object);
    for (auto& child : object.children()) ForEachActive(*child, visit);
}

}  // namespace

void MainDamageReciever::OnStart() {
    ubotAni = GetComponent<UbotAnimation>();
    bloodSplash = Prefab::Load(kBloodTemplate);
    SetPhysicsOff();
    proto = GetComponent<ProtoEnemy>();
}

bool MainDamageReciever::IsGrenade(const Object& shooter) {
    // The grenade belongs to the team's weapons; it is known here by its class name.
    static const ClassInfo* grenade = Reflection::FindClass("Grenade");
    if (!grenade) return false;
    for (auto& c : shooter.components())
        if (!c->lifecycle().destroyed && c->GetClass().IsA(*grenade)) return true;
    return false;
}

void MainDamageReciever::GetDamage(DamageParams damage) {
    Object* shooter = damage.shootSource.Get();
    // ignoreGrenades gives no immunity; it only leaves out the grenade factor. With grenadeDamage
    // 2 a grenade hit of 50 costs 100 health, or 50 with the flag set.
    bool fromGrenade = !ignoreGrenades && shooter && (shooter->layer == Layers::kGrenade || IsGrenade(*shooter));
    Hurt(fromGrenade ? damage.damage * grenadeDamage : damage.damage);
}

void MainDamageReciever::Hurt(float damage) {
    lastDamage = damage;
    health -= damage;
    // Health may fall below zero, and hits on a corpse come through here again; the dead check in
    // Kill stops them.
    if (health <= 0) Kill();
}

// Works from defaultHealth, so repeated calls do not compound, and it refills lost health: a
// default of 100 with a factor of 1.5 gives 150 each time.
void MainDamageReciever::SetHealthMultiplier(float mult) {
    health = defaultHealth * mult;
    healthMult = mult;
}

void MainDamageReciever::Kill() {
    if (dead) return;
    if (deadMaterial && myRenderer) {
        // The copy keeps the limb cuts of this body away from the shared deadMaterial.
        newMat = deadMaterial->Copy();
        myRenderer->SetSharedMaterial(newMat);
    }
    if (!levelControl) {
        if (Object* global = Find("_global")) levelControl = global->GetComponent<LevelControl>();
    }
    if (levelControl) {
        if (globalExpCost > 0) levelControl->AddGlobalExp(globalExpCost);
        if (purData != Vec3(0)) levelControl->AddPurData(purData);
    }
    // The flag dead is still false while this message is handled; BotKill sets it afterwards.
    SendMessage("KillMain", {}, true);
    BotKill();
}

void MainDamageReciever::ShowWeapon(bool show) {
    // An enemy without a gun has nothing to hide or show.
    if (weapon) weapon->SetActive(show);
}

void MainDamageReciever::BotKill() {
    // Physics goes on while the weapon is still active. If the weapon hangs below this object,
    // hiding it first would make the walk skip its bodies.
    SetPhysicsOn();
    ShowWeapon(false);
    // The check matters when BotKill is called directly on a dead enemy: a second respawn call
    // must not be queued.
    if (!dead) CallAfter(kRespawnDelay, ACTION(SetToRespawn));
    dead = true;
}

void MainDamageReciever::BloodyKillBonus() { SendMessage("BloodyKill"); }

void MainDamageReciever::SetToRespawn() {
    if (wasBornInEditor) return;
    LevelControl::SetToRespawnLine();
    if (proto) proto->readyToRespawn = true;
}

void MainDamageReciever::Revive() {
    if (deadMaterial && myRenderer) myRenderer->SetSharedMaterial(aliveMaterial);
    proto = GetComponent<ProtoEnemy>();
    if (proto) proto->readyToRespawn = false;
    // Health returns to the plain default, so a health factor takes effect only if
    // SetHealthMultiplier is called after this.
    health = defaultHealth;
    dead = false;
    // Shown before SetPhysicsOff, whose walk skips inactive objects.
    ShowWeapon(true);
    SetPhysicsOff();
}

void MainDamageReciever::SetPhysicsOff() {
    // Set before the walk, so a root that has a Rigidbody itself ends up on kEnemy instead.
    object().layer = Layers::kEnemyRoot;
    ForEachActive(object(), [this](Object& o) {
        if (auto* body = o.GetComponent<Rigidbody>()) {
            body->useGravity = false;
            body->isKinematic = true;
            if (Collider* c = body->collider()) c->SetTrigger(true);
            o.layer = Layers::kEnemy;
        }
        if (auto* part = o.GetComponent<DamageReciever>()) part->ignorePlayerDamage = ignorePlayerDamage;
    });
    thisAni = GetComponent<Animation>();
    if (thisAni) thisAni->SetEnabled(true);
}

void MainDamageReciever::SetPhysicsOn() {
    // A running animation would keep posing the bones against the ragdoll. The reference was
    // stored by SetPhysicsOff.
    if (thisAni) thisAni->SetEnabled(false);
    object().layer = Layers::kDeadEnemy;
    ForEachActive(object(), [](Object& o) {
        auto* body = o.GetComponent<Rigidbody>();
        if (!body) return;
        body->useGravity = true;
        body->isKinematic = false;
        if (Collider* c = body->collider()) c->SetTrigger(false);
        o.layer = Layers::kDeadEnemy;
        body->WakeUp();
    });
}

// Changes layers only and leaves health, animation and physics alone; the next SetPhysicsOff
// restores the layers.
void MainDamageReciever::MakeInvisibleForBots() {
    object().layer = Layers::kDeadEnemy;
    ForEachActive(object(), [](Object& o) {
        if (o.GetComponent<Rigidbody>()) o.layer = Layers::kDeadEnemy;
    });
}

void MainDamageReciever::DetachPart(const std::string& partName) {
    // The copy exists only after a Kill that had both a dead material and a renderer; otherwise
    // the limb stays visible.
    if (newMat) newMat->SetFloat(partName, 0);
}

void MainDamageReciever::GenerateBlood() {
    if (!bloodSplash) return;
    Object* blood =
        World::Get().Instantiate(*bloodSplash, object().position() + Vec3(0, kBloodHeight, 0), Quat(1, 0, 0, 0));
    Destroy(blood, kBloodLifetime);
}

}  // namespace game
