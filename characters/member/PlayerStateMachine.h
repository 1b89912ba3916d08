#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/core/Curve.h"
#include "engine/core/Maths.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <optional>

namespace eng {
class CharacterController;
class CharacterMotor;
}  // namespace eng

namespace game {

class AnimationController;
class CharacterAI;
class InGameGUI;
class MotorMotionInput;
class PlayerDamageReciever;
class VantarGamepad;
class WeaponController;

/// The action state of one team member: a few flags that say what the member
/// may do now, and the entry points that the input, the team AI, the weapons
/// and mission objects call. A refused call does nothing.
class PlayerStateMachine : public Component {
public:
    // Speeds in metres per second (the character motor's units).
    static constexpr float kAimSpeed = 1.5f;
    static constexpr float kCloseModeSideSpeed = 2.5f;

    Ref<CharacterController> charCont;
    Ref<CharacterMotor> charMot;
    Ref<MotorMotionInput> motion;
    Ref<AnimationController> aniCont;
    Ref<WeaponController> weaponCont;
    Ref<Object> global;
    Ref<InGameGUI> inGameGui;
    Ref<VantarGamepad> vantarGamepad;
    Ref<PlayerDamageReciever> damage;
    bool updateExternalPosition = false;
    bool updateExternalRotation = false;
    Ref<Object> externalTransform;
    /// The mission object that started the running scripted or long action.
    Ref<Object> externalCaller;
    bool aimed = false;
    /// Busy with something that must not be interrupted; one flag, not a count.
    bool lockedState = false;
    /// Carrying an object or performing a long action.
    bool semiLockedState = false;
    float maxRunSpeed = 5;
    Timer rotationTimer;
    float rotationTime = 0;
    bool needRotation = false;
    Quat rotationTarget{1, 0, 0, 0};
    Curve cameraMoveCurve;
    /// The member's own fall-chain step, run once a frame.
    Action currentAction2;
    RaycastHit fallHit;
    Timer fallTimer;
    float fallDamage = 0;
    Vec3 fallPosition{0};
    Vec3 lastVelocity{0};
    /// Close camera mode (trigger mode off).
    bool cameraIsLocked = false;
    bool triggerIsOn = true;
    bool controlledByPlayer = false;
    Ref<CharacterAI> charAI;
    Timer actionTimer;
    float newActionTime = 0;
    ClipPtr actionAni;

    // ---- class-wide, one for the whole team
    /// The state machine whose creation step ran last.
    static inline ClassWide<Ref<PlayerStateMachine>> stateMachine{};
    /// The long action's step, or Wait.
    static inline ClassWide<Action> currentAction{};
    /// The scripted camera move's step, or Wait.
    static inline ClassWide<Action> cameraAction{};
    static inline ClassWide<Timer> cameraTimer{};
    /// Where the scripted camera move flies to; read every frame, so it may move.
    static inline ClassWide<Ref<Object>> cameraDestObj{};
    static inline ClassWide<float> cameraTimeToMove{0};  // seconds of each flight
    static inline ClassWide<float> cameraTimeToHold{0};  // seconds at the destination
    /// The camera's world pose when the move began.
    static inline ClassWide<Vec3> initialCameraPos{Vec3{0}};
    static inline ClassWide<Quat> initialCameraRot{Quat{1, 0, 0, 0}};

    /// Does nothing: the idle value of both class-wide steps.
    static void Wait();
    static Action WaitAction();

    PlayerStateMachine();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Triple speed while "v" is held; inside an authoring editor only.
    virtual void DebugSpeedUp();
    /// Shoves the loose bodies the member walks into.
    virtual void PushBodies();

    // ---- the fall chain: watching, maybe falling, falling, recovering
    virtual void CheckForFalling();
    virtual void CheckForPreFallTime();
    virtual void FallState();
    virtual void CheckRealFallTime();
    /// The landing: `idamage` health points (none when 0), then the recovery.
    virtual void EndFallState(float idamage);
    virtual void UnlockingFall();
    /// Back to watching with the fall clips faded out, as a revive needs:
    /// a member killed by its landing would otherwise die again at once.
    virtual void ResetFallChain();

