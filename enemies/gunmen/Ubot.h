#pragma once
#include "enemies/base/WalkingEnemy.h"
#include "engine/core/Maths.h"
#include "engine/navigation/NavPath.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Routine.h"
#include "level/common/Game.h"
#include "level/common/SoundParemeters.h"
#include "level/common/Timer.h"

#include <string>

namespace eng {
class Collider;
class NavMeshAgent;
class SkinnedMeshRenderer;
}  // namespace eng

namespace game {

class AISoundManager;
class InGameGUI;
class MainDamageReciever;
class UbotAnimation;
class UbotWeapon;

/// The gunman's brain: idles, patrols between points, hears noises and looks
/// or runs toward them, searches where a lost target was looking, pursues,
/// aims and shoots, reloads, hides when stuck, hits at close range, and
/// reacts to hits, stabs, death and revival. Behaviour is the current
/// action, run once a frame while the enemy lives; `nextAction` is the
/// continuation after a turn on the spot or a stop from a run.
class Ubot : public WalkingEnemy {
public:
    static constexpr const char* kGunBonePath =
        "metarig/hips/spine/chest/shoulder_R/upper_arm_R/forearm_R/hand_R/Bone/Weapon";
    static constexpr const char* kBlobShadowPath = "metarig/BlobShadowProjector";
    static constexpr const char* kHeadPath = "metarig/hips/spine/chest/neck/head";
    static constexpr float kViewAngle = 90;          // degrees off the facing the brain sees
    static constexpr float kMovingSpeed = 0.5f;      // m/s above which the agent counts as moving
    static constexpr float kPaceMargin = 0.5f;       // m/s above walkSpeed that counts as running
    static constexpr float kStuckSeconds = 5;        // standing this long on patrol sends it hiding
    static constexpr float kRetargetSeconds = 3;     // instant-attack re-targeting period
    static constexpr float kLostSeconds = 3;         // unseen this long, a target is lost
    static constexpr float kCalmSeconds = 10;        // after a disturbance the brain waits at its point
    static constexpr float kArrivalDistance = 1.5f;  // metres: at a patrol point or a noise
    static constexpr float kSearchArrival = 3;       // metres: at the searched spot
    static constexpr float kTurnClipAbove = 20;      // degrees of turn that play a turn clip
    static constexpr float kBrakeSeconds = 1;
    static constexpr float kTurnToTargetSeconds = 1.5f;
    static constexpr float kSightLineHeight = 1;    // metres, the hearing's line of sight
    static constexpr float kRespawnAfter = 4;       // seconds since spawn or pursuit
    static constexpr float kRespawnCameraSqr = 20;  // squared metres the camera must keep off
    static constexpr float kAimWaitFactor = 1.5f;   // times the "Aim" clip before firing
    static constexpr float kAimHoldSeconds = 1;     // keeps turning this long after losing sight
    static constexpr float kCloseAttackReach = 1;   // metres to the destination for a close attack
    static constexpr float kBlowReach = 2;          // metres within which the blow lands
    static constexpr float kBlowPush = 50;
    static constexpr float kBlowHeight = 1.5f;
    static constexpr float kBlowNoiseRadius = 5;
    static constexpr float kHideSeconds = 3;
    static constexpr float kHideArrival = 1;
    static constexpr float kHideGiveUp = 15;         // metres: a target this far is not hidden from
    static constexpr float kPursuitSideStep = 0.5f;  // metres right of an instant-attack target
    static constexpr float kStabPlaceSeconds = 0.5f;
    static constexpr float kBackStabBlood = 0.5f;  // of the "BackStab" clip
    static constexpr float kBackStabEnd = 0.4f;    // more of the clip until the end
    static constexpr float kFrontStabEnd = 0.9f;   // of the "FrontStab" clip
    static constexpr int kMinIdleSeconds = 3, kMaxIdleSeconds = 9;
    static constexpr float kConfusionLineDelay = 0.5f;

