#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Maths.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "level/common/DamageParams.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Light;
class MeshRenderer;
}  // namespace eng

namespace game {

/// An automatic gun turret placed in a sector: its head swings until a target
/// comes into range and view, turns to the nearest visible one, tracks it and
/// fires a fast stream of hit-scan shots. Team shots (through its relay part),
/// grenades and knife stabs wear it down until it explodes. A reprogrammed
/// turret hunts the enemies instead and shows a green light.
class Sentry : public Component {
public:
    static constexpr const char* kYawPivotPath = "Tripod/YAxis";
    static constexpr const char* kBarrelPivotName = "XAxis";
    static constexpr float kAimHeight = 1.6f;     // metres above the target's feet
    static constexpr float kFullTurnSeconds = 5;  // a 360 degree turn to a target
    static constexpr float kTrackRate = 5;        // of the frame delta, toward the target
    static constexpr float kExtraReach = 10;      // metres the shot reaches past viewDistance
    static constexpr uint32_t kShotMask = 2304;   // layers 8 and 11
    static constexpr float kShotPush = 20;
    static constexpr float kFlashSeconds = 0.05f;
    static constexpr float kEffectLifetime = 1;  // seconds for sparks and the explosion
    static constexpr float kWreckLifetime = 10;  // seconds
    static constexpr int kBackStabDamage = 30, kFrontStabDamage = 10;

    Ref<Object> yAxis;
    Ref<Object> xAxis;
    int currentEnemies = 8448;
    float viewDistance = 20;
    float viewAngle = 60;
    float rotateMaxAngle = 50;
    float rotateSpeed = 15;  // degrees/s
    /// 1 swings toward growing yaw, 0 back; anything else holds the head still.
    int rotateSide = 1;
    Timer rotateTimer;
    float rotationTime = 1;
    Vec3 relativePos{0};
    Quat lookToRot{1, 0, 0, 0};
    Quat lastRotation{1, 0, 0, 0};
    Ref<MeshRenderer> muzzle;
    Ref<Light> flash;
    Ref<Light> redLight;
    /// Half-width of a shot's spread; the turret fires true, so it is unused.
    float disaccuracy = 0.5f;
    float loudRadius = 0;
    float lastShotTime = -10;
    float damage = 1;
    float fireRate = 0.05f;
    Prefab explosion;
    Prefab sparks;
    Ref<AudioSource> sound;
    AudioClipPtr weaponSound;
    bool reprogrammed = false;
    std::vector<std::string> allEnemiesTags;
    std::vector<std::string> onlyBotTags;
    std::vector<std::string> enemyTags;
    Ref<Object> targetObject;
    int health = 100;
    Action currentAction;

    Sentry();
    void OnStart() override;
    void OnFrame() override;
    virtual void AssignTransforms();
    virtual void AssignEnemies();
    virtual void CheckForEnemies();
    virtual void CalculateRotationTime();
    virtual void RotateToTargetOverTime();
    virtual void TrackEnemy();
    virtual void RotateAxisToEnemy();
    virtual void RotateTurret();
    virtual bool FoundEnemy();
    virtual void Fire(Vec3 aimDirection);
    virtual void TurnLightOn();
    virtual void TurnLightOff();
    virtual void LoudSphere();
    virtual bool InViewAngle(Ref<Object> enemyToSee);
    virtual void GetDamage(DamageParams damage);
    virtual void BackStab(Ref<Object> shooter);
    virtual void FrontStab(Ref<Object> shooter);
    virtual void Kill();

    /// The barrel pivot's negative up axis, along which the turret shoots.
    Vec3 AimAxis() const;

private:
    bool IsTargetTag(const std::string& tag) const;
    void TurnYawToward(const Quat& from, const Quat& to, float t);
    void AimAtTarget();
    void Spawn(const Prefab& effect, Vec3 at);
    void TakeDamage(float amount);
};

}  // namespace game
