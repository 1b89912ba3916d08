#pragma once
#include "characters/weapons/WeaponController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Timer.h"

namespace eng {
class MeshRenderer;
class Collider;
}  // namespace eng

namespace game {

/// An arena pickup that hides for a random while, then shows again with a
/// random kind of ammunition, and gives a random amount of it to the member
/// who walks over it ("PickAmmo" from the member's item search).
class ArenaAmmoPickUp : public Component {
public:
    static constexpr float kMinHiddenSeconds = 40, kMaxHiddenSeconds = 180;
    static constexpr const char* kSpotName = "ObjectiveLight";

    Ref<MeshRenderer> thisRenderer;
    Ref<Collider> thisCollider;
    /// The highlight, the child "ObjectiveLight".
    Ref<Object> spot;
    ammoTypes ammoType = ammoTypes::pistol;
    /// The health-pack mark of the last roll.
    bool isMedPack = false;
    /// The amount given by the last pick.
    int ammoCount = 15;
    Timer spawnTimer;
    /// Seconds hidden; drawn once, at the first hiding.
    float spawnTime = 0;
    bool checkForRespawn = false;

    void OnCreate() override;
    virtual void SetToRespawn();
    void OnFrame() override;
    virtual void GenerateAmmo();
    virtual void GenerateRandomType();
    virtual void PickAmmo(Object* picker);
    virtual void ActivateAmmo(bool val);
};

}  // namespace game