    Ref<Object> thisTransform;
    bool wasBornInEditor = false;
    Ref<Object> weapon;
    float getHitTime = 0;
    bool stabIsFailed = false;
    float animationTime = 0;
    bool gotCloseAttack = false;
    float closeAttackDamage = 20;
    bool mute = false;
    Ref<UbotWeapon> weaponScript;
    Ref<Object> blobShadow;
    Ref<UbotAnimation> aniManager;
    Ref<InGameGUI> inGameGui;
    Ref<AISoundManager> soundManager;
    Ref<Object> targetObject;
    bool waitAtStart = false;
    Ref<Object> patrolPoints;
    bool inMotion = false;
    bool checkingIfStuck = false;
    Timer lastStuckTime;
    Timer lastMoveTimer;
    Timer lastTimeEnemyWasSeen;
    float randomTime = 0;
    Timer attackTimer;
    int enemies = 8448;  // layer mask: 8 and 13
    int level = Layers::kLevelMask;
    float attackDistance = 10;
    int criticalHitChance = 25;
    float criticalHitTsreshold = 10;
    bool autoHitTsreshold = true;
    int viewDistance = 20;
    Vec3 lastActionPosition{0};
    Vec3 destinationPosition{0};
    float walkSpeed = 1;
    float runSpeed = 3;
    Action currentAction;
    Action nextAction;
    bool completelyCalm = true;
    Timer lastDisturbTime;
    bool stabInProcess = false;
    Vec3 stabPosition{0};
    Quat stabRotation{1, 0, 0, 0};
    Timer stabRotationTimer;
    Vec3 startStabPosition{0};
    Quat startStabRotation{1, 0, 0, 0};
    std::string currentActionName;
    NavPath path;
    Quat lastRotation{1, 0, 0, 0};
    float completeTurnTime = 2;
    float turnToPathSpeed = 2;
    Quat lookRot{1, 0, 0, 0};
    Vec3 nextPoint{0};
    Reactions reaction = Reactions::Normal;
    StabReactions stabReaction = StabReactions::BothSides;
    Ref<SkinnedMeshRenderer> enemyMesh;
    Timer spawnTimer;
    Ref<Object> head;
    Quat lastHeadRotation{1, 0, 0, 0};
    bool enemyIsWaitingAtPlace = false;
    bool instantAttackMode = false;
    Timer getTargetTimer;
    Ref<Object> shooterTr;
    float toPlayerRotateSpeed = 5;

    // --- The operations, in the order of the brain's list.
    void OnCreate() override;
    ClipPtr ReturnBackstabAnimation(int knifeId) override;
    ClipPtr ReturnFrontstabAnimation(int knifeId) override;
    bool CheckForAvailableToRespawn() override;
    void GetHit(Ref<Object> shooter) override;
    virtual void makeEnemyWait();
    virtual void makeInstantAttack(bool val);
    virtual void LegacyUpdate() {}
    virtual void OnFirstStart();
    void OnFrame() override;
    virtual void Wait() {}
    virtual void Idle();
    virtual void Idling();
    virtual void StartPatrol();
    virtual void Patroling();
    virtual void HearSound(SoundParemeters params);
    virtual Routine GetConfused();
    virtual void Confusion();
    virtual void RunOnSound();
    virtual void RunningToSoundSource();
    virtual void StartPursuit();
    virtual void Pursuiting();
    virtual void CalculateProbablisticVector();
    virtual void RunOnProbablisticVector();
    virtual void AimWeapon();
    virtual void AimingProcess();
    virtual void InAiming();
    virtual void FindSafePlace();
    virtual void FindPlaceToHide();
    virtual void Hiding();
    virtual void ReloadWeapon();
    virtual void Reloading();
    virtual void TurnToTarget(Ref<Object> newTarget);
    virtual void TurningToTarget();
    virtual bool RotateToTarget();
    virtual void Disaim();
    virtual Routine BackStab(Ref<Object> shooter);
    virtual void FrontStab(Ref<Object> shooter);
    virtual void EndFrontStab();
    virtual void GettingHit();
    virtual void Navigate(Vec3 pos);
    virtual bool ArrivedAtPosition(float targetDistance);
    virtual void CheckIfStuck();
    virtual bool FoundEnemy();
    virtual bool LostEnemy();
    virtual void KillMain();
    virtual void MainRevive();
    virtual float GetYAngle(Vec3 from, Vec3 to);
    virtual void SetTurningData();
    virtual void TurningToPath();
    virtual bool TurnedToPath();
    virtual bool BotCanHear();
    virtual void StopFromRun();
    virtual void StoppingFromRun();
    virtual void SetPatrolPoints();
    virtual void LerpPosRot(Ref<Object> src);
    virtual void LerpPosRotInv(Ref<Object> src);
    virtual void LerpingPosRot();
    virtual void MakeCloseAttack();
    virtual void MakingCloseAttack();
    virtual void CancelAttack();
    virtual void HurtTarget();
    virtual void LoudSphere(float radius, float panicForce);

    /// "BackStab" arrives as a message: it starts the reaction's routine.
    void BackStabMessage(Ref<Object> shooter);

protected:
    /// The creation step up to the kind's own first start: the numbered
    /// name, the timers, the root collider, the patrol group, the GUI link.
    void SetUpBrain();
    /// A revived body must not come back without its root collider (the
    /// knife's and the hearing's way in) or deaf, whatever killed it.
    void RestoreRootAndHearing();
    void SetAgentSpeed(float speed);
    /// Strictly farther than `distance` from the destination: in aim, a
    /// target at exactly the attack distance is still shot at.
    bool FartherThan(float distance) const;
    /// Instant-attack mode: the nearest living member becomes the target.
    void TargetNearestMember(float sideStep = 0);
    /// The target went away (an exploded grenade): lower the gun and patrol.
    bool TargetGone();
    /// Aiming with nobody in sight: hold the aim a moment, then search the
    /// last known place or pursue again.
    void AimWithoutEnemy();
    /// The hit clip (critical or plain), its length as the stun, and the hit sound.
    void PlayHitReaction(bool critical);

private:
    void FaceYaw(Quat wanted);
    void SetStabPlacement(const Object& src, bool facing);
    Vec3 AimDirection() const;
};

}  // namespace game
