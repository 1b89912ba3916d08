#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "level/common/DamageParams.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

namespace eng {
class Animation;
}

namespace game {

class CharacterAI;
class PlayerStateMachine;

/// One team member's health (0 to 100) and death: scaled hits, critical mode
/// with a heartbeat, regeneration, the animated and the instant death, and the
/// revive.
class PlayerDamageReciever : public Component {
public:
    float health = 100;
    /// Difficulty factor times the team-health upgrade's factor.
    float damageMultiplyer = 1;
    /// Control-mode factor: the team AI lowers it while it drives the member.
    float overallDamage = 1;
    Ref<Object> playerCamera;
    bool dead = false;
    Ref<Animation> thisAni;
    Ref<PlayerStateMachine> state;
    Prefab bloodSplash;
    Ref<CharacterAI> charAI;
    Timer healthRestoreTimer;
    bool showBlood = true;
    bool temporaryInvincible = false;
    bool debugImmortal = false;
    bool criticalDamageMode = false;
    bool allowCritMode = true;
    float healthRestoreSpeed = 2;  // health points per second
    float restoreHealthAfter = 2;  // seconds
    AudioClipPtr healSound;
    AudioClipPtr oneBeatSound;
    AudioClipPtr endHeartbeat;
    Timer heartBeatTimer;
    float restoreHealthUpon = 20;
    float critHealth = 5;
    float critModeUpon = 20;
    /// The member's revive action point; told "ShowUp" and "Hide" by name.
    Ref<Object> healAction;
    bool deadByFall = false;
    Quat targetRotation{1, 0, 0, 0};
    Timer fallRotationTimer;
    bool needFallRotation = false;
    float fallRotationTime = 3;  // seconds

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    virtual void AnimationHurt(float val);
    virtual void GetDamage(DamageParams damage);
    virtual void SetPhysicsOff();
    virtual void SetPhysicsOn();
    virtual void MakeDeadForEnemies();
    virtual void SetFallVelocity(Vec3 vel);
    virtual void CriticalDamage();
    virtual void Kill();
    virtual void KillOld();
    virtual void Laying();
    virtual void Revive();
    virtual void InstantRevive();
    virtual void EndRevive();
    virtual void SwitchPlayer();
    virtual void HealthRestore();
    virtual void InvSet(bool val);
    virtual void MakeBeatSound();
    virtual void InjectHealthPack();

private:
    bool IsControlled() const;
    void ReadDifficulty();
    void DisableAIForDeath();
    void ShowWeaponInHand(bool show);
};

}  // namespace game
