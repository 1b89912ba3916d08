/*
 * Turns clips into named, layered states on an Animation and then works on those names alone. A
 * setup call has to come first, since it finds the Animation and registers the kStates table;
 * until then the playing methods return without effect. Each frame OnFrame stores the agent's
 * velocity and runs currentAnimation, which blends locomotion from it in Free or a turn on the
 * spot in Aimed; both measure turning against lastEulerAnglesY. OnLateFrame then steers the head
 * bone. Stab clips come and go at run time: a Load method registers the enemy's half and returns
 * the player's half to the caller.
 */
#include "enemies/gunmen/UbotAnimation.h"

#include "enemies/gunmen/AISoundManager.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"

namespace game {

// Values found or computed at run time, such as thisAnimation, tilt and lastHeadRotation, are left
// out of this list.
COMPONENT(UbotAnimation, Component) {
    FIELD(additiveReload);
    FIELD(spine);
    FIELD(lLeg);
    FIELD(rLeg);
    FIELD(head);
    FIELD(headTarget);
    FIELD(walkSpeed);
    FIELD(runSpeed);
    FIELD(stepSoundSync);
    FIELD(standartAnimations);
    FIELD(stabAnimations);
    FIELD(stabOverrideAni);
}

namespace {

// Paths are relative to the component's object and are used by ManualSetup alone, for bones that
// are still empty.
constexpr const char* kSpinePath = "metarig/hips/spine";
constexpr const char* kHeadPath = "metarig/hips/spine/chest/neck/head";
constexpr const char* kLeftLegPath = "metarig/hips/thigh_L";
constexpr const char* kRightLegPath = "metarig/hips/thigh_R";

// Each gunman draws its own Stay rate from this range, so a group does not idle in step.
constexpr float kStayMinSpeed = 0.9f, kStayMaxSpeed = 1.1f;
constexpr float kAimSpeed = 0.7f;
constexpr float kStrafeRightBelow = 50;  // degrees off the right axis: moving right
constexpr float kStrafeLeftAbove = 110;  // and moving left
constexpr float kLeanPerDegree = 1.0f / 3;
constexpr float kAimedTurnPerDegree = 2;
// Negative, so a growing yaw plays the Turn clip backwards and a shrinking one plays it forwards.
constexpr float kAimedTurnSpeed = -0.5f;
constexpr float kHeadEaseBack = 10;  // per second
constexpr float kHeadFollow = 20;    // per second

// One row of the state table. The clip is a pointer to member, so the same constant table can be
// read against the clip set of any gunman. An empty optional clip is skipped silently; an empty
// required one is reported.
struct StateSetup {
    const char* name;
    ClipPtr StandartUbotAnimations::*clip;
    int layer;
    bool optional;
};

// In the order the set is assigned.
constexpr StateSetup kStates[] = {
    {"Stay", &StandartUbotAnimations::stay, 0, false},
    {"Walk", &StandartUbotAnimations::walk, 1, false},
    {"Run", &StandartUbotAnimations::run, 2, false},
    {"TurnARight", &StandartUbotAnimations::turnAroundRight, 1, false},
    {"TurnALeft", &StandartUbotAnimations::turnAroundLeft, 1, false},
    {"RunToStop", &StandartUbotAnimations::runToStop, 4, false},
    {"Aim", &StandartUbotAnimations::aim, 12, true},
    {"Shoot", &StandartUbotAnimations::shoot, 13, true},
    {"Reload", &StandartUbotAnimations::reload, 14, true},
    {"GetHit0", &StandartUbotAnimations::getHit01, 15, false},
    {"GetHit1", &StandartUbotAnimations::getHit02, 15, false},
    {"GetCrit", &StandartUbotAnimations::getCriticalHit, 15, false},
    {"Turn", &StandartUbotAnimations::turn, 14, true},
    {"Strafe", &StandartUbotAnimations::strafe, 3, true},
    {"CloseHit", &StandartUbotAnimations::closeHit, 16, true},
    {"TiltLeft", &StandartUbotAnimations::tiltLeft, 0, false},
    {"TiltRight", &StandartUbotAnimations::tiltRight, 0, false},
    {"HearSound", &StandartUbotAnimations::hearSound, 1, false},
};

float Yaw(const Object& o) { return math::EulerAngles(o.rotation()).y; }

}  // namespace

// Binds the mode to this component unless it already is. An action owned by something else would
// run on that owner, while a mode already chosen here is kept.
void UbotAnimation::OnCreate() {
    if (currentAnimation.Owner() != GetHandle()) currentAnimation = ACTION(Free);
}

// Repeats the binding check of OnCreate, so setup leaves a usable mode whether or not OnCreate has
// run.
void UbotAnimation::FindComponents() {
    thisAnimation = GetComponent<Animation>();
    soundManager = GetComponent<AISoundManager>();
    if (currentAnimation.Owner() != GetHandle()) currentAnimation = ACTION(Free);
}

// Bones already assigned win over the path search. The search has to come before AssignAnimations,
// which reads the spine and leg references while it creates the Reload and Strafe states.
void UbotAnimation::ManualSetup() {
    FindComponents();
    if (!spine) spine = object().Find(kSpinePath);
    if (!head) head = object().Find(kHeadPath);
    if (!lLeg) lLeg = object().Find(kLeftLegPath);
    if (!rLeg) rLeg = object().Find(kRightLegPath);
    AssignAnimations();
}

// Leaves the bone references as they are. A missing spine or leg then only means that its mixing
// transform is not added.
void UbotAnimation::ManualSetupLegacy() {
    FindComponents();
    AssignAnimations();
}

void UbotAnimation::OnStart() { navigate = GetComponent<NavMeshAgent>(); }

void UbotAnimation::OnFrame() {
    // Stored before the mode runs, because Free reads it. Without an agent the speed is zero and
    // Free takes its standing branch.
    horizontalVelocity = navigate ? navigate->velocity() : Vec3(0);
    currentAnimation();
}

std::vector<std::string_view> UbotAnimation::MissingClips() const {
    std::vector<std::string_view> names;
    // Same test as the error branch in AssignAnimations, so this lists what that method would log.
    for (const StateSetup& setup : kStates)
        if (!(standartAnimations.*setup.clip) && !setup.optional) names.emplace_back(setup.name);
    return names;
}

void UbotAnimation::AssignAnimations() {
    if (!thisAnimation) return;
    Animation& ani = *thisAnimation;
    for (const StateSetup& setup : kStates) {
        const ClipPtr& clip = standartAnimations.*setup.clip;
        if (!clip && setup.optional) continue;
        if (!clip) {
            Log::Error("{}: UbotAnimation has no clip for \"{}\"", object().Path(), setup.name);
            continue;
        }
        // The state takes the table's name, not the clip's own, so later calls can use fixed names
        // whatever clip was supplied.
        AnimationState* state = ani.AddClip(clip, setup.name);
        state->layer = setup.layer;
        std::string_view name = setup.name;
        if (name == "Stay") state->speed = Random::Range(kStayMinSpeed, kStayMaxSpeed);
        if (name == "Aim") state->speed = kAimSpeed;
        // Reload plays once. With additiveReload set and a spine found, it is mixed from the
        // spine, so the legs can keep their locomotion.
        if (name == "Reload") {
            state->wrapMode = WrapMode::Once;
            if (additiveReload && spine) state->AddMixingTransform(spine.Get(), true);
        }
        // Strafe is tied to the legs that were found, which leaves the upper body to the other
        // states.
        if (name == "Strafe") {
            if (lLeg) state->AddMixingTransform(lLeg.Get(), true);
            if (rLeg) state->AddMixingTransform(rLeg.Get(), true);
        }
        // Additive, so that a lean is laid over the current pose rather than replacing it.
        if (name == "TiltLeft" || name == "TiltRight") state->blendMode = AnimationBlendMode::Additive;
    }
    // Needs the states registered above. Taking the present yaw as the reference keeps the first
    // Lean or Aimed call from seeing a turn that never happened.
    ani.Play("Stay");
    lastEulerAnglesY = Yaw(object());
}

// Registers the clip under its own name at zero weight, so nothing shows until a caller blends or
// fades that name in.
void UbotAnimation::AssignCustomAnimation(const ClipPtr& newAnimation, int layer) {
    if (!thisAnimation || !newAnimation) return;
    AnimationState* state = thisAnimation->AddClip(newAnimation, newAnimation->name);
    state->layer = layer;
    thisAnimation->Blend(newAnimation->name, 0, 0);
}

// Both by value: the clip and the name may belong to the state this removes.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void UbotAnimation::ReplaceAnimation(ClipPtr newAnimation,
                                     std::string oldAnimationName) {  // NOLINT(performance-unnecessary-value-param)
    if (!thisAnimation) return;
    AnimationState* old = thisAnimation->GetState(oldAnimationName);
    // The same clip is already in place, so the running state is not torn down and restarted.
    if (old && old->clip() == newAnimation) return;
    thisAnimation->RemoveClip(oldAnimationName);
    // The new clip keeps the old name, so callers need no change. Its layer is 2, the one Run has
    // in kStates, whatever layer the old state was on.
    if (AnimationState* state = thisAnimation->AddClip(newAnimation, oldAnimationName)) state->layer = 2;
}

