#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/core/Curve.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"

#include <string_view>
#include <vector>

namespace eng {
class Animation;
}

namespace game {

class CharacterAI;
class MotorMotionInput;
class PlayerStateMachine;
class SoundManager;

/// Drives one team member's clips: sets up the rig's layers and mixing bones,
/// runs the locomotion step the state machine chose, twists the spine toward
/// the aim, and plays one clip per action on request.
class AnimationController : public Component {
public:
    ClipPtr weaponHoldAnimation;
    ClipPtr aimAnimation;
    ClipPtr shootAnimation;
    ClipPtr reloadAnimation;
    ClipPtr pickUpAnimation;
    ClipPtr putDownAnimation;
    Ref<PlayerStateMachine> state;
    Ref<CharacterAI> charAI;
    Ref<MotorMotionInput> motionInput;
    Ref<SoundManager> soundManager;
    Ref<Animation> thisAnimation;
    /// The locomotion step: Free, SideWalks or NonTriggerWalks.
    Action currentAnimation;
    /// Metres per second, vertical part zero; measured each frame.
    Vec3 horizontalVelocity{0};
    Ref<Object> spine;
    Ref<Object> chest;
    Ref<Object> neck;
    Ref<Object> head;
    Ref<Object> lLeg;
    Ref<Object> rLeg;
    Ref<Object> shoulderL;
    Ref<Object> shoulderR;
    /// Footstep interval in seconds by speed in metres per second.
    Curve stepSoundSync;
    float lastEulerAnglesY = 0;
    float tilt = 0;
    Quat spineAniRotation{1, 0, 0, 0};
    float spineInfluence = 1;
    bool zoomState = false;
    Quat correctedFinalRot{1, 0, 0, 0};
    float stabTime = 1.5f;
    float weaponChangeTime = 1.5f;
    float healTime = 1.5f;

    AnimationController();

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    virtual void Free();
    virtual void SideWalks();
    virtual void NonTriggerWalks();
    virtual void ReplaceAnimations(const ClipPtr& hold, const ClipPtr& aim, const ClipPtr& shoot,
                                   const ClipPtr& reload);
    virtual void AnimateFire();
    virtual void AnimateReloading();
    virtual void EndReloading();
    virtual void AnimatePickUp();
    virtual void EndPickUp();
    virtual void AnimateFrontMeleeAttack();
    virtual void AnimateBackMeleeAttack();
    virtual void AnimateAction(const ClipPtr& clip);
    virtual void AnimateAction(const ClipPtr& clip, float fadeTime);
    virtual void StopActionAnimation(const ClipPtr& clip);
    virtual void AnimateGettingHit();
    virtual void AnimateGrenadeAim();
    virtual void AnimateGrenadeThrow();
    virtual void SetPickUpAnimation(ClipPtr clip);
    virtual void SetBackStabAnimation(const ClipPtr& clip);
    virtual void SetFrontStabAnimation(const ClipPtr& clip);
    virtual void SetOnlyHoldAnimation();
    virtual void BlendOutHoldAnimation();
    virtual void PutDownAnimation(ClipPtr clip);
    virtual void HealAnimation();
    virtual void StartFalling();
    virtual void StartFallingToDeath();
    virtual void StopFalling();
    virtual void AnimateWeaponChange();
    virtual void MixAimAnimation();
    virtual void AnimateDeath();
    virtual void AnimateDeathLaying();
    virtual void AnimateDeathRevive();

    /// Length in seconds of the named clip of the member's animation; 0 when missing.
    float ClipLength(std::string_view name) const;
    /// The states the rig sets up and plays by name: the member's Animation must hold each.
    static std::vector<std::string_view> ClipsPlayedByName();

private:
    bool IsDead() const;
    bool IsPlayerControlled() const;
    void SetFootsteps(bool on);
    void ConfigureRig();
    void RegisterClip(const ClipPtr& clip, std::string_view name, int layer);
    void StrafeBy(float sideAngle, float speed);
};

}  // namespace game
