#pragma once
#include "enemies/bosses/GunBot.h"

#include <memory>

namespace eng {
class Material;
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace eng

namespace game {

class CameraMoveTrigger;
class NailManLoad;

/// The nail gunner: chases like a melee bot, fires nails in bursts of eleven
/// at a target in reach and clubs one that comes within 2 m. It carries two
/// gas bottles: bursting the first staggers it, bursting the second sets it
/// alight: smoke rises, the camera shows it, its body chars through the
/// material's "_Burn" and it dies at the end of its last clip.
class NailMan : public GunBot {
public:
    static constexpr int kBurstLength = 11;           // nails before a reload
    static constexpr float kCloseAttackDistance = 2;  // metres: nearer gets the butt
    static constexpr float kAimHold = 1.2f;           // of the aim clip before the first nail
    static constexpr float kBurnDelay = 1;            // seconds after the burst before the body chars
    static constexpr int kFirstHitLayer = 27, kSecondHitLayer = 28;
    static constexpr int kAimLayer = 10, kShootLayer = 11, kCloseHitLayer = 13;
    static constexpr float kLoadClipFade = 0.2f;
    static constexpr float kAimFade = 0.2f;
    static constexpr float kCloseHitFade = 0.1f;
    static constexpr const char* kBurnProperty = "_Burn";

    Ref<ParticleSystem> shootPatricles;
    Ref<ParticleSystem> smokeParticles;
    ClipPtr firstHitAni;
    ClipPtr secondHitAni;
    ClipPtr closeHitAnimation;
    Ref<CameraMoveTrigger> cameraMoveTrigger;
    int loadsDestroyed = 0;
    Ref<NailManLoad> leftLoad;
    Ref<NailManLoad> rightLoad;
    std::shared_ptr<Material> nailManMat;
    /// A copy of `nailManMat` on the body: the burn is drawn on it alone.
    std::shared_ptr<Material> newMat;
    Ref<SkinnedMeshRenderer> nmSkin;
    /// 0 to 1, the value of "_Burn".
    float burnAmount = 0;

    NailMan();
    void LegacyAwake() override;
    void MainRevive() override;
    void GetHit(Ref<Object> shooter) override;
    void StopAimedAnimation() override;

    virtual void DestroyLoad();
    virtual void DestroyFirstLoad();
    virtual void WaitForLoadDestruction();
    virtual void DestroySecondLoad();
    virtual void WaitForAnimationEnd();
    void AimWeapon() override;
    void InAiming() override;
    virtual void MakeCloseAttack();
    virtual void MakingCloseAttack();
    virtual void CancelAttack();
    virtual void StartSmoke();

protected:
    void ShotEffects() override;
    float AimFade() const override { return kAimFade; }
    float AimHold() const override { return kAimHold; }

private:
    void SetBurn(float amount);
    void RestoreLoad(NailManLoad* load);
};

}  // namespace game
