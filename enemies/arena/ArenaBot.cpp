// The arena bot's set-up, its frame, the chase and the strike.
#include "enemies/arena/ArenaBot.h"

#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "level/common/DamageParams.h"
#include "level/queries/AIHelper.h"
#include "level/runtime/LevelControl.h"

namespace game {

// Runs the bot as a small state machine: currentAction holds the method for the present state, and
// OnFrame calls it until the bot is dead. Follow sets the course and enters Following, which
// starts an attack once the target is seen and near; MakingSimpleAttack lands one blow and goes
// back to Follow. Sight checks may change targetObject, which the chase, the turn and the blow all
// share. After the state has run, each frame matches the clips and footsteps to the agent's
// velocity.
COMPONENT(ArenaBot, ProtoEnemy) {
    FIELD(healthMult);
    FIELD(damageMult);
    FIELD(stayAnimation);
    FIELD(walkAnimation);
    FIELD(runAnimation);
    FIELD(getHitAnimations);
    FIELD(attackAnimations);
    FIELD(frontStabAnimation);
    FIELD(backStabAnimation);
    FIELD(stepSoundSync);
    FIELD(enemies);
    FIELD(level);
    FIELD(stabReaction);
    FIELD(runSpeed);
    FIELD(animationSpeedcorrection);
    FIELD(runAnimationSpeedcorrection);
    FIELD(walkSpeed);
    FIELD(viewDistance);
    FIELD(attackDistance);
    FIELD(defaultDamage);
    FIELD(damage);
    MESSAGE(ApplyMultiplyers);
    // The knife's sender uses the plain names "BackStab" and "FrontStab"; they are routed to the
    // wrappers because the methods of those names are routines that have to be started.
    MESSAGE_AS("BackStab", BackStabMessage);
    MESSAGE_AS("FrontStab", FrontStabMessage);
    MESSAGE(KillMain);
    MESSAGE(MainRevive);
    MESSAGE(BloodyKill);
    MESSAGE(makeInstantAttack);
    MESSAGE(TurnCollidersOff);
    MESSAGE(TurnCollidersOn);
}

// Gives OnFrame something to call until OnStart enters the chase.
ArenaBot::ArenaBot() { currentAction = ACTION(Wait); }

void ArenaBot::OnCreate() {
    AssignAnimations();
    AssignOwnVariables();
    LegacyAwake();
}

void ArenaBot::OnStart() {
    // The target and the agent's speed must be set before Follow, which does nothing useful
    // without a target.
    setBotUp();
    LegacyStart();
    Follow();
}

void ArenaBot::AssignAnimations() {
    stabRotationTimer = Timer{};
    thisAnimation = GetComponent<Animation>();
    if (!thisAnimation) return;
    // Clips are registered under their own names, and WalkAnimationController looks their states
    // up by the same name. Unset clips are skipped, so a bot may lack some of them.
    auto add = [this](const ClipPtr& clip, int layer, bool additive) {
        if (!clip) return;
        AnimationState* state = thisAnimation->AddClip(clip, clip->name);
        state->layer = layer;
        if (additive) state->blendMode = AnimationBlendMode::Additive;
    };
    add(stayAnimation, 0, false);
    CrossFadeTo(stayAnimation, kStayFade);
    add(walkAnimation, kWalkLayer, false);
    add(runAnimation, kRunLayer, false);
    add(frontStabAnimation, kStabLayer, false);
    add(backStabAnimation, kStabLayer, false);
    // Flinches are additive, so they play over the current movement instead of replacing it.
    for (const ClipPtr& clip : getHitAnimations) add(clip, kHitLayer, true);
    for (const ClipPtr& clip : attackAnimations) add(clip, 0, false);
}

void ArenaBot::AssignOwnVariables() {
    mainDamageRec = GetComponent<MainDamageReciever>();
    navAgent = GetComponent<NavMeshAgent>();
    soundManager = GetComponent<AISoundManager>();
    thisTransform = &object();
    thisCollider = GetComponent<Collider>();
    searchTimer = Timer{};
    lastActionTimer = Timer{};
}

void ArenaBot::setBotUp() {
    FindTarget();
    if (navAgent) navAgent->speed = runSpeed;
}

void ArenaBot::ApplyMultiplyers(Vec2 mul) {
    healthMult = mul.x;
    damageMult = mul.y;
    // Health is set afresh from defaultHealth, not scaled from its present value, so a call in
    // mid-fight also undoes damage taken. The damage below is cut to a whole number: 5 times 1.5
    // gives 7.
    if (mainDamageRec) mainDamageRec->health = mul.x * mainDamageRec->defaultHealth;
    damage = static_cast<int>(static_cast<float>(defaultDamage) * damageMult);
}

void ArenaBot::OnFrame() {
    if (Dead()) return;
    currentAction();
    // Must come before BotIsInvisible, which may switch off the footsteps that this call switches
    // on.
    WalkAnimationController();
    BotIsInvisible();
    LegacyUpdate();
    if (stabInProcess) LerpingPosRot();
}

// ------------------------------------------------------------- the chase

void ArenaBot::FindTarget() {
    // targetObject may later move to another enemy in sight, while playerObject stays the listener
    // for the footsteps.
    targetObject = LevelControl::player.get();
    playerObject = LevelControl::player.get();
}

void ArenaBot::FollowTarget() {
    if (!navAgent || !navAgent->IsActiveAndEnabled() || !targetObject) return;
    // An attack stops the agent, so it has to be resumed before it takes a new destination.
    navAgent->Resume();
    navAgent->SetDestination(targetObject->position());
}

void ArenaBot::Follow() {
    FollowTarget();
    currentAction = ACTION(Following);
    searchTimer.Reset();
}

void ArenaBot::Following() {
    // The sight check comes first because it may replace targetObject, and the radius is then
    // measured to the new one. While no attack starts, the path is renewed every half second to
    // keep up with a moving target.
    if (InStraightView() && InAttackRadius()) {
        BotAttack();
    } else if (searchTimer.Seconds() > kPathRefreshSeconds) {
        Follow();
    }
}

bool ArenaBot::InStraightView() {
    // Losing sight does not end the chase: the target goes back to the player and Following
    // carries on.
    if (!AIHelper::FoundEnemy(object(), viewDistance, kViewAngle, static_cast<uint32_t>(enemies))) {
        FindTarget();
        return false;
    }
    // FoundEnemy leaves its find in the shared AIHelper::enemy, so it is read right after the
    // call, before another bot's query can overwrite it.
    Object* seen = AIHelper::enemy.get().Get();
    if (seen && seen != targetObject.Get()) targetObject = seen;
    return true;
}

bool ArenaBot::InAttackRadius() {
    return targetObject && AIHelper::ArrivedAtPosition(object().position(), targetObject->position(), attackDistance);
}

void ArenaBot::BotAttack() { MakeSimpleAttack(); }

void ArenaBot::MakeSimpleAttack() {
    StopAgent();
    // Allows exactly one blow for this attack; MakingSimpleAttack sets it again when the blow is
    // tried, hit or miss.
    damageDone = false;
    if (soundManager) soundManager->MeleeGuyAttack(0);
    if (!attackAnimations.empty())
        CrossFadeTo(attackAnimations[Random::Range(0, static_cast<int>(attackAnimations.size()))], kStrikeFade);
    currentAction = ACTION(MakingSimpleAttack);
    lastActionTimer.Reset();
}

void ArenaBot::MakingSimpleAttack() {
    RotateToTarget();
    // The first attack clip sets the timing whichever clip was picked. At 1.2 s the blow comes
    // just after 0.6 s and the chase resumes after 1.2 s. Without clips both happen on successive
    // frames.
    float strike = attackAnimations.empty() ? 0 : ClipLength(attackAnimations[0]);
    if (!damageDone && lastActionTimer.Seconds() > strike / 2) {
        HurtTarget();
        damageDone = true;
        return;
    }
    if (lastActionTimer.Seconds() > strike) Follow();
}

void ArenaBot::HurtTarget() {
    if (!targetObject) return;
    // Distance is measured again when the blow lands, so a target that has moved 2 m or more away
    // by then is missed.
    if (math::Distance(object().position(), targetObject->position()) >= kStrikeReach) return;
    if (soundManager) soundManager->MeleeHit();
    DamageParams blow(&object(), targetObject->position() + Vec3(0, kStrikeHeight, 0), kStrikePush,
                      static_cast<float>(damage));
    targetObject->SendMessage("GetDamage", Value::Record(blow));
}

bool ArenaBot::RotateToTarget() {
    if (!targetObject) return false;
    Vec3 toTarget = targetObject->position() - object().position();
    // A zero vector has no direction to look along.
    if (glm::length(toTarget) <= 0) return false;
    // Turns by a share of the remaining angle, so the turn slows as it closes: a 0.02 s frame
    // covers a tenth of it. Only the yaw is kept, so the bot does not tilt toward a higher or
    // lower target.
    Quat turned = math::Slerp(object().rotation(), math::LookRotation(toTarget), kTurnRate * Time::delta);
    object().SetRotation(math::WithYaw(object().rotation(), math::EulerAngles(turned).y));
    return false;
}

// ------------------------------------------------------------- walking and its sound

void ArenaBot::WalkAnimationController() {
    horizontalVelocity = navAgent ? navAgent->velocity() : Vec3(0);
    float s = glm::length(horizontalVelocity);
    Animation* ani = thisAnimation.Get();
    auto state = [ani](const ClipPtr& clip) { return ani && clip ? ani->GetState(clip->name) : nullptr; };
    if (s > kMovingThreshold) {
        // With walkSpeed 1 the run starts above 1.1 m/s. At 2 m/s and runSpeed 4, the run clip
        // gets weight 0.5 and half its corrected speed.
        if (s > walkSpeed + kMovingThreshold) {
            if (AnimationState* run = state(runAnimation)) run->speed = s / runSpeed * animationSpeedcorrection;
            BlendClip(runAnimation, s / runSpeed, 0.2f);
            BlendClip(walkAnimation, 0, 0.4f);
        } else {
            if (AnimationState* walk = state(walkAnimation))
                walk->speed = runAnimationSpeedcorrection * (s / walkSpeed * 1.5f);
            BlendClip(walkAnimation, 1, 0.5f);
            BlendClip(runAnimation, 0, 0.2f);
        }
        if (soundManager) {
            soundManager->autoplaySteps = true;
            soundManager->stepDelay = stepSoundSync.Evaluate(s);
            soundManager->volumeChange = s / kStepVolumeSpeed;
        }
    } else {
        if (soundManager) soundManager->autoplaySteps = false;
        BlendClip(runAnimation, 0, 0.2f);
        BlendClip(walkAnimation, 0, 0.4f);
    }
}

// The work is in the side effect; the result is false in both cases. A clear line between bot and
// player silences the steps, and a blocked one leaves them as WalkAnimationController set them.
bool ArenaBot::BotIsInvisible() {
    if (!playerObject) return false;
    Vec3 up(0, kSightHeight, 0);
    bool hidden =
        Physics::Linecast(object().position() + up, playerObject->position() + up, static_cast<uint32_t>(level));
    if (!hidden && soundManager) soundManager->autoplaySteps = false;
    return false;
}

// ------------------------------------------------------------- small helpers

void ArenaBot::StopAllAnimation() {
    if (thisAnimation) thisAnimation->Stop();
}

// Acts on the collider cached by AssignOwnVariables, so it does nothing before that has run or
// when none was found.
void ArenaBot::SetRootCollider(bool on) {
    if (thisCollider) thisCollider->SetEnabled(on);
}

}  // namespace game
