// The item search around a member's feet and what the action button does
// with what it finds.
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/weapons/ProtoWeapon.h"
#include "characters/weapons/WeaponController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "level/gui/InGameGUI.h"
#include "level/objects/Description.h"
#include "level/runtime/WeaponLoader.h"
#include "level/text/GetTranslate.h"

namespace game {

namespace {

// Each search takes the nearest item on the item layer and either handles it at once, as with
// ammunition and grenades, or prepares the action button. Preparing means storing a method in
// action and its object in hittedObject; UseAction and ReplaceWeapon later work on that stored
// object, so the two must be kept in step. OfferWeapon makes the choice for guns, from the free
// slots and the slot in hand. LockSearchAt and UnlockSearch let other code fix the target and
// release it again.
constexpr float kSearchRadius = 0.6f;  // metres around the member's position
// A grenade taken from the ground goes out of the level rather than away.
constexpr Vec3 kTakenGrenadePlace{0, -500, 0};

float DistanceTo(const Collider* collider, Vec3 here) { return glm::distance(collider->object().position(), here); }

// The list must not be empty, since front() is read first; Search returns early for that case. On
// equal distances the earlier collider stays.
Collider* Nearest(const std::vector<Collider*>& found, Vec3 here) {
    Collider* nearest = found.front();
    for (Collider* candidate : found)
        if (DistanceTo(candidate, here) < DistanceTo(nearest, here)) nearest = candidate;
    return nearest;
}

std::string Translated(const std::string& code) { return GetTranslate::ByCode(code); }

// A gun's text code is its object name in capitals ("SlugPistol" → "SLUGPISTOL").
std::string GunName(const Object* gun) {
    // A null gun, as with an empty slot in hand, gives an empty code. Only a to z change, so
    // "Rifle2" becomes "RIFLE2".
    std::string code = gun ? gun->name : "";
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return Translated(code);
}

}  // namespace

void WeaponController::ShowMessage(const std::string& text) {
    if (IsControlled() && state->inGameGui) state->inGameGui->SetMessageText(text);
}

void WeaponController::HideMessage() {
    if (IsControlled() && state->inGameGui) state->inGameGui->DisableMessage();
}

void WeaponController::Search() {
    Vec3 here = object().position();
    // itemsLayer is a layer number, not a mask: layer 10 becomes the mask 1024.
    colliders = Physics::OverlapSphere(here, kSearchRadius, 1u << itemsLayer);
    actionButtonIsActive = true;
    bool dead = state && state->damage && state->damage->dead;
    // With nothing to pick up, the button falls back to aiming a grenade if one is left. Clearing
    // hittedObject keeps a later press from reaching an item the member has walked away from.
    if (colliders.empty() || dead) {
        HideMessage();
        action = grenades > 0 ? ACTION(AimGrenade) : ACTION(Return);
        actionButtonIsActive = false;
        hittedObject.Reset();
        return;
    }
    Object* item = &Nearest(colliders, here)->object();
    if (sameHit) return;
    searchActionDescription = item->GetComponent<Description>();
    // Whatever offers nothing leaves the button harmless: a stale action
    // would take a duplicate gun, the same gun twice or use the wrong object.
    action = ACTION(Return);
    if (item->tag == "Weapon") {
        OfferWeapon(item);
    } else if (item->tag == "Grenade") {
        // At the limit the grenade stays on the ground: with maxGrenades 2, a member holding 2
        // leaves it. A taken one is moved so that the next search cannot count it again.
        if (grenades < maxGrenades) {
            AddGrenade();
            item->SetPosition(kTakenGrenadePlace);
        }
    } else if (item->tag == "Ammo") {
        // Ammunition is taken without a press, so the button is switched off again.
        actionButtonIsActive = false;
        item->SendMessage("PickAmmo", Value(&object()));
    } else if (item->tag == "Action") {
        if (auto* description = item->GetComponent<Description>()) ShowMessage(Translated(description->GetText()));
        action = ACTION(UseAction);
        hittedObject = item;
    }
}

void WeaponController::OfferWeapon(Object* gun) {
    bool duplicate = CheckForDuplicates(gun);
    // Sent before the early return below, so a duplicate gun gets the message too.
    gun->SendMessage("PickAmmo", Value(&object()));
    hittedObject = gun;
    if (duplicate) {
        actionButtonIsActive = false;
        return;
    }
    // With no free slot the slot in hand decides: 1 only shows a refusal, 2 or 3 offers the swap,
    // and 0, the knife, leaves the action at Return without a message.
    if (emptySlots > 0) {
        ShowMessage(Translated("PICKUPWEP") + " " + GunName(gun));
        action = ACTION(AddWeapon);
    } else if (emptySlots == 0 && currentWeapon == kDefaultSlot) {
        ShowMessage(Translated("CANTREPLACE"));
    } else if (emptySlots == 0 && currentWeapon > kDefaultSlot) {
        Object* inHand = weapons[currentWeapon].Get();
        ShowMessage(Translated("REPLACE") + " " + GunName(inHand) + " " + Translated("REPFOR") + " " + GunName(gun));
        action = ACTION(ReplaceWeapon);
    }
}

void WeaponController::UseAction() {
    if (hittedObject) hittedObject->SendMessage("StartAction", Value(object().root()), true);
}

void WeaponController::ReplaceWeapon() {
    Object* ground = hittedObject.Get();
    int slot = currentWeapon;
    if (!ground || slot < 0 || slot >= static_cast<int>(weapons.size())) return;
    Object* inHand = weapons[slot].Get();
    if (ProtoWeapon* given = inHand ? inHand->GetComponent<ProtoWeapon>() : nullptr) {
        // The old gun is laid down as a fresh copy made from its id. This has to come before the
        // found gun is parented to the hand, because the copy takes its position and rotation.
        if (Object* copy = WeaponLoader::GetWeaponById(given->id)) {
            if (auto* copyWeapon = copy->GetComponent<ProtoWeapon>()) copyWeapon->PrepareToLoad();
            copy->SetPosition(ground->position());
            copy->SetRotation(ground->rotation());
        }
    }
    if (inHand) World::Get().Destroy(inHand);
    weapons[slot] = ground;
    // Without the "Weapon" tag, Search no longer offers the gun now in the hand. emptySlots stays
    // as it is, as one gun leaves the slot and another fills it.
    ground->tag = "Null";
    ground->SetParent(handTransform.Get());
    currentWeaponScript = ground->GetComponent<ProtoWeapon>();
    if (currentWeaponScript) {
        currentWeaponScript->weaponController = this;
        currentWeaponScript->Setup();
        currentWeaponScript->UpdateTotalBullets();
    }
}

void WeaponController::LockSearchAt(Object* settedTransform) {
    allowSearching = false;
    hittedObject = settedTransform;
}

void WeaponController::UnlockSearch() {
    hittedObject.Reset();
    allowSearching = true;
    // Resetting the action along with the target keeps a press from running the old action before
    // the next search.
    action = ACTION(Return);
    actionButtonIsActive = false;
    HideMessage();
}

}  // namespace game
