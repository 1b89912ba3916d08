#pragma once
#include "engine/core/Maths.h"
#include "engine/navigation/NavPath.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <string>

namespace eng {
class BoxCollider;
class CharacterController;
class CharacterMotor;
class NavMeshAgent;
class NavMeshObstacle;
}  // namespace eng

namespace game {

class PlayerStateMachine;
class SoundManager;

/// A team member's AI: it acts only while the player does not drive the
/// member. Two steps run every frame: a movement step that keeps the member
/// near the player (idle, follow, run back, stroll, shuffle in a fight, walk to
/// an action point) and a weapon step that finds enemies, aims, shoots, stabs,
/// changes weapons, heals and throws grenades through the same state machine
/// and weapon controller operations the input uses.
class CharacterAI : public Component {
public:
    static constexpr float kEyeHeight = 1.6f;  // weaponPosition above the feet

    Ref<CharacterController> charCont;
    Ref<CharacterMotor> charMot;
    Ref<PlayerStateMachine> state;
    Ref<Object> thisTransform;
    /// Enabled while the AI drives the member.
    Ref<BoxCollider> thisCollider;
    Ref<NavMeshAgent> navAgent;
    Ref<NavMeshObstacle> navObstacle;
    Ref<Object> currentPlayer;
    /// The enemy fought, the shooter that hit the member, or the player while turning to it.
    Ref<Object> targetObject;
    Vec2 maxDistanceRange{6, 10};
    Vec2 minDistanceRange{3, 5};
    /// The leash: farther from the player than this, the member follows.
    float maxDistanceFromPlayer = 8;
    /// A follow ends closer than this.
    float minDistanceFromPlayer = 4;
    Action movementAction;
    Action weaponAction;
    float walkSpeed = 1.5f;  // metres per second
    float runSpeed = 5;
    float viewDistance = 20;  // metres
    /// The selected weapon's range; SelectWeapon writes it.
    float attackDistance = 1;
    bool attackMode = false;
    float randomActionTime = 2;  // seconds of the current weapon sub-step
    float randomMoveTime = 2;    // seconds of the current move
    float randomWaitTime = 4;    // idle seconds before a stroll or a run back
    Vec3 newPos{0};
    Quat lookRot{1, 0, 0, 0};
    Vec3 weaponPosition{0};
    Vec3 targetFollowPosition{0};
    Timer actionTimer;
    Timer lastMoveTimer;
    Timer lastGrenadeTimer;
    int enemies = 8192;  // layer 13, live enemy roots
    int level = Layers::kLevelMask;
    int preferedWeapon = 0;
    /// Factors on the member's outgoing and incoming damage while the AI drives it.
    float botDamageMult = 0.5f;
    float botDamageRecMult = 0.5f;
    /// The member's revive action point; told "ShowUp" and "Hide" by name.
    Ref<Object> healAction;
    int meleeLevel = 0;
    int botId = 0;  // character id
    bool selectable = true;
    int bestWeapon = 1;
    Ref<Object> actionObj;
    std::string actionName;
    int characterInSector = 0;
    NavPath tempPath;
    bool showDebugTarget = false;
    Ref<Object> debugTarget;
    Ref<SoundManager> soundManager;
    bool healing = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    virtual void Wait();
    virtual void DebugSpeedUp();
    virtual void StopDuringAction();
    virtual void ResumeFromAction();

    // ---- movement (CharacterAI_Movement.cpp)
    virtual void Idle();
    virtual void Idling();
    virtual void CheckIfLookingToTheWall();
    virtual void RotateToPlayer();
    virtual void FollowPlayerPos();
    virtual void FollowingPlayer();
    virtual void FindNewPositionToMove();
    virtual void GoingToNewPosition();
    virtual void CloseToThePlayer();
    virtual void GoingToThePlayer();
    virtual void TakeAWalk();
    virtual void Walking();
    /// Walks to `actionTransform` and, within reach, sends it `actionType` with
    /// the member's object (an action point's "QuickAction" or "LongAction").
    virtual void MakeAction(Object* actionTransform, const std::string& actionType);
    virtual void GoingToAction();

    // ---- combat (CharacterAI_Combat.cpp)
    virtual void SearchForEnemies();
    virtual void SetAttack();
    virtual void SettingAttack();
    virtual void SearchAndAttack();
    virtual bool InStraightView(float angle);
    virtual bool InAttackAngle();
    virtual bool InAttackRadius();
    virtual void BotAttack();
    virtual void StabbingAction();
    virtual bool RotateToTarget();

    // ---- hand-over and death
    virtual void EnableAI();
    virtual void DisableAI();
    virtual void DeathMode();
    virtual void SetSpeed(float val);

    // ---- weapons, healing, grenades (CharacterAI_Combat.cpp)
    virtual void FindBestWeapon();
    virtual void FindWeaponToChange();
    virtual void FindIfWeaponNotAllowed();
    virtual void ChangeWeapon();
    virtual void ChangeWeapon(int id);
    virtual void HealYourself();
    virtual void Healing();
    virtual void ThrowGrenade();
    virtual void ThrowingGrenade();
    virtual void EndThrow();
    virtual void PlayerNeedHelp();

protected:
    bool IsControlled() const;
    bool IsDead() const;
    Object* Player() const;
    /// The weapon step is one that stopped the member's movement (stab, grenade
    /// aim or its end, the turn to the player): replacing it must give the
    /// member its movement back and put an unthrown grenade away.
    bool InMovementHoldingStep();
    /// Idles again after a movement-holding step was cut short, with the gun
    /// back in hand when the grenade was never released.
    void RecoverFromHoldingStep();
    /// A grenade aimed and never released when control changes hands: the
    /// gun goes back in the hand and the grenade away.
    void PutAwayUnthrownGrenade();
    void PutAgentOnMesh();

private:
    void SetVoiceSpatialBlend(float blend);
    void ResetAimGrenadeClip();
    void SetRotationUpdate(bool on);
    void ResumeAgent();
    void StopAgent();
    void SetDestination(Vec3 position);
};

}  // namespace game