    // ---- aiming, camera modes and speeds
    virtual void FreeRun();
    virtual void AimButtonAction();
    virtual void AimCamera();
    virtual void BotAimCamera();
    virtual void CloseCameraMode();
    virtual void FarCameraMode();
    virtual void TriggerMode(bool val);
    virtual void ForceDisaim();
    virtual void CameraDisaim();
    virtual void BotCameraDisaim();
    virtual void SetSpeed(float speed);

    // ---- reload, fire, switch
    virtual void TryToReload();
    virtual void ReloadState();
    virtual void EndReloading();
    virtual void FireState();
    virtual void BotFireState(Vec3 dir);
    virtual void WeaponSwitchState();

    // ---- knife, grenade and healing
    virtual void FrontMeleeAttack();
    virtual void BackMeleeAttack();
    virtual void EndMeleeAttacks();
    virtual void GrenadeDisaim();
    virtual void UnlockAfterGrenadeDisaim();
    virtual void StartHealing();
    virtual void EndHealing();

    // ---- scripted actions and timed turns
    virtual void RotateToOverTime(Quat rot, float time);
    virtual void RotatingOvetTime();
    /// The action button's routine.
    virtual Routine ActionState();
    /// Plays one clip for `time` seconds, then answers `caller` with "EndAction".
    /// Refused while locked; the forced forms are not.
    virtual void ExternalAction(const ClipPtr& ani, float time, float fadeTime, Object* caller, bool hideWeapon);
    virtual void ExternalAction(const ClipPtr& ani, float time, Object* caller, bool hideWeapon);
    virtual void ExternalActionForced(const ClipPtr& ani, float time, float fadeTime, Object* caller, bool hideWeapon);
    virtual void ExternalActionForced(const ClipPtr& ani, float time, Object* caller, bool hideWeapon);
    virtual void SendToEndAction();
    virtual void EndExternalAction(bool hideWeapon);
    /// A timed action under the caller's progress bar; one for the whole team.
    virtual void StartLongAction(ClipPtr aniclip, float actionTime, Object* caller, bool hideWeapon, bool lockState);
    virtual void StartLongAction(ClipPtr aniclip, float actionTime, Object* caller, bool hideWeapon);
    virtual void MakingLongAction();
    virtual void CancelLongAction();
    // ---- carrying an object (scene data calls these)
    virtual void StartPickObject(ClipPtr aniclip);
    virtual void HoldObject();
    virtual void StartPutDownObject(ClipPtr aniclip);
    virtual void ReleaseObject();
    virtual void PlaceRelativeExternal(Object* external, bool position, bool rotation);
    virtual void ExternalPositionChange();
    virtual void StopExternalPositionChange();
    virtual void DisablePlayerAndCameraControl();
    virtual void EnablePlayerAndCameraControl();

    // ---- locking and death
    // ---- scripted camera moves (one for the whole team)
    /// Flies the scene's camera to `destination` in `timeToMove` seconds, holds
    /// it there for `timeToHold`, and flies it back behind the player; the
    /// player has no control and no HUD meanwhile.
    static void MoveCameraTo(Object* destination, float timeToMove, float timeToHold);
    /// A camera move runs and keeps this member, the one in control, locked.
    bool IsHeldByCameraMove() const;
    /// Cuts the hold short: the camera is back behind the player within half a second.
    static void ForceCameraBack();
    static void MovingCamera();
    static void CameraWait();
    static void CameraBack();

    virtual void LockState();
    virtual void UnlockState();
    virtual void KillMain();

    /// Free: unlocked and the motor accepts control.
    bool IsFree() const;

private:
    void StartStab(bool fromFront);
    /// The level floor within `length` of a ray from 1 m above the feet, straight down.
    bool GroundWithin(float length);
    float VerticalSpeed() const;
    void BeginExternalAction(const ClipPtr& ani, float time, std::optional<float> fadeTime, Object* caller,
                             bool hideWeapon);
    /// Drops the pending end of an earlier scripted action, so it cannot end this one.
    void CancelPendingEnd();
    void SetMotorControl(bool on);
    /// Shows or hides the object of the weapon in hand.
    void ShowCurrentWeapon(bool show);
    void ShowKnife(bool show);
};

}  // namespace game
