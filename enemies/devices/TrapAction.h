#pragma once
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"

namespace eng {
class Animation;
class AudioSource;
class Collider;
}  // namespace eng

namespace game {

class PlayerStateMachine;

/// The trigger of a floor trap, on its child "Trigger": a team member that
/// steps in is caught (held in a forced clip, pulled onto the trap and
/// wounded); an enemy part or a body that falls in takes a heavy blow. The
/// trap springs once.
class TrapAction : public Component {
public:
    static constexpr const char* kPartName = "DamRec";
    static constexpr const char* kAnimatedName = "TrapAnimated";
    static constexpr float kCatchFade = 0.1f;
    static constexpr float kReleaseFade = 0.3f;
    static constexpr float kPush = 20;
    static constexpr float kEnemyDamage = 100;

    Ref<Animation> thisAni;
    /// The clip the caught member plays; its length is how long it is held.
    ClipPtr playerTrappedAni;
    Ref<Collider> thisCollider;
    Ref<Collider> enemyPartCollider;
    Ref<AudioSource> trapAudio;
    float damage = 30;
    /// The member held now, released by EndAction.
    Ref<Object> caughtMember;

    void OnStart() override;
    void OnTriggerEnter(Collider* other) override;
    virtual void EndAction();

private:
    void Spring();
    void Catch(Object& memberRoot);
    void Strike(Object& part);
};

}  // namespace game
