#pragma once
#include "enemies/melee/SimpleBot.h"
#include "engine/audio/AudioClip.h"

namespace eng {
class AudioSource;
}

namespace game {

/// The melee bot with a gun, the common part of the nail gunner and the two
/// bosses: it aims with an additive turning clip, shoots single hit-scan
/// rays with a little spread at a fixed rate, reloads, turns slowly while
/// aiming, walks without a run clip and flinches at hits without stopping.
/// What a shot shows (particles, a muzzle flash) is each kind's own.
class GunBot : public SimpleBot {
public:
    static constexpr const char* kTurnState = "Turn";
    static constexpr int kTurnLayer = 14;
    static constexpr int kReloadLayer = 12;
    static constexpr float kReloadFade = 0.2f;
    static constexpr float kAimDropFade = 0.3f;  // aim and shot clips out when the target is lost
    static constexpr float kTurnFade = 0.2f;
    static constexpr float kAimOutFade = 0.1f;
    static constexpr float kAimTurnRate = 2;     // of the frame delta: slower than a melee bot
    static constexpr float kShotHeight = 1.6f;   // metres up the bot's own axis
    static constexpr float kShotRange = 30;      // metres
    static constexpr uint32_t kShotMask = 2816;  // layers 8, 9 and 11
    static constexpr int kLevelLayer = 9;
    static constexpr float kShotPush = 20;

    ClipPtr aimAnimation;
    ClipPtr shootAnimation;
    ClipPtr reloadAnimation;
    /// Registered as "Turn", additive: the feet step while the bot turns on the spot.
    ClipPtr turnAnimation;
    /// Shots since the last reload.
    int attackCount = 0;
    /// Seconds since the last shot as the last shot test saw it; nothing reads it.
    float canShoot = 0;
    float disaccuracy = 0.3f;
    /// Scaled game time of the last shot, in seconds.
    float lastShotTime = -10;
    /// Least seconds between shots.
    float customFireRate = 0.7f;
    AudioClipPtr weaponSound;
    Ref<AudioSource> sound;
    /// The yaw in the previous aiming frame, degrees.
    float lastEulerAnglesY = 0;

    bool RotateToTarget() override;
    void WalkAnimationController() override;
    void BotAttack() override;
    /// Back from the pool: clips, health and agent, and the chase.
    void MainRevive() override;
    /// Stops and raises the gun.
    virtual void AimWeapon();
    /// Turns toward the target while the gun comes up.
    virtual void AimingProcess();
    /// Each kind's step with the gun up.
    virtual void InAiming() = 0;
    virtual void AimedAnimation();
    virtual void StopAimedAnimation();
    virtual bool CanShoot();
    virtual void Fire(Vec3 aimDirection);
    virtual void Reload();
    virtual void Reloading();

protected:
    /// What the shot shows and sounds beyond its ray.
    virtual void ShotEffects() = 0;
    /// Seconds over which the aim clip fades in.
    virtual float AimFade() const = 0;
    /// The share of the aim clip's length after which the gun is up.
    virtual float AimHold() const = 0;
    /// With the target in view and reach: turns to it, and either reloads
    /// after a full burst or fires when the rate allows; true when it fired.
    /// Out of view or reach it drops the aim and chases.
    bool ShootAtTarget(int burstLength);
    void AddTurnClip();
    /// The aim and shot clips fade out and the chase goes on.
    void DropAim();
    /// The hit clips at 0, a random one faded in and the hit sound: the bot
    /// flinches without leaving its step.
    void Flinch();
    /// Metres to the target; a large number without one.
    float DistanceToTarget() const;
    Vec3 ToTarget() const;
    /// The sound of one shot, when the clip and the source are there.
    void PlayShotSound();
};

}  // namespace game
