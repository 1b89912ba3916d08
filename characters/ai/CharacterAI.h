#pragma once
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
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

/// A team member's AI: it acts only while the player does not drive the member.
/// The hand-over both ways, death and the pause during scripted actions are
/// here; the movement and combat steps are not built yet, so a member under
/// the AI stands where it is.
class CharacterAI : public Component {
public:
    Ref<CharacterController> charCont;
    Ref<CharacterMotor> charMot;
    Ref<PlayerStateMachine> state;
    Ref<Object> thisTransform;
    /// Enabled while the AI drives the member.
    Ref<BoxCollider> thisCollider;
    Ref<NavMeshAgent> navAgent;
    Ref<NavMeshObstacle> navObstacle;
    Ref<Object> currentPlayer;
    Ref<Object> targetObject;
    Vec2 maxDistanceRange{6, 10};
    Vec2 minDistanceRange{3, 5};
    float maxDistanceFromPlayer = 8;
    float minDistanceFromPlayer = 4;
    Action movementAction;
    Action weaponAction;
    float walkSpeed = 1.5f;  // metres per second
    float runSpeed = 5;
    float viewDistance = 20;
    /// The selected weapon's range; SelectWeapon writes it.
    float attackDistance = 1;
    bool attackMode = false;
    float randomActionTime = 2;
    float randomMoveTime = 2;
    float randomWaitTime = 4;
    Vec3 newPos{0};
    Quat lookRot{1, 0, 0, 0};
    Vec3 weaponPosition{0};
    Vec3 targetFollowPosition{0};
    Timer actionTimer;
    Timer lastMoveTimer;
    Timer lastGrenadeTimer;
    int enemies = 8192;
    int level = 512;
    int preferedWeapon = 0;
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
    bool showDebugTarget = false;
    Ref<Object> debugTarget;
    Ref<SoundManager> soundManager;
    bool healing = false;

    void OnCreate() override;
    void OnFrame() override;

    virtual void Wait();
    virtual void StopDuringAction();
    virtual void ResumeFromAction();
    /// Idles near the player; for now the member stands still.
    virtual void Idle();
    /// Starts a stroll; for now the member stands still.
    virtual void TakeAWalk();
    /// The weapon step that looks for enemies; nothing to look for yet.
    virtual void SearchForEnemies();
    virtual void SetAttack();
    virtual void EnableAI();
    virtual void DisableAI();
    virtual void DeathMode();
    virtual void SetSpeed(float val);
    /// Walks to `target` and, within reach, sends it `message` with the
    /// member's object (an action point's "QuickAction" or "LongAction").
    virtual void MakeAction(Object* target, const std::string& message);
    /// The movement step of MakeAction.
    virtual void GoToAction();
    virtual void PlayerNeedHelp();

private:
    bool IsControlled() const;
    void SetVoiceSpatialBlend(float blend);
    void ResetAimGrenadeClip();
};

}  // namespace game
