#pragma once
#include "enemies/gunmen/UbotClips.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Curve.h"
#include "engine/core/Maths.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"

#include <string_view>
#include <vector>

namespace eng {
class Animation;
class NavMeshAgent;
}  // namespace eng

namespace game {

class AISoundManager;

/// The animation driver of the gunman family: loads the clip set under fixed
/// state names and layers, blends locomotion from the agent's velocity (or a
/// turn on the spot while aiming), turns the head toward its target, plays
/// the one-shot reactions the brain and the gun ask for, and picks the stab
/// clips of each knife. It decides nothing about behaviour.
class UbotAnimation : public Component {
public:
    static constexpr float kStandingSpeed = 0.1f;   // m/s at or below which the body stands
    static constexpr float kWalkMargin = 0.1f;      // m/s above walkSpeed before the run blends in
    static constexpr float kHeadLookLimit = 70;     // degrees off the facing the head still turns
    static constexpr float kHeadLookHeight = 1.6f;  // metres above the target the head looks at
    static constexpr float kStepVolumeSpeed = 6;    // m/s at which footsteps reach full volume
    static constexpr int kStabLayer = 20;

    bool additiveReload = true;
    Ref<Animation> thisAnimation;
    /// The per-frame mode: Free or Aimed. Free from the creation step on.
    Action currentAnimation;
    Vec3 horizontalVelocity{0};
    Ref<NavMeshAgent> navigate;
    Ref<Object> spine, lLeg, rLeg, head;
    Ref<Object> headTarget;
    Quat lastHeadRotation{1, 0, 0, 0};
    float headAngle = 0;
    float lastEulerAnglesY = 0;
    float tilt = 0;
    float walkSpeed = 1;  // m/s the walk clip is made for
    float runSpeed = 3;   // m/s the run clip is made for
    Ref<AISoundManager> soundManager;
    /// Seconds between footsteps as a function of speed in m/s.
    Curve stepSoundSync;
    StandartUbotAnimations standartAnimations;
    StabAnimation stabAnimations;
    std::vector<StabOverride> stabOverrideAni;

    void OnCreate() override;
    virtual void ManualSetup();
    virtual void ManualSetupLegacy();
    void OnStart() override;
    void OnFrame() override;
    virtual void AssignAnimations();
    virtual void AssignCustomAnimation(const ClipPtr& newAnimation, int layer);
    // By value: the clip and the name may belong to the state it removes.
    virtual void ReplaceAnimation(ClipPtr newAnimation,
                                  std::string oldAnimationName);  // NOLINT(performance-unnecessary-value-param)
    virtual void HeadStartPointTo(Ref<Object> target);
    virtual void ReleaseHeadTarget();
    void OnLateFrame() override;
    virtual void Free();
    virtual void Aimed();
    virtual void AnimateBackStab();
    virtual void AnimateFrontStab();
    virtual void ReviveAnimations();
    virtual void AnimateGettingHit();
    virtual void AnimateCriticalHit();
    virtual void AnimateSoundReaction();
    virtual void AnimateAiming();
    virtual void AnimateShoot();
    virtual void AnimateDisaim();
    virtual void AnimateReloading();
    virtual float GetTurnTime();
    virtual void AnimateTurnAround(int side);
    virtual void AnimateStoppng();
    virtual void AddNewFrontStab(const ClipPtr& aniClip);
    virtual void AddNewBackStab(const ClipPtr& aniClip);
    virtual ClipPtr LoadFrontStabAnimations(int knifeId);
    virtual ClipPtr LoadBackStabAnimations(int knifeId);
    virtual ClipPtr LoadFailStabAnimations(int knifeId);

    /// The length in seconds of a state, 0 when there is none.
    float StateLength(std::string_view name);
    bool HasState(std::string_view name);
    /// The states the driver must set up whose clip scene data left empty.
    std::vector<std::string_view> MissingClips() const;

private:
    void FindComponents();
    void SideStep(float weight, float speed, float rightAngle);
    void SetSpeed(std::string_view name, float speed);
    void Lean(float speed);
    void AddStab(const ClipPtr& clip, const char* name);
    /// The first override for the knife, or nullptr.
    const StabAnimation* OverrideFor(int knifeId) const;
};

}  // namespace game