void UbotAnimation::HeadStartPointTo(Ref<Object>) {}

// An empty target makes OnLateFrame return at once, so the head is left to the playing clips with
// no easing back.
void UbotAnimation::ReleaseHeadTarget() { headTarget = Ref<Object>(); }

// Both branches blend from lastHeadRotation, the result of the previous call, and not from the
// bone's present rotation, so the turn builds up over frames even if a clip has posed the bone
// since. At a delta of 0.016 s the follow rate of 20 covers 0.32 of the remaining way per frame.
void UbotAnimation::OnLateFrame() {
    if (!headTarget || !head) return;
    Object& bone = *head;
    Vec3 toTarget = headTarget->position() - bone.position();
    headAngle = math::Angle(toTarget, object().forward());
    // Target too far to the side: ease back toward the rotation the bone has now. The angle is
    // measured to the target's own position, without the raised look point used below.
    if (headAngle >= kHeadLookLimit) {
        bone.SetRotation(math::Slerp(lastHeadRotation, bone.rotation(), Time::delta * kHeadEaseBack));
    } else {
        // The rig's head runs along its local -x: a look rotation needs a
        // quarter turn about z to become the bone's.
        Vec3 look = headTarget->position() + Vec3(0, kHeadLookHeight, 0) - bone.position();
        Quat wanted = math::LookRotation(look) * math::Euler(0, 0, -90);
        bone.SetRotation(math::Slerp(lastHeadRotation, wanted, Time::delta * kHeadFollow));
    }
    lastHeadRotation = bone.rotation();
}

