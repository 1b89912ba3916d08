/*
 * Fires a gunman's gun as a bundle of rays and handles its ammunition, noise, flash and sounds.
 * OnStart finds the parts and then lets the weapon table overwrite the numbers set on the
 * component. CanShoot is the rate gate and Fire does the shooting without consulting it, so a
 * caller asks the gate first. Fire draws a spread into directions, casts one ray for each entry
 * and sends GetDamage to what is struck. ReloadAni only shows a reload; Reload fills the magazine.
 */
#include "enemies/gunmen/UbotWeapon.h"

#include "enemies/gunmen/Ubot.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "level/common/DamageParams.h"
#include "level/common/Noise.h"

#include <algorithm>

namespace game {

COMPONENT(UbotWeapon, Component) {
    FIELD(damage);
    FIELD(customFireRate);
    FIELD(customFireDistance);
    FIELD(magazineSize);
    FIELD(bulletsLeft);
    FIELD(disaccuracy);
    FIELD(maxDistance);
    FIELD(loudRadius);
    FIELD(fleshLight);
    FIELD(flash);
    FIELD(muzzle);
    FIELD(muzzleRenderer);
    FIELD(shootRadius);
    FIELD(weaponSound);
    FIELD(weaponReloadSound);
    FIELD(weapon);
    FIELD(weaponType);
}

namespace {

// Team member roots, level geometry and live enemy body parts.
constexpr uint32_t kShotMask =
    Layers::Mask(Layers::kMember) | Layers::Mask(Layers::kLevel) | Layers::Mask(Layers::kEnemy);
constexpr float kShotPanic = 1;

enum class Key { Damage, MagazineSize, Disaccuracy, MaxDistance, LoudRadius, Directions, ShootRadius };

// The flag decides whether the text after the key goes through ParseInt or ParseFloat, so it has
// to agree with the variable ApplyLine reads for that key.
struct KeyName {
    Key key;
    const char* text;
    bool whole;  // an integer value
};

// Tried in this order; the first that the line begins with counts.
constexpr KeyName kKeys[] = {
    {Key::Damage, "Damage", false},           {Key::MagazineSize, "MagazineSize", true},
    {Key::Disaccuracy, "Disaccuracy", false}, {Key::MaxDistance, "MaxDistance", false},
    {Key::LoudRadius, "LoudRadius", false},   {Key::Directions, "Directions", true},
    {Key::ShootRadius, "ShootRadius", true},
};

}  // namespace

void UbotWeapon::OnStart() {
    sound = GetComponent<AudioSource>();
    mobAni = GetComponent<UbotAnimation>();
    // DrawPattern writes directions[0] unconditionally, so one entry must exist even if the table
    // sets no ray count.
    directions.assign(1, Vec3(0));
    // A rate of 0 means one shot per length of the Shoot clip; it stays 0 if that state does not
    // exist.
    if (customFireRate == 0 && mobAni) customFireRate = mobAni->StateLength("Shoot");
    // The parts are searched by name only when neither the muzzle renderer nor the light was
    // assigned.
    if (!muzzleRenderer && !flash && weapon) {
        muzzle = weapon->Find("Muzzle");
        if (muzzle) muzzleRenderer = muzzle->GetComponent<Renderer>();
        fleshLight = weapon->Find("Flash");
        if (fleshLight) flash = fleshLight->GetComponent<Light>();
    }
    // Found before the table is read, because a MaxDistance line may write the bot's
    // attackDistance.
    bot = GetComponent<Ubot>();
    ParseSettingsFile();
}

// Later lines overwrite earlier ones. A missing table leaves the component's own values, and a bad
// number ends the reading but keeps what was applied before it.
void UbotWeapon::ParseSettingsFile() {
    auto table = Resources::LoadText(kTablePath);
    if (!table) {
        Log::Error("{}: the enemy weapon table \"{}\" is missing", object().Path(), kTablePath);
        return;
    }
    std::string type = EnumName(weaponType);
    std::vector<std::string> lines = text::Split(*table, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with(type)) continue;
        if (!ApplyLine(lines[i], type)) {
            Log::Error("{}:{}: \"{}\" is not a number for {}", kTablePath, i + 1, lines[i], type);
            return;
        }
    }
}

// The key follows the type name directly, and the value follows the key: a remainder of
// "MagazineSize30" sets 30. Returns false only when the value of a known key does not parse.
bool UbotWeapon::ApplyLine(std::string_view line, std::string_view type) {
    std::string_view rest = line.substr(type.size());
    for (const KeyName& k : kKeys) {
        if (!rest.starts_with(k.text)) continue;
        std::string_view value = rest.substr(std::string_view(k.text).size());
        int whole = 0;
        float number = 0;
        if (k.whole ? !text::ParseInt(value, whole) : !text::ParseFloat(value, number)) return false;
        switch (k.key) {
            case Key::Damage: damage = number; break;
            case Key::MagazineSize:
                magazineSize = whole;
                // The gun starts with a full magazine.
                bulletsLeft = whole;
                break;
            case Key::Disaccuracy: disaccuracy = number; break;
            case Key::MaxDistance:
                // A non-zero custom distance beats the table's number and is passed to the bot
                // too, so that it attacks from the range the gun reaches.
                if (customFireDistance != 0) {
                    maxDistance = customFireDistance;
                    if (bot) bot->attackDistance = customFireDistance;
                } else {
                    maxDistance = number;
                }
                break;
            case Key::LoudRadius: loudRadius = number; break;
            // Fewer than one ray would be a gun that never hits: one it is.
            case Key::Directions: directions.assign(static_cast<size_t>(std::max(whole, 1)), Vec3(0)); break;
            case Key::ShootRadius: shootRadius = whole; break;
        }
        return true;
    }
    return true;  // a line of this type with no known key is ignored
}

