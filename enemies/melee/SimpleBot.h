#pragma once
#include "enemies/base/AnimatedEnemy.h"
#include "engine/core/Curve.h"
#include "engine/core/Maths.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layers.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <vector>

namespace eng {
class Animation;
class AnimationState;
class Collider;
class NavMeshAgent;
}  // namespace eng

namespace game {

class AISoundManager;
class MainDamageReciever;
class UbotWeapon;

/// The melee bot: stands still or watches until it sees a team member, then
/// chases the nearest living one over the navigation mesh and strikes at
/// close range with a random attack clip whose `HurtTarget` event lands the
/// blow. It flinches at every hit and blends its walk and run clips from its
/// agent's speed. The giant, the nail gunner and the bosses build on it and
/// replace single steps, so every step is virtual and every field public.
class SimpleBot : public AnimatedEnemy {
public:
    static constexpr float kStayFade = 0.3f;  // seconds
    static constexpr int kWalkLayer = 2, kRunLayer = 1, kAttackLayer = 20, kHitLayer = 40;
    static constexpr float kAttackFade = 0.1f;
    static constexpr float kFlinchFade = 0.1f;
    static constexpr float kPathRefreshSeconds = 0.5f;
    static constexpr float kViewAngle = 90;       // degrees off the facing
    static constexpr float kStrikeHeight = 1.5f;  // metres above the target's feet
    static constexpr float kStrikePush = 50;
    static constexpr float kTurnRate = 5;            // of the frame delta, toward the target
    static constexpr float kMovingThreshold = 0.1f;  // m/s under which the bot stands
    static constexpr float kStepVolumeSpeed = 6;     // m/s at which steps play at full volume
    static constexpr float kWalkClipPace = 1.5f;     // the walk clip's rate at walkSpeed
    static constexpr float kRunBlendIn = 0.2f, kRunBlendOut = 0.2f;
    static constexpr float kWalkBlendIn = 0.5f, kWalkBlendOut = 0.4f;

    ClipPtr stayAnimation;
    ClipPtr walkAnimation;
    ClipPtr runAnimation;
    /// Additive flinches; the first one's length is the stun.
    std::vector<ClipPtr> getHitAnimations;
    /// Each lands its blow at a `HurtTarget` event.
    std::vector<ClipPtr> attackAnimations;
    /// Seconds between footsteps by speed in m/s.
    Curve stepSoundSync;
    /// The agent's velocity this frame, all three axes.
    Vec3 horizontalVelocity{0};
    /// A gun, if the object carries one; the melee steps never use it.
    Ref<UbotWeapon> weaponScript;
    Ref<AISoundManager> soundManager;
    Action currentAction;
    /// Time since the last hit; the subclasses also time their clips with it.
    Timer lastMoveTimer;
    Ref<Object> thisTransform;
    int enemies = 8448;  // layer mask: 8 (member roots) and 13 (live enemy roots)
    int level = Layers::kLevelMask;
    /// Time since the last path request.
    Timer searchTimer;
    StabReactions stabReaction = StabReactions::BothSides;
    /// m/s: the agent's speed, and the speed at which the run clip is at full weight.
    float runSpeed = 4;
    /// Factor on the run clip's playback speed.
    float animationSpeedcorrection = 1;
    /// Factor on the walk clip's playback speed, despite its name.
    float runAnimationSpeedcorrection = 1;
    /// m/s: speeds up to this (and a margin) walk.
    float walkSpeed = 1;
    float viewDistance = 10;       // metres
    float attackDistance = 1;      // metres: a strike starts strictly nearer
    float attackAniTime = 1;       // seconds of the attack clip in play
    int damage = 5;                // of one strike, before the damage multiplier
    float simpleAttackRadius = 2;  // metres: a blow lands strictly nearer
    /// Time since the current attack began.
    Timer lastActionTimer;
    /// The team member the bot goes after.
    Ref<Object> targetObject;

    SimpleBot();
    void OnCreate() override;
    void OnFrame() override;
    void GetHit(Ref<Object> shooter) override;

    virtual void Wait() {}
    /// The start message: chase at once, or stand watch.
    virtual void makeInstantAttack(bool attackAtStart);
    virtual void Initialize();
    virtual void LegacyAwake() {}
    virtual void LegacyStart() {}
    virtual void LegacyUpdate() {}
    virtual void AssignAnimations();
    virtual void AssignOwnVariables();
    virtual void WalkAnimationController();
    virtual void KillMain();
    virtual void MainRevive();
    virtual void GettingHit();
    virtual void setBotUp();
    virtual void FindTarget();
    virtual void FollowTarget();
    virtual void Idle();
    virtual void Idling();
    virtual void Follow();
    virtual void Following();
    virtual bool InStraightView();
    virtual bool InAttackRadius();
    virtual void BotAttack();
    virtual void MakeSimpleAttack();
    virtual void MakingSimpleAttack();
    /// The blow of an attack clip, from its animation event.
    virtual void HurtTarget();
    /// Turns toward the target on the vertical axis only; the answer is always false.
    virtual bool RotateToTarget();
    virtual bool FoundEnemy();

protected:
    bool AgentActive() const;
    /// One clip of the list, drawn uniformly; nullptr for an empty list.
    static ClipPtr AnyOf(const std::vector<ClipPtr>& clips);
    /// Adds a clip under its own name on a layer; nullptr when there is none.
    AnimationState* AddClipOnLayer(const ClipPtr& clip, int layer);
    /// A sight test from the bot's facing with its view distance and mask.
    bool SeesMember() const;
};

}  // namespace game
