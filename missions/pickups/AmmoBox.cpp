/*
 * Counts hits on a crate until it breaks open. A hit on the child part climbs to the crate through
 * AmmoBoxPart, and the crate answers with sparks, a hit clip and a higher count. The sixth hit
 * calls KillBox, which turns off the colliders and the navigation obstacle, plays the opening clip
 * and reveals the contents that OnCreate had hidden.
 */
#include "missions/pickups/AmmoBox.h"

#include "engine/animation/Animation.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"

namespace game {

COMPONENT(AmmoBox, Component) {
    FIELD(sparks);
    FIELD(smoke);
    FIELD(objLight);
    FIELD(showObjectLight);
    FIELD(toSpawn);
    MESSAGE(GetDamage);
    MESSAGE(KillBox);
}

COMPONENT(AmmoBoxPart, Component) { MESSAGE(GetDamage); }

namespace {

constexpr const char* kHitClip = "Hit";
constexpr const char* kOpenClip = "Open";
constexpr const char* kHitPart = "DamRec";

void Effect(const Prefab& effect, Vec3 at, float seconds) {
    if (!effect) return;
    World& world = World::Get();
    world.Destroy(world.Instantiate(*effect, at, Quat(1, 0, 0, 0)), seconds);
}

}  // namespace

void AmmoBox::OnCreate() {
    if (objLight) objLight->SetActive(showObjectLight);
    boxAnimation = object().GetComponentInChildren<Animation>(true);
    if (Object* part = object().Find(kHitPart)) triggerCollider = part->GetComponent<Collider>();
    thisCollider = GetComponent<Collider>();
    navOb = object().GetComponentInChildren<NavMeshObstacle>(true);
    if (toSpawn) toSpawn->SetActive(false);
}

void AmmoBox::GetDamage(DamageParams /*damage*/) {
    if (opened) return;
    Effect(sparks, object().position() + Vec3(0, kSparksHeight, 0), kSparksSeconds);
    if (boxAnimation) boxAnimation->CrossFade(kHitClip, 0);
    if (++damageDone >= kHitsToOpen) KillBox();
}

void AmmoBox::KillBox() {
    // KillBox also answers a message, so the crate can open before its sixth hit; the flag makes
    // GetDamage ignore whatever strikes it afterwards.
    opened = true;
    Effect(smoke, object().position(), kSmokeSeconds);
    if (objLight) objLight->SetActive(false);
    if (triggerCollider) triggerCollider->SetEnabled(false);
    if (thisCollider) thisCollider->SetEnabled(false);
    if (navOb) navOb->SetEnabled(false);
    if (boxAnimation) {
        // The last blow may have just started the hit clip, so its weight drops to 0 at once to
        // keep it from mixing with the opening clip.
        boxAnimation->Blend(kHitClip, 0, 0);
        boxAnimation->CrossFade(kOpenClip, 0);
    }
    if (toSpawn) toSpawn->SetActive(true);
}

void AmmoBoxPart::GetDamage(DamageParams damage) {
    if (AmmoBox* box = object().GetComponentInParent<AmmoBox>()) box->GetDamage(damage);
}

}  // namespace game