// A true answer also starts the next interval, so call it only when a shot will follow. With a
// rate of 0.5 and a last shot at 10.0, 10.5 is still refused and 10.6 is accepted.
bool UbotWeapon::CanShoot() {
    float now = static_cast<float>(Time::time);
    if (now - lastShotTime <= customFireRate) return false;
    lastShotTime = now;
    return true;
}

// Offsets are in the body's own frame, with z forward. The first ray strays by at most the
// disaccuracy on x and y; the others form a ring around it.
void UbotWeapon::DrawPattern() {
    float d = disaccuracy;
    directions[0] = Vec3(Random::Range(-d, d), Random::Range(-d, d), 1);
    if (directions.size() <= 1) return;
    // Drawn once per shot and shared by the ring as its forward part: a shootRadius of 10 gives 7
    // to 12, and a larger value draws the ring tighter.
    radius = Random::Range(shootRadius - 3, shootRadius + 3);  // top excluded: up to shootRadius + 2
    float r = static_cast<float>(radius);
    const Vec3 pattern[] = {
        {0, Random::Range(d, 1.0f), r},     {0, Random::Range(-d, -1.0f), r},    {Random::Range(d, 1.0f), 0.4f, r},
        {Random::Range(d, 1.0f), -0.4f, r}, {Random::Range(-d, -1.0f), 0.4f, r}, {Random::Range(-d, -1.0f), -0.4f, r},
    };
    // Entry 0 is already drawn, so ring ray i takes pattern entry i - 1.
    for (size_t i = 1; i < directions.size() && i < kPatternRays; ++i) directions[i] = pattern[i - 1];
}

void UbotWeapon::CastRay(Vec3 origin, Vec3 direction) {
    RaycastHit hit;
    if (!Physics::Raycast(origin, direction, hit, maxDistance, kShotMask)) return;
    Object* struck = hit.object();
    // Level geometry stops the ray, so whatever stands behind it is not hit.
    if (!struck || struck->layer == Layers::kLevel) return;
    struck->SendMessage("GetDamage", Value::Record(DamageParams(&object(), hit.point, kShotPush, damage)));
}

void UbotWeapon::Fire(Vec3 aimDirection) {
    if (bulletsLeft > 0) {
        Object& self = object();
        Vec3 origin = self.position() + self.rotation() * Vec3(0, kMuzzleHeight, 0);
        DrawPattern();
        // The shot mask includes the enemy layer and the rays start at the gunman's own body, so
        // its colliders are off while casting and must come back on straight after.
        TurnCollidersOff();
        // The offset is rotated from the body's frame into the world before it is added to the
        // aim.
        for (const Vec3& offset : directions) CastRay(origin, aimDirection + self.rotation() * offset);
        TurnCollidersOn();
        LoudSphere();
        if (mobAni) mobAni->AnimateShoot();
        TurnLightOn();
        if (weaponSound && sound) sound->PlayOneShot(weaponSound);
    }
    bulletsLeft -= 1;
}

void UbotWeapon::ReloadAni() {
    if (weaponReloadSound && sound) sound->PlayOneShot(weaponReloadSound, kReloadVolume);
    if (weapon) {
        if (auto* ani = weapon->GetComponent<Animation>()) ani->CrossFade("Reload");
    }
}

// Assigns rather than adds, so the count is right even if Fire took it below zero on an empty
// magazine.
void UbotWeapon::Reload() { bulletsLeft = magazineSize; }

void UbotWeapon::TurnLightOn() {
    // Drops a TurnLightOff still pending from the previous shot, which would otherwise cut this
    // flash short.
    CancelCalls();
    if (flash) flash->SetEnabled(true);
    if (muzzle) {
        Vec3 e = muzzle->localEulerAngles();
        // A random roll about z makes successive flashes look different.
        muzzle->SetLocalEulerAngles({e.x, e.y, static_cast<float>(Random::Range(0, 360))});
    }
    if (muzzleRenderer) muzzleRenderer->SetEnabled(true);
    CallAfter(kFlashSeconds, ACTION(TurnLightOff));
}

void UbotWeapon::TurnLightOff() {
    if (flash) flash->SetEnabled(false);
    if (muzzleRenderer) muzzleRenderer->SetEnabled(false);
}

void UbotWeapon::LoudSphere() {
    if (loudRadius <= 0) return;
    MakeNoise(object(), kShotPanic, loudRadius);
}

void UbotWeapon::SetColliders(bool on) {
    for (Collider* c : object().GetComponentsInChildren<Collider>(true)) c->SetEnabled(on);
}

void UbotWeapon::TurnCollidersOff() { SetColliders(false); }

void UbotWeapon::TurnCollidersOn() { SetColliders(true); }

}  // namespace game