bool UbotAnimation::HasState(std::string_view name) { return thisAnimation && thisAnimation->GetState(name); }

float UbotAnimation::StateLength(std::string_view name) {
    AnimationState* state = thisAnimation ? thisAnimation->GetState(name) : nullptr;
    return state ? state->length() : 0;
}

void UbotAnimation::SetSpeed(std::string_view name, float speed) {
    if (AnimationState* state = thisAnimation ? thisAnimation->GetState(name) : nullptr) state->speed = speed;
}

// The angle runs from 0 for straight right through 90 for forward or back to 180 for straight
// left. At 30 the clip plays forwards, at 150 the same clip plays backwards, and from 50 to 110
// inclusive it fades out.
void UbotAnimation::SideStep(float weight, float speed, float rightAngle) {
    // The strafe clip is optional; without it the legs just walk or run.
    if (!HasState("Strafe")) return;
    if (rightAngle < kStrafeRightBelow) {
        thisAnimation->Blend("Strafe", weight, 0.3f);
        SetSpeed("Strafe", speed);
    } else if (rightAngle <= kStrafeLeftAbove) {
        thisAnimation->Blend("Strafe", 0, 0.3f);
    } else {
        thisAnimation->Blend("Strafe", weight, 0.3f);
        SetSpeed("Strafe", -speed);
    }
}

// Turns the yaw change since the last call into a lean, scaled by speed: 1.5 degrees at 1 m/s
// gives a tilt of 0.5, and at 2 m/s the full 1. The caller must have checked thisAnimation.
void UbotAnimation::Lean(float speed) {
    float yaw = Yaw(object());
    tilt = glm::clamp((yaw - lastEulerAnglesY) * kLeanPerDegree * speed, -1.0f, 1.0f);
    thisAnimation->Blend("TiltRight", -tilt, 0.3f);
    thisAnimation->Blend("TiltLeft", tilt, 0.3f);
    lastEulerAnglesY = yaw;
}

