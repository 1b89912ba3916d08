// The melee bot's set-up, its frame, watching, the chase and the strike.
#include "enemies/melee/SimpleBot.h"

#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/gunmen/UbotWeapon.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "level/common/DamageParams.h"
#include "level/queries/AIHelper.h"
#include "level/queries/LevelUtils.h"

namespace game {

COMPONENT(SimpleBot, ProtoEnemy) {
    FIELD(stayAnimation);
    FIELD(walkAnimation);
    FIELD(runAnimation);
    FIELD(getHitAnimations);
    FIELD(attackAnimations);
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
    FIELD(attackAniTime);
    FIELD(damage);
    FIELD(simpleAttackRadius);
    FIELD(targetObject);
    MESSAGE(makeInstantAttack);
    MESSAGE(KillMain);
    MESSAGE(MainRevive);
    MESSAGE(HurtTarget);
    MESSAGE(TurnCollidersOff);
    MESSAGE(TurnCollidersOn);
}

SimpleBot::SimpleBot() {
    currentAction = ACTION(Wait);
    // Part of the stored data: a new bot measures its first hit from the start.
    lastMoveTimer.Reset();
}

// Leaves the bot in Wait: it neither watches nor chases until makeInstantAttack or another call
// gives it a state.
void SimpleBot::OnCreate() {
    currentAction = ACTION(Wait);
    AssignAnimations();
    AssignOwnVariables();
    LegacyAwake();
}

// Returns null when the Animation or the clip is missing, so callers that use the state must check
// it.
AnimationState* SimpleBot::AddClipOnLayer(const ClipPtr& clip, int layer) {
    if (!thisAnimation || !clip) return nullptr;
    AnimationState* state = thisAnimation->AddClip(clip, clip->name);
    if (state) state->layer = layer;
    return state;
}

void SimpleBot::AssignAnimations() {
    thisAnimation = GetComponent<Animation>();
    if (!thisAnimation) return;
    if (stayAnimation) {
        AddClipOnLayer(stayAnimation, 0);
        CrossFadeTo(stayAnimation, kStayFade);
    }
    AddClipOnLayer(walkAnimation, kWalkLayer);
    AddClipOnLayer(runAnimation, kRunLayer);
    // Additive clips are laid over the motion that is playing, so a flinch does not replace the
    // walk or the strike.
    for (const ClipPtr& clip : getHitAnimations)
        if (AnimationState* state = AddClipOnLayer(clip, kHitLayer)) state->blendMode = AnimationBlendMode::Additive;
    for (const ClipPtr& clip : attackAnimations) AddClipOnLayer(clip, kAttackLayer);
}

void SimpleBot::AssignOwnVariables() {
    weaponScript = GetComponent<UbotWeapon>();
    mainDamageRec = GetComponent<MainDamageReciever>();
    navAgent = GetComponent<NavMeshAgent>();
    soundManager = GetComponent<AISoundManager>();
    thisTransform = &object();
    thisCollider = GetComponent<Collider>();
    searchTimer = Timer{};
    searchTimer.Reset();
    lastActionTimer = Timer{};
    lastActionTimer.Reset();
}

// The state runs first and may change the agent's orders; the walk animation is then set from the
// agent's velocity. A dead bot skips all of it.
void SimpleBot::OnFrame() {
    if (Dead()) return;
    currentAction();
    WalkAnimationController();
    LegacyUpdate();
}

// ------------------------------------------------------------- start and watching

void SimpleBot::makeInstantAttack(bool attackAtStart) {
    // With true the bot chases an available player at once, without having seen one; with false it
    // waits in Idling until one comes into view.
    if (attackAtStart) {
        Initialize();
        Follow();
    } else {
        Idle();
    }
}

void SimpleBot::Initialize() {
    setBotUp();
    LegacyStart();
}

void SimpleBot::setBotUp() {
    FindTarget();
    if (navAgent) navAgent->speed = runSpeed;
}

void SimpleBot::FindTarget() { targetObject = LevelUtils::GetAvailablePlayer(object().position()); }

void SimpleBot::Idle() {
    Initialize();
    currentAction = ACTION(Idling);
}

void SimpleBot::Idling() {
    if (FoundEnemy()) Follow();
}

// Leaves the member it found in AIHelper::enemy, which is shared, so FoundEnemy and InStraightView
// read it straight after the call.
bool SimpleBot::SeesMember() const {
    return AIHelper::FoundEnemy(object(), viewDistance, kViewAngle, static_cast<uint32_t>(enemies));
}

bool SimpleBot::FoundEnemy() {
    if (!SeesMember()) return false;
    if (soundManager) soundManager->SearchReaction();
    targetObject = AIHelper::enemy.get();
    return true;
}

// ------------------------------------------------------------- the chase

void SimpleBot::FollowTarget() {
    // A bot that never got a start message (one an ambush made new) has no
    // target yet when a hit sends it chasing.
    if (!targetObject) Initialize();
    if (!AgentActive() || !targetObject) return;
    // Undoes the StopAgent of the last strike; MakingSimpleAttack comes back through Follow for
    // this.
    navAgent->Resume();
    navAgent->SetDestination(targetObject->position());
}

// Serves both to begin the chase and to refresh it: each call sends the agent to where the target
// is now and restarts searchTimer.
void SimpleBot::Follow() {
    FollowTarget();
    currentAction = ACTION(Following);
    searchTimer.Reset();
}

// A strike needs sight and range in the same frame. Otherwise the destination is renewed only
// every kPathRefreshSeconds, and in between the agent heads for where the target was.
void SimpleBot::Following() {
    if (InStraightView() && InAttackRadius()) {
        BotAttack();
    } else if (searchTimer.Seconds() > kPathRefreshSeconds) {
        Follow();
    }
}

bool SimpleBot::InStraightView() {
    if (!SeesMember()) {
        // Losing sight does not end the chase: the bot takes an available player as its target and
        // goes on following.
        FindTarget();
        return false;
    }
    Object* seen = AIHelper::enemy.get().Get();
    // Switches to the member in view, so the range test that follows measures the distance to the
    // one the bot can see.
    if (seen && seen != targetObject.Get()) targetObject = seen;
    return true;
}

bool SimpleBot::InAttackRadius() {
    return targetObject && math::Distance(object().position(), targetObject->position()) < attackDistance;
}

// ------------------------------------------------------------- the strike

void SimpleBot::BotAttack() { MakeSimpleAttack(); }

void SimpleBot::MakeSimpleAttack() {
    StopAgent();
    ClipPtr clip = AnyOf(attackAnimations);
    if (soundManager) soundManager->MeleeGuyAttack(0);
    CrossFadeTo(clip, kAttackFade);
    // Overwrites the stored field on each strike, since the clips may differ in length;
    // MakingSimpleAttack waits this long before the chase goes on.
    attackAniTime = ClipLength(clip);
    currentAction = ACTION(MakingSimpleAttack);
    lastActionTimer.Reset();
}

void SimpleBot::MakingSimpleAttack() {
    RotateToTarget();
    if (lastActionTimer.Seconds() > attackAniTime) Follow();
}

void SimpleBot::HurtTarget() {
    if (!targetObject) return;
    // Range is measured again when the blow lands, against simpleAttackRadius and not
    // attackDistance: with a radius of 2, a target that has backed off to 2 or more is missed.
    if (math::Distance(object().position(), targetObject->position()) >= simpleAttackRadius) return;
    if (soundManager) soundManager->MeleeHit();
    DamageParams blow(&object(), targetObject->position() + Vec3(0, kStrikeHeight, 0), kStrikePush,
                      static_cast<float>(damage) * damageMultiplier);
    targetObject->SendMessage("GetDamage", Value::Record(blow));
}

bool SimpleBot::RotateToTarget() {
    if (!targetObject) return false;
    Vec3 toTarget = targetObject->position() - object().position();
    // A target at the very same spot gives no direction to look in.
    if (glm::length(toTarget) <= 0) return false;
    // Turns by a share of the angle that is left, so the turn slows as it closes: a rate of 5 at
    // 0.02 seconds a frame covers a tenth, 9 of 90 degrees.
    Quat turned = math::Slerp(object().rotation(), math::LookRotation(toTarget), kTurnRate * Time::delta);
    // Takes over the yaw alone, so a target higher or lower does not tilt the bot.
    object().SetRotation(math::WithYaw(object().rotation(), math::EulerAngles(turned).y));
    return false;
}

// ------------------------------------------------------------- walking and its sound

void SimpleBot::WalkAnimationController() {
    // Holds the agent's whole velocity, height included; a bot without an agent counts as standing
    // still.
    horizontalVelocity = navAgent ? navAgent->velocity() : Vec3(0);
    float speed = glm::length(horizontalVelocity);
    // Gives null when the Animation or the clip is missing, hence the checks where it is used.
    auto state = [this](const ClipPtr& clip) {
        return thisAnimation && clip ? thisAnimation->GetState(clip->name) : nullptr;
    };
    if (speed <= kMovingThreshold) {
        if (soundManager) soundManager->autoplaySteps = false;
        BlendClip(runAnimation, 0, kRunBlendOut);
        BlendClip(walkAnimation, 0, kWalkBlendOut);
        return;
    }
    // Anything clearly above walking pace counts as a run. At speed 3 with a runSpeed of 4, the
    // run clip gets a weight of 0.75 and its pace is 0.75 times the correction.
    if (speed > walkSpeed + kMovingThreshold) {
        if (AnimationState* run = state(runAnimation)) run->speed = speed / runSpeed * animationSpeedcorrection;
        BlendClip(runAnimation, speed / runSpeed, kRunBlendIn);
        BlendClip(walkAnimation, 0, kWalkBlendOut);
    } else {
        if (AnimationState* walk = state(walkAnimation))
            walk->speed = runAnimationSpeedcorrection * speed / walkSpeed * kWalkClipPace;
        // The walk clip gets full weight at any walking speed; slow steps show only in its pace.
        BlendClip(walkAnimation, 1, kWalkBlendIn);
        BlendClip(runAnimation, 0, kRunBlendOut);
    }
    if (soundManager) {
        soundManager->autoplaySteps = true;
        // The stepSoundSync curve turns the current speed into the delay between steps, so the
        // sound keeps up with the legs.
        soundManager->stepDelay = stepSoundSync.Evaluate(speed);
        soundManager->volumeChange = speed / kStepVolumeSpeed;
    }
}

// ------------------------------------------------------------- small helpers

bool SimpleBot::AgentActive() const { return navAgent && navAgent->IsActiveAndEnabled(); }

ClipPtr SimpleBot::AnyOf(const std::vector<ClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    // Range leaves out its upper bound, so the index stays below size(); the check above is needed
    // because an empty list has no index 0.
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace game
