#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"
#include "level/common/Game.h"

#include <string_view>
#include <vector>

namespace eng {
class AudioSource;
class Light;
class Renderer;
}  // namespace eng

namespace game {

class Ubot;
class UbotAnimation;

/// The enemy weapon types; a type's name keys its lines in "Settings/Weapons".
KV_ENUM(wType, Usp, ColtMK5, Mp5, Tompson, Spas12, DoubleGun, DoubleGunLite, AK47, MosinV2, MosinV3, ShieldmanV2,
        MosinV4);

/// The gun of the gunman family: reads its numbers from the weapon table,
/// limits the rate of fire, fires a fixed pattern of hit-scan rays with
/// random spread, alerts the enemies around and flashes its muzzle. The brain
/// decides when to fire and reload; the gun counts the magazine.
class UbotWeapon : public Component {
public:
    static constexpr const char* kTablePath = "Settings/Weapons";
    static constexpr float kMuzzleHeight = 1.6f;  // metres above the root, along its up axis
    static constexpr float kShotPush = 20;
    static constexpr float kFlashSeconds = 0.05f;
    static constexpr float kReloadVolume = 0.5f;
    static constexpr int kPatternRays = 7;  // rays past this index fly straight along the aim

    float damage = 25;
    /// Least seconds between shots; 0 takes the length of the "Shoot" state.
    float customFireRate = 0;
    /// When not 0 and the table gives a range, replaces it and the brain's attack distance.
    float customFireDistance = 0;
    int magazineSize = 50;
    /// Shots left; one call past an empty magazine leaves -1.
    int bulletsLeft = 0;
    float disaccuracy = 0.5f;
    float maxDistance = 20;  // metres
    float loudRadius = 0;    // metres within which a shot alerts enemies
    Ref<UbotAnimation> mobAni;
    float lastShotTime = -10;  // seconds of game time
    Ref<Object> fleshLight;
    Ref<Light> flash;
    Ref<Object> muzzle;
    Ref<Renderer> muzzleRenderer;
    std::vector<Vec3> directions{Vec3(0)};
    int shootRadius = 0;
    int radius = 14;
    AudioClipPtr weaponSound;
    AudioClipPtr weaponReloadSound;
    Ref<AudioSource> sound;
    Ref<Ubot> bot;
    /// The gun model; the brain hands it over at its creation.
    Ref<Object> weapon;
    wType weaponType = wType::Usp;

    void OnStart() override;
    void OnFrame() override {}
    virtual void ParseSettingsFile();
    virtual bool CanShoot();
    virtual void Fire(Vec3 aimDirection);
    virtual void ReloadAni();
    virtual void Reload();
    virtual void TurnLightOn();
    virtual void TurnLightOff();
    virtual void LoudSphere();
    virtual void TurnCollidersOff();
    virtual void TurnCollidersOn();

private:
    /// Applies one table line that begins with this gun's type name; false on a bad value.
    bool ApplyLine(std::string_view line, std::string_view type);
    void DrawPattern();
    void CastRay(Vec3 origin, Vec3 direction);
    void SetColliders(bool on);
};

}  // namespace game
