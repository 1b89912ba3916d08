#pragma once
#include "enemies/base/AnimatedEnemy.h"
#include "engine/core/Curve.h"
#include "engine/core/Maths.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Routine.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <vector>

namespace eng {
class Animation;
class Collider;
class NavMeshAgent;
}  // namespace eng

namespace game {

class AISoundManager;
class MainDamageReciever;

/// The arena's melee bot: chases team members over the navigation mesh from
/// the moment it appears, strikes a visible one within reach, flinches when
/// hit and answers knife stabs with a scripted reaction that kills it or lets
/// it chase on. Its footsteps sound only while walls hide it from member 0.
class ArenaBot : public AnimatedEnemy {
public:
    static constexpr float kPathRefreshSeconds = 0.5f;
    static constexpr float kStayFade = 0.3f;
    static constexpr int kWalkLayer = 2, kRunLayer = 1, kStabLayer = 20, kHitLayer = 40;
    static constexpr float kStrikeFade = 0.2f;
    static constexpr float kFlinchFade = 0.1f;
    static constexpr float kStabFade = 0.2f;
    static constexpr float kStrikeReach = 2;      // metres within which a landing blow hurts
    static constexpr float kStrikeHeight = 1.5f;  // metres above the target's feet
    static constexpr float kStrikePush = 50;
    static constexpr float kTurnRate = 5;            // of the frame delta, toward the target
    static constexpr float kMovingThreshold = 0.1f;  // m/s under which the bot stands
    static constexpr float kStepVolumeSpeed = 6;     // m/s at which steps play at full volume
    static constexpr float kSightHeight = 1;         // metres, the footstep line's ends
    static constexpr float kViewAngle = 90;          // degrees off the facing
    static constexpr float kPullSeconds = 0.5f;      // the pull into the stab pose
    static constexpr float kBackStabBlood = 0.5f;    // of the back-stab clip
    static constexpr float kBackStabEnd = 0.4f;      // more of the clip until the outcome
    static constexpr float kFrontStabEnd = 0.9f;     // of the front-stab clip

    float healthMult = 1;
    float damageMult = 1;
    ClipPtr stayAnimation;
    ClipPtr walkAnimation;
    ClipPtr runAnimation;
    std::vector<ClipPtr> getHitAnimations;
    std::vector<ClipPtr> attackAnimations;
    ClipPtr frontStabAnimation;
    ClipPtr backStabAnimation;
    /// Seconds between footsteps by speed in m/s.
    Curve stepSoundSync;
    Vec3 horizontalVelocity{0};
    Ref<AISoundManager> soundManager;
    Action currentAction;
    Timer lastMoveTimer;
    Ref<Object> thisTransform;
    int enemies = 8448;  // layer mask: 8 and 13
    int level = Layers::kLevelMask;
    Timer searchTimer;
    StabReactions stabReaction = StabReactions::BothSides;
    float runSpeed = 4;
    /// Factor on the run clip's speed.
    float animationSpeedcorrection = 1;
    /// Factor on the walk clip's speed.
    float runAnimationSpeedcorrection = 1;
    float walkSpeed = 1;
    float viewDistance = 10;
    float attackDistance = 1;
    int defaultDamage = 5;
    int damage = 5;
    bool damageDone = false;
    Timer lastActionTimer;
    Ref<Object> targetObject;
    /// Team member 0: the footsteps are heard by whoever it is.
    Ref<Object> playerObject;
    bool stabInProcess = false;
    Vec3 stabPosition{0};
    Quat stabRotation{1, 0, 0, 0};
    Timer stabRotationTimer;
    Vec3 startStabPosition{0};
    Quat startStabRotation{1, 0, 0, 0};

    ArenaBot();
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void GetHit(Ref<Object> shooter) override;

    virtual void Wait() {}
    virtual void LegacyAwake() {}
    virtual void LegacyStart() {}
    virtual void LegacyUpdate() {}
    virtual void ApplyMultiplyers(Vec2 mul);
    virtual void AssignAnimations();
    virtual void AssignOwnVariables();
    virtual void WalkAnimationController();
    virtual Routine BackStab(Ref<Object> shooter);
    virtual Routine FrontStab(Ref<Object> shooter);
    virtual void BloodyKill() {}
    virtual void KillMain();
    virtual void MainRevive();
    virtual void GettingHit();
    virtual void ReviveAnimations();
    virtual void setBotUp();
    virtual void FindTarget();
    virtual void FollowTarget();
    virtual void Follow();
    virtual void Following();
    virtual bool InStraightView();
    virtual bool InAttackRadius();
    virtual void BotAttack();
    virtual void MakeSimpleAttack();
    virtual void MakingSimpleAttack();
    virtual void HurtTarget();
    virtual bool RotateToTarget();
    virtual bool BotIsInvisible();
    virtual void LerpPosRot(Ref<Object> src);
    virtual void LerpPosRotInv(Ref<Object> src);
    virtual void LerpingPosRot();
    /// Spawners ask every fresh enemy for this; the arena bot always chases.
    virtual void makeInstantAttack(bool) {}

    // The messages start the stab routines.
    void BackStabMessage(Ref<Object> shooter);
    void FrontStabMessage(Ref<Object> shooter);

protected:
    void StopAllAnimation();
    void SetRootCollider(bool on);
    /// The bot comes out of a stab alive: it takes its agent back and chases
    /// on, unless it was shot dead while the stab played.
    void SurviveStab();
    /// True when that stab direction kills under the bot's stab reaction.
    bool StabKills(bool fromBehind) const;

private:
    void SetStabPlacement(const Object& src, bool facing);
};

}  // namespace game