void UbotAnimation::Free() {
    if (!thisAnimation) return;
    Animation& ani = *thisAnimation;
    if (standartAnimations.turn) ani.Blend("Turn", 0, 0.3f);
    Vec3 v = horizontalVelocity;
    float m = glm::length(v);
    // A zero vector has no direction, so the angle is computed only for a moving body.
    float a = m > 0 ? math::Angle(v, object().right()) : 0;
    if (m <= walkSpeed + kWalkMargin) {
        // Standing: the locomotion states fade out and Stay, started during setup, is what
        // remains. Lean still runs to keep the yaw reference current.
        if (m <= kStandingSpeed) {
            if (soundManager) soundManager->autoplaySteps = false;
            ani.Blend("Run", 0, 0.2f);
            ani.Blend("Walk", 0, 0.2f);
            if (HasState("Strafe")) ani.Blend("Strafe", 0, 0.2f);
            Lean(m);
            return;
        }
        SideStep(m, m, a);
        // The clip's rate follows the real speed to keep the feet from sliding: with walkSpeed 1,
        // a body at 0.5 m/s plays Walk at half rate.
        SetSpeed("Walk", m / walkSpeed);
        ani.Blend("Walk", 1, 0.2f);
        ani.Blend("Run", 0, 0.2f);
    } else {
        // One ratio serves as both weight and rate: 1.5 m/s with runSpeed 3 gives 0.5.
        float share = m / runSpeed;
        SideStep(share, share, a);
        SetSpeed("Run", share);
        ani.Blend("Run", share, 0.2f);
    }
    // Steps get closer or further apart by the curve, and louder in proportion to speed: 3 m/s
    // gives 3 / 6 = 0.5.
    if (soundManager) {
        soundManager->autoplaySteps = true;
        soundManager->stepDelay = stepSoundSync.Evaluate(m);
        soundManager->volumeChange = m / kStepVolumeSpeed;
    }
    Lean(m);
}

// Turning on the spot. The yaw change sets both weight and rate of Turn: 0.25 degrees gives a tilt
// of 0.5, so weight 0.5 and rate -0.25. Step sounds stop even when there is no Animation.
void UbotAnimation::Aimed() {
    if (soundManager) soundManager->autoplaySteps = false;
    if (!thisAnimation) return;
    Animation& ani = *thisAnimation;
    ani.Blend("TiltRight", 0, 0.1f);
    ani.Blend("TiltLeft", 0, 0.1f);
    float yaw = Yaw(object());
    tilt = glm::clamp((yaw - lastEulerAnglesY) * kAimedTurnPerDegree, -1.0f, 1.0f);
    SetSpeed("Turn", tilt * kAimedTurnSpeed);
    ani.Blend("Turn", std::abs(tilt), 0.2f);
    lastEulerAnglesY = yaw;
}

void UbotAnimation::AnimateBackStab() {
    if (AnimationState* state = thisAnimation ? thisAnimation->GetState("BackStab") : nullptr) {
        // Rewinds first, so a repeated stab starts from its beginning. The state exists only after
        // a back stab clip has been added.
        state->SetNormalizedTime(0);
        thisAnimation->CrossFade("BackStab", 0.2f);
    }
}

void UbotAnimation::AnimateFrontStab() {
    if (AnimationState* state = thisAnimation ? thisAnimation->GetState("FrontStab") : nullptr) {
        state->SetNormalizedTime(0);
        thisAnimation->CrossFade("FrontStab", 0.2f);
    }
}

// Drops both stab states, so the stab methods do nothing until clips are loaded again. The mode
// returns to Free even without an Animation.
void UbotAnimation::ReviveAnimations() {
    if (thisAnimation) {
        thisAnimation->RemoveClip("BackStab");
        thisAnimation->RemoveClip("FrontStab");
        thisAnimation->Play("Stay");
    }
    currentAnimation = ACTION(Free);
}

