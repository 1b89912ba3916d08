#pragma once
#include "enemies/bosses/GunBot.h"

#include <memory>
#include <string>

namespace eng {
class Light;
class MeshRenderer;
class Sprite;
}  // namespace eng

namespace game {

class CameraMoveTrigger;
class InGameGUI;

/// A boss with a gun and a health bar, the common part of the boss and the
/// final boss. It chases without needing sight, fires bursts of three with a
/// muzzle flash, and only the top `healthToFall` of its health shows on the
/// bar: when that is spent it falls, lies while the bar refills over
/// `timeToRecover`, stands up with full health and fights on. The final boss
/// hooks into a hit on the health part and into the end of the fall clip.
class GunBoss : public GunBot {
public:
    static constexpr int kBurstLength = 3;
    static constexpr int kAimLayer = 10, kShootLayer = 25, kFallLayer = 13, kStartLayer = 9;
    static constexpr float kAimSpeed = 2, kShootSpeed = 2;
    static constexpr float kAimFade = 0.5f;
    static constexpr float kAimHold = 0.5f;  // of the aim clip before the first shot
    static constexpr float kFallFade = 0.5f;
    static constexpr float kLyingFade = 1.2f;
    static constexpr float kStandUpFade = 1.2f;
    static constexpr float kFlashSeconds = 0.05f;
    static constexpr int kFlashTurns = 360;  // whole degrees about the muzzle's z

    Ref<MeshRenderer> muzzleRenderer;
    Ref<Light> muzzleFlash;
    ClipPtr fallAnimation;
    ClipPtr fallLoopAnimation;
    ClipPtr standUpAnimation;
    ClipPtr startAnimation;
    /// Kept for content; the boss moves no camera.
    Ref<CameraMoveTrigger> cameraMoveTrigger;
    /// The damage receiver's, copied at creation.
    float defaultHealth = 0;
    /// The part of the health that the bar shows and a fall costs.
    float healthToFall = 200;
    float timeToRecover = 10;  // seconds on the ground
    std::shared_ptr<Sprite> bossImage;
    /// A text code; its translation from creation on.
    std::string bossNameCode;

    void makeInstantAttack(bool attackAtStart) override;
    void LegacyAwake() override;
    void Idling() override;
    void GetHit(Ref<Object> shooter) override;

    virtual void StartAni();
    virtual void PlayingStartAni();
    virtual void Fall();
    virtual void FallProcess();
    virtual void Recover();
    virtual void StandUp();
    void InAiming() override;
    virtual void FireProcess();
    virtual void Stop();
    virtual void TurnLightOn();
    virtual void TurnLightOff();

protected:
    void ShotEffects() override;
    float AimFade() const override { return kAimFade; }
    float AimHold() const override { return kAimHold; }
    /// A hit while up, after the bar shows x (health above the fall line)
    /// and before the fall test.
    virtual void HealthPartHit(float x) = 0;
    /// The fall clip has played; the boss lies down.
    virtual void FallClipPlayed() = 0;
    /// The boss is down: falling, lying or getting up.
    bool IsDown();
    static InGameGUI* Gui();
    void ShowBar(float fill);
};

}  // namespace game