void UbotAnimation::AnimateGettingHit() {
    if (!thisAnimation) return;
    // The upper bound is excluded, so the draw is 0 or 1 and each clip has an even chance.
    thisAnimation->CrossFade(Random::Range(0, 2) == 0 ? "GetHit0" : "GetHit1", 0.2f);
}

void UbotAnimation::AnimateCriticalHit() {
    if (thisAnimation) thisAnimation->CrossFade("GetCrit", 0.2f);
}

void UbotAnimation::AnimateSoundReaction() {
    if (thisAnimation) thisAnimation->CrossFade("HearSound", 0.2f);
}

void UbotAnimation::AnimateAiming() {
    if (thisAnimation) thisAnimation->CrossFade("Aim", 0.2f);
}

void UbotAnimation::AnimateShoot() {
    if (thisAnimation) thisAnimation->CrossFade("Shoot", 0.1f);
}

void UbotAnimation::AnimateDisaim() {
    if (thisAnimation) thisAnimation->Blend("Aim", 0, 0.3f);
}

void UbotAnimation::AnimateReloading() {
    if (thisAnimation) thisAnimation->CrossFade("Reload", 0.1f);
}

// Measured on the right-hand clip for either side; 0 when that state does not exist.
float UbotAnimation::GetTurnTime() { return StateLength("TurnARight"); }

// Only the sign of side counts; 0 asks for no turn.
void UbotAnimation::AnimateTurnAround(int side) {
    if (!thisAnimation || side == 0) return;
    thisAnimation->CrossFade(side > 0 ? "TurnARight" : "TurnALeft", 0.1f);
}

void UbotAnimation::AnimateStoppng() {
    if (thisAnimation) thisAnimation->CrossFade("RunToStop", 0.2f);
}

// Removing first leaves one state per name. An empty clip therefore clears the stab. The layer,
// 20, lies above every layer in kStates, whose highest is 16.
void UbotAnimation::AddStab(const ClipPtr& clip, const char* name) {
    if (!thisAnimation) return;
    thisAnimation->RemoveClip(name);
    if (!clip) return;
    if (AnimationState* state = thisAnimation->AddClip(clip, name)) state->layer = kStabLayer;
}

void UbotAnimation::AddNewFrontStab(const ClipPtr& aniClip) { AddStab(aniClip, "FrontStab"); }

void UbotAnimation::AddNewBackStab(const ClipPtr& aniClip) { AddStab(aniClip, "BackStab"); }

// The result points into stabOverrideAni, so it must not be kept across a change to that vector.
const StabAnimation* UbotAnimation::OverrideFor(int knifeId) const {
    for (const StabOverride& entry : stabOverrideAni)
        if (entry.knifeId == knifeId) return &entry.stabAnimations;
    return nullptr;
}

// The knife makes no difference here: front stabs take both halves from the default set.
ClipPtr UbotAnimation::LoadFrontStabAnimations(int) {
    AddNewFrontStab(stabAnimations.frontEnemyAni);
    return stabAnimations.frontPlayerAni;
}

// Each half falls back by itself: an override with only a player clip is paired with the default
// enemy clip.
ClipPtr UbotAnimation::LoadBackStabAnimations(int knifeId) {
    const StabAnimation* entry = OverrideFor(knifeId);
    ClipPtr enemy = entry && entry->backEnemyAni ? entry->backEnemyAni : stabAnimations.backEnemyAni;
    ClipPtr member = entry && entry->backPlayerAni ? entry->backPlayerAni : stabAnimations.backPlayerAni;
    AddNewBackStab(enemy);
    return member;
}

// The enemy's clip goes in under FrontStab, so AnimateFrontStab plays it, and it replaces whatever
// LoadFrontStabAnimations had put there.
ClipPtr UbotAnimation::LoadFailStabAnimations(int knifeId) {
    const StabAnimation* entry = OverrideFor(knifeId);
    ClipPtr enemy = entry && entry->failEnemyAni ? entry->failEnemyAni : stabAnimations.failEnemyAni;
    ClipPtr member = entry && entry->failPlayerAni ? entry->failPlayerAni : stabAnimations.failPlayerAni;
    AddNewFrontStab(enemy);
    return member;
}

}  // namespace game
