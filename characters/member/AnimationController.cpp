/*
 * Plays a team member's clips by steering the weights, speeds and layers of its Animation.
 * OnCreate finds the sibling components and bones, then ConfigureRig sets up the states. OnFrame
 * runs the step held in currentAnimation before it measures horizontalVelocity, so a step works
 * with the velocity of the frame before. OnFrame also leaves zoomState and correctedFinalRot for
 * OnLateFrame, which twists the upper body with them. The other public methods mostly start or
 * fade a single clip on request, and clips handed in at run time are registered before they are
 * played.
 */
#include "characters/member/AnimationController.h"

#include "characters/ai/CharacterAI.h"
#include "characters/member/MotorMotionInput.h"
#include "characters/member/PlayerDamageReciever.h"
#include "characters/member/PlayerStateMachine.h"
#include "characters/sound/SoundManager.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace game {

COMPONENT(AnimationController, Component) {
    FIELD(weaponHoldAnimation);
    // OnCreate looks up the other bones by path but not the legs, so both must be filled in
    // through these fields before ConfigureRig limits "RickTurn" to them.
    FIELD(lLeg);
    FIELD(rLeg);
    FIELD(stepSoundSync);
    FIELD(spineInfluence);
}

namespace {

// Layers of the rig's clips and of the clips registered at run time.
constexpr int kHoldLayer = 5;
constexpr int kAimLayer = 10;
constexpr int kShootLayer = 11;
constexpr int kReloadLayer = 12;
// Same number as kAimLayer: stab clips and the aim clip share a layer.
constexpr int kStabLayer = 10;
constexpr int kActionLayer = 100;
// One below the lift clip, so that the carry pose is still there when SetOnlyHoldAnimation fades
// the lift away.
constexpr int kCarryPoseLayer = 49;
constexpr int kLiftLayer = 50;
constexpr int kPutDownLayer = 51;

constexpr float kStandSpeed = 0.1f;       // m/s; at or below, standing in Free
constexpr float kWalkTopSpeed = 2;        // m/s; above, running in Free
constexpr float kAimStandSpeed = 0.2f;    // m/s; at or below, standing while aiming
constexpr float kRunClipSpeed = 6;        // m/s at which the run clip plays at rate 1
constexpr float kStrafeClipSpeed = 1.2f;  // m/s at which the strafe clip plays at rate 1

// Leads to the Spine1 bone, not to the root of the rig.
constexpr const char* kRigPath = "metarig/Hips/Spine/Spine1";

// For clips that need only a layer. One that also needs mixing bones, a blend mode or its length
// read is set up by hand in ConfigureRig.
struct ClipSetup {
    const char* name;
    int layer;
};

// The rig's clips with nothing but a layer to set, in set-up order.
constexpr ClipSetup kLocomotionClips[] = {
    {"RickDefaultStay", 0}, {"RickDefaultRun", 2}, {"RickDefaultWalk", 4},
    {"RickBackwards", 4},   {"RickStrafe", 4},     {"RickPickUp", 11},
};
constexpr ClipSetup kActionClips[] = {
    {"RickThrowGrenade", 11}, {"Falling", 31},           {"FallEnd", 32},
    {"FallingToDeath", 33},   {"FrontStab", kStabLayer}, {"BackStab", kStabLayer},
};
constexpr const char* kDeathClips[] = {"DeathFall", "DeathLaying", "DeathRevive"};
constexpr int kDeathLayer = 99;

/// Signed yaw difference in degrees as the turning clip reads it.
float YawOf(const Object& o) { return o.eulerAngles().y; }

}  // namespace

// Reads the same tables as ConfigureRig, so a clip added to a table is listed here too, while
// those set up by hand there are not. The views point at string literals and stay valid after the
// return.
std::vector<std::string_view> AnimationController::ClipsPlayedByName() {
    std::vector<std::string_view> names;
    for (const ClipSetup& clip : kLocomotionClips) names.emplace_back(clip.name);
    for (const ClipSetup& clip : kActionClips) names.emplace_back(clip.name);
    for (const char* name : kDeathClips) names.emplace_back(name);
    return names;
}

// OnFrame calls currentAnimation without testing it, so a step has to be in place from the start.
AnimationController::AnimationController() { currentAnimation = ACTION(Free); }

// ---------------------------------------------------------------- set-up

void AnimationController::OnCreate() {
    soundManager = GetComponent<SoundManager>();
    state = GetComponent<PlayerStateMachine>();
    charAI = GetComponent<CharacterAI>();
    if (Object* global = Find("_global")) motionInput = global->GetComponent<MotorMotionInput>();
    thisAnimation = GetComponent<Animation>();
    Object& self = object();
    chest = self.Find("metarig/Hips/Spine/Spine1/Spine2");
    neck = self.Find("metarig/Hips/Spine/Spine1/Spine2/Neck");
    // Searched below the neck, so a rig without that neck path leaves the head empty as well.
    head = neck ? neck->Find("Head") : nullptr;
    shoulderL = chest ? chest->Find("LeftShoulder") : nullptr;
    shoulderR = chest ? chest->Find("RightShoulder") : nullptr;
    spine = self.Find(kRigPath);
    // Has to come after the bone lookups, because the bones are passed on as mixing transforms.
    if (thisAnimation) ConfigureRig();
}

// A state the rig lacks is skipped. For the heal and weapon change clips this means that healTime
// and weaponChangeTime keep their default of 1.5 seconds.
void AnimationController::ConfigureRig() {
    Animation& anim = *thisAnimation;
    for (const ClipSetup& clip : kLocomotionClips)
        if (auto* s = anim.GetState(clip.name)) s->layer = clip.layer;
    if (auto* hit = anim.GetState("RickGetHit")) {
        hit->layer = 99;
        // Additive, so the flinch is laid over whatever pose is playing. Once lets it end by
        // itself, as no method here blends it out.
        hit->blendMode = AnimationBlendMode::Additive;
        hit->wrapMode = WrapMode::Once;
        hit->AddMixingTransform(spine);
    }
    // Gives SideWalks a starting yaw. From 0, a member created facing 90 degrees would show a full
    // turn in its first aiming frame.
    lastEulerAnglesY = YawOf(object());
    if (auto* aim = anim.GetState("RickAimGrenade")) {
        aim->layer = 10;
        aim->AddMixingTransform(spine);
    }
    for (const ClipSetup& clip : kActionClips)
        if (auto* s = anim.GetState(clip.name)) s->layer = clip.layer;
    if (auto* heal = anim.GetState("RickUseHealthpackInj")) {
        heal->layer = 30;
        heal->AddMixingTransform(chest);
        healTime = heal->length();
    }
    if (auto* turn = anim.GetState("RickTurn")) {
        turn->layer = 14;
        // Added to the walking or standing pose and limited to the legs, so turning does not
        // disturb the aiming arms.
        turn->blendMode = AnimationBlendMode::Additive;
        turn->AddMixingTransform(lLeg);
        turn->AddMixingTransform(rLeg);
    }
    if (auto* change = anim.GetState("WeaponChange")) {
        change->layer = 18;
        change->AddMixingTransform(spine);
        weaponChangeTime = change->length();
    }
    // The template's first hold pose, arms only, like every later one.
    if (weaponHoldAnimation) {
        if (!anim.GetState(weaponHoldAnimation->name))
            RegisterClip(weaponHoldAnimation, weaponHoldAnimation->name, kHoldLayer);
        if (auto* hold = anim.GetState(weaponHoldAnimation->name)) {
            // Needed for a hold clip the rig already had, since that one did not pass through
            // RegisterClip.
            hold->layer = kHoldLayer;
            hold->AddMixingTransform(shoulderR);
            hold->AddMixingTransform(shoulderL);
        }
    }
    anim.Play("RickDefaultStay");
    if (auto* look = anim.GetState("HeadLook")) {
        look->layer = 30;
        look->AddMixingTransform(head);
        // Members made together must not move their heads in step.
        look->speed = Random::Range(0.7f, 1.2f);
        look->SetNormalizedTime(Random::Range(0.0f, 1.0f));
    }
    for (const char* name : kDeathClips)
        if (auto* s = anim.GetState(name)) s->layer = kDeathLayer;
    // Comes last, when all layers and mixing bones are set; ReplaceAnimations does the same after
    // its own changes.
    anim.MarkBindingsDirty();
}

// The state name may differ from the clip's own. This lets one clip serve twice, as in
// SetPickUpAnimation, and lets stab clips of different weapons take a fixed name. The layer is set
// again on every registration.
void AnimationController::RegisterClip(const ClipPtr& clip, std::string_view name, int layer) {
    if (!clip || !thisAnimation) return;
    if (auto* s = thisAnimation->AddClip(clip, name)) s->layer = layer;
}

float AnimationController::ClipLength(std::string_view name) const {
    if (!thisAnimation) return 0;
    auto* s = thisAnimation->GetState(name);
    return s ? s->length() : 0;
}

// A member without a PlayerDamageReciever counts as alive.
bool AnimationController::IsDead() const {
    auto* damage = GetComponent<PlayerDamageReciever>();
    return damage && damage->dead;
}

// Without a state machine the member is treated as a bot.
bool AnimationController::IsPlayerControlled() const { return state && state->controlledByPlayer; }

void AnimationController::SetFootsteps(bool on) {
    if (soundManager) soundManager->autoplaySteps = on;
}

// ---------------------------------------------------------------- frame steps

void AnimationController::OnFrame() {
    // Leaving before the step keeps locomotion from blending over the death clips. Velocity and
    // zoomState stay at their last values.
    if (IsDead()) {
        // A corpse makes no footsteps.
        SetFootsteps(false);
        return;
    }
    // The three steps use thisAnimation without a check of their own and rely on this one.
    if (thisAnimation) {
        // Called through a copy, so that a step assigning currentAnimation would not replace the
        // callable while it runs.
        Action step = currentAnimation;
        step();
    }
    // Stays zero when there is neither a controller nor an agent, and the member then stands.
    Vec3 velocity(0);
    if (IsPlayerControlled()) {
        if (auto* controller = GetComponent<CharacterController>()) velocity = controller->velocity();
    } else if (charAI && charAI->navAgent) {
        velocity = charAI->navAgent->velocity();
    }
    // Without the vertical part, falling or climbing does not count as walking speed.
    horizontalVelocity = Vec3(velocity.x, 0, velocity.z);
    if (IsPlayerControlled()) {
        zoomState = motionInput && motionInput->zoomed;
        // With no camera holder the rotation of the last frame is kept.
        if (Object* holder = MotorMotionInput::cameraHolder.get().Get())
            correctedFinalRot = holder->rotation() * math::Euler(-20, 20, 0);
    } else {
        zoomState = state && state->aimed;
        Vec3 look = math::EulerAngles(charAI ? charAI->lookRot : Quat(1, 0, 0, 0));
        // Exaggerates the up and down look of a bot: an x angle of 4 is used as 20.
        look.x *= 5;
        correctedFinalRot = math::Euler(look) * math::Euler(20, 40, 0);
    }
}

// Turns one upper body bone from its current pose toward correctedFinalRot: Spine1 for the player,
// Spine2 for a bot. spineInfluence is the share of the aim in the result, and it rises while
// zoomState is set and falls otherwise.
void AnimationController::OnLateFrame() {
    if (IsDead()) return;
    bool player = IsPlayerControlled();
    Object* bone = player ? spine.Get() : chest.Get();
    if (!bone) return;
    // The player goes from no twist to full twist in 0.25 seconds. A bot takes 0.8 seconds to
    // reach its limit of 0.8, so some of the clip's own pose always remains.
    float rate = player ? 4.0f : 1.0f;  // weight per second
    float upperBound = player ? 1.0f : 0.8f;
    // The 90 degree roll is applied before the blend and undone after it. At influence 0 the two
    // cancel out and the bone keeps its rotation.
    spineAniRotation = bone->rotation() * math::Euler(0, 0, 90);
    spineInfluence += (zoomState ? rate : -rate) * Time::delta;
    spineInfluence = std::clamp(spineInfluence, 0.0f, upperBound);
    bone->SetRotation(math::Lerp(spineAniRotation, correctedFinalRot, spineInfluence) * math::Euler(0, 0, -90));
}

// ---------------------------------------------------------------- locomotion

void AnimationController::Free() {
    Animation& anim = *thisAnimation;
    anim.Blend("RickTurn", 0, 0.3f);
    anim.Blend("RickBackwards", 0, 0.2f);
    anim.Blend("RickStrafe", 0, 0.2f);
    // Only bots look around; the player's head stays still.
    anim.Blend("HeadLook", IsPlayerControlled() ? 0.0f : 1.0f, 0.2f);
    if (aimAnimation) anim.Blend(aimAnimation->name, 0, 0.2f);
    float v = glm::length(horizontalVelocity);
    if (v <= kStandSpeed) {
        SetFootsteps(false);
        anim.Blend("RickDefaultRun", 0, 0.2f);
        anim.Blend("RickDefaultWalk", 0, 0.2f);
        anim.CrossFade("RickDefaultStay", 0.2f);
        // The hold clip keeps its last weight and speed while standing.
        return;
    }
    SetFootsteps(true);
    // An empty name stands for no hold clip; holdState is then null and the hold lines below are
    // skipped.
    std::string hold = weaponHoldAnimation ? weaponHoldAnimation->name : std::string();
    auto* holdState = hold.empty() ? nullptr : anim.GetState(hold);
    if (v <= kWalkTopSpeed) {
        // Playback follows the ground speed: at 1 m/s the walk clip runs at 1.1 and the hold clip
        // at 0.5.
        if (auto* walk = anim.GetState("RickDefaultWalk")) walk->speed = 1.1f * v;
        if (holdState) holdState->speed = 0.5f * v;
        anim.Blend("RickDefaultWalk", 1, 0.2f);
        if (holdState) anim.Blend(hold, 1, 0.2f);
        anim.Blend("RickDefaultRun", 0, 0.2f);
    } else {
        if (auto* run = anim.GetState("RickDefaultRun")) run->speed = v / kRunClipSpeed;
        if (holdState) holdState->speed = v / kRunClipSpeed;
        anim.Blend("RickDefaultWalk", 0, 0.2f);
        // The run clip gains weight with speed, 0.75 at 3 m/s and 1 at 4 m/s. At 3 m/s the hold
        // clip has weight 0.5, and both clips play at rate 0.5.
        anim.Blend("RickDefaultRun", 0.25f * v, 0.2f);
        if (holdState) anim.Blend(hold, v / kRunClipSpeed, 0.2f);
    }
    if (soundManager) {
        soundManager->stepDelay = stepSoundSync.Evaluate(v);
        // Also proportional to speed: 0.5 at 3 m/s, 1 at 6 m/s.
        soundManager->volumeChange = v / kRunClipSpeed;
    }
}

// sideAngle lies between the velocity and the member's right: near 0 is a move to the right, near
// 180 one to the left. One clip serves both sides, played backwards for the left. Moving straight
// ahead gives 90, which fades the strafe out.
void AnimationController::StrafeBy(float sideAngle, float v) {
    Animation& anim = *thisAnimation;
    auto* strafe = anim.GetState("RickStrafe");
    if (sideAngle < 50) {
        anim.Blend("RickStrafe", 1, 0.3f);
        if (strafe) strafe->speed = v / kStrafeClipSpeed;
    } else if (sideAngle <= 110) {
        anim.Blend("RickStrafe", 0, 0.3f);
    } else {
        anim.Blend("RickStrafe", 1, 0.3f);
        if (strafe) strafe->speed = -v / kStrafeClipSpeed;  // played in reverse
    }
}

// Locomotion while aiming at walking pace. It chooses forward or backward from one angle and
// leaves the side to StrafeBy, then works out the turn on the spot.
void AnimationController::SideWalks() {
    Animation& anim = *thisAnimation;
    anim.Blend("HeadLook", 0, 0.2f);
    SetFootsteps(false);
    anim.Blend("RickDefaultRun", 0, 0.2f);
    float v = glm::length(horizontalVelocity);
    // Only the moving clips fade here; the turn code below still runs, so a standing member
    // shuffles its feet as it turns.
    if (v <= kAimStandSpeed) {
        anim.Blend("RickDefaultWalk", 0, 0.2f);
        anim.Blend("RickBackwards", 0, 0.2f);
        anim.Blend("RickStrafe", 0, 0.2f);
    } else {
        // The angle to forward cannot tell left from right, hence the second one. Moving straight
        // right gives a = 90 and b = 0: walk and backwards fade out and the strafe plays alone.
        float a = math::Angle(horizontalVelocity, object().forward());
        float b = math::Angle(horizontalVelocity, object().right());
        if (a < 45) {
            anim.CrossFade("RickDefaultWalk");
        } else if (a <= 120) {
            anim.Blend("RickDefaultWalk", 0, 0.3f);
            anim.Blend("RickBackwards", 0, 0.3f);
        } else {
            anim.CrossFade("RickBackwards");
        }
        StrafeBy(b, v);
        // The rate equals the speed in m/s, so at 1.5 m/s both clips are set to 1.5.
        if (auto* walk = anim.GetState("RickDefaultWalk")) walk->speed = v;
        if (auto* back = anim.GetState("RickBackwards")) back->speed = v;
    }
    float yaw = YawOf(object());
    // Yaw change since the last call, doubled and limited. A change of 0.3 degrees gives a tilt of
    // 0.6: the turn clip gets weight 0.6 and speed -0.3. The sign picks the direction of play, and
    // half a degree already gives full weight.
    tilt = std::clamp((yaw - lastEulerAnglesY) * 2, -1.0f, 1.0f);
    if (auto* turn = anim.GetState("RickTurn")) turn->speed = -0.5f * tilt;
    anim.Blend("RickTurn", std::abs(tilt), 0.2f);
    lastEulerAnglesY = yaw;
}

// Chooses by the same angles as SideWalks, but moves forward with the run clip and does not touch
// the turn clip.
void AnimationController::NonTriggerWalks() {
    Animation& anim = *thisAnimation;
    anim.Blend("HeadLook", 0, 0.2f);
    // Raised again on every call while the camera is locked, so a newly taken weapon's aim clip
    // comes up without further action.
    if (aimAnimation && state && state->cameraIsLocked) anim.Blend(aimAnimation->name, 1, 0.3f);
    float v = glm::length(horizontalVelocity);
    if (v <= kAimStandSpeed) {
        // A member standing in close mode makes no footsteps.
        SetFootsteps(false);
        anim.Blend("RickDefaultRun", 0, 0.2f);
        anim.Blend("RickBackwards", 0, 0.2f);
        anim.Blend("RickStrafe", 0, 0.2f);
        return;
    }
    float a = math::Angle(horizontalVelocity, object().forward());
    float b = math::Angle(horizontalVelocity, object().right());
    if (a < 45) {
        anim.CrossFade("RickDefaultRun");
    } else if (a <= 120) {
        anim.Blend("RickDefaultRun", 0, 0.3f);
        anim.Blend("RickBackwards", 0, 0.3f);
    } else {
        anim.CrossFade("RickBackwards");
    }
    StrafeBy(b, v);
    if (auto* run = anim.GetState("RickDefaultRun")) run->speed = v / kRunClipSpeed;
    if (auto* back = anim.GetState("RickBackwards")) back->speed = v;
}

// ---------------------------------------------------------------- weapon clips

void AnimationController::ReplaceAnimations(const ClipPtr& hold, const ClipPtr& aim, const ClipPtr& shoot,
                                            const ClipPtr& reload) {
    if (!thisAnimation) return;
    Animation& anim = *thisAnimation;
    // While the camera is locked, NonTriggerWalks holds the aim clip at full weight, so it is cut
    // to 0 at once. The first call below reaches the old clip, before aimAnimation changes; the
    // second reaches the new one.
    auto dropAimInCloseMode = [&] {
        if (aimAnimation && state && state->cameraIsLocked) anim.Blend(aimAnimation->name, 0, 0);
    };
    dropAimInCloseMode();
    if (hold && hold != weaponHoldAnimation) {
        // Must run while weaponHoldAnimation still names the old clip, or that clip would keep its
        // weight.
        if (weaponHoldAnimation) anim.Blend(weaponHoldAnimation->name, 0, 0.2f);
        RegisterClip(hold, hold->name, kHoldLayer);
        if (auto* s = anim.GetState(hold->name)) {
            s->AddMixingTransform(shoulderR);
            s->AddMixingTransform(shoulderL);
        }
        weaponHoldAnimation = hold;
        anim.CrossFade(hold->name, 0.2f);
    }
    // Limits weapon clips to the chest and what hangs from it, which leaves the legs to
    // locomotion.
    auto registerOnChest = [&](const ClipPtr& clip, int layer) {
        RegisterClip(clip, clip->name, layer);
        if (auto* s = anim.GetState(clip->name)) s->AddMixingTransform(chest);
    };
    if (aim && aim != aimAnimation) {
        registerOnChest(aim, kAimLayer);
        aimAnimation = aim;
    }
    if (shoot && shoot != shootAnimation) {
        registerOnChest(shoot, kShootLayer);
        shootAnimation = shoot;
    }
    if (reload) {
        registerOnChest(reload, kReloadLayer);
        reloadAnimation = reload;
    }
    dropAimInCloseMode();
    anim.MarkBindingsDirty();
}

void AnimationController::AnimateFire() {
    if (!thisAnimation || !shootAnimation) return;
    // Without the rewind, a shot fired while the clip is still running would not start it over.
    thisAnimation->Rewind(shootAnimation->name);
    thisAnimation->Sample();
    thisAnimation->Play(shootAnimation->name);
}

void AnimationController::AnimateReloading() {
    if (!thisAnimation || !reloadAnimation) return;
    thisAnimation->Rewind(reloadAnimation->name);
    thisAnimation->CrossFade(reloadAnimation->name, 0.2f);
}

void AnimationController::EndReloading() {
    if (thisAnimation && reloadAnimation) thisAnimation->Blend(reloadAnimation->name, 0, 0.1f);
}

namespace {
// The rewind makes a repeated request start from the first frame, even if the clip is still part
// way through.
void RestartAndFade(Animation& anim, std::string_view name, float fade) {
    anim.Rewind(name);
    anim.CrossFade(name, fade);
}
}  // namespace

void AnimationController::AnimatePickUp() {
    if (thisAnimation) RestartAndFade(*thisAnimation, "RickPickUp", 0.2f);
}

void AnimationController::EndPickUp() {
    if (thisAnimation) thisAnimation->Blend("RickPickUp", 0, 0.2f);
}

// The name stays fixed whatever the weapon, because SetFrontStabAnimation registers its clip as
// "FrontStab".
void AnimationController::AnimateFrontMeleeAttack() {
    if (thisAnimation) RestartAndFade(*thisAnimation, "FrontStab", 0.2f);
}

void AnimationController::AnimateBackMeleeAttack() {
    if (thisAnimation) RestartAndFade(*thisAnimation, "BackStab", 0.2f);
}

void AnimationController::AnimateAction(const ClipPtr& clip) { AnimateAction(clip, 0.2f); }

void AnimationController::AnimateAction(const ClipPtr& clip, float fadeTime) {
    if (!clip || !thisAnimation) return;
    // Registered on each call, so a caller may pass a clip that was never set up.
    // StopActionAnimation finds it again by the clip's name.
    RegisterClip(clip, clip->name, kActionLayer);
    thisAnimation->MarkBindingsDirty();
    thisAnimation->CrossFade(clip->name, fadeTime);
}

void AnimationController::StopActionAnimation(const ClipPtr& clip) {
    if (clip && thisAnimation) thisAnimation->Blend(clip->name, 0, 0.3f);
}

void AnimationController::AnimateGettingHit() {
    // No flinch while SideWalks is the current step, which keeps the aim steady.
    if (!thisAnimation || currentAnimation == ACTION(SideWalks)) return;
    thisAnimation->Blend("RickGetHit", 1, 0.1f);
}

void AnimationController::AnimateGrenadeAim() {
    if (thisAnimation) thisAnimation->CrossFade("RickAimGrenade", 0.2f);
}

void AnimationController::AnimateGrenadeThrow() {
    if (!thisAnimation) return;
    // Cut without a fade, like the throw's own start, so the arm goes straight from aiming to
    // throwing.
    thisAnimation->Blend("RickAimGrenade", 0, 0);
    RestartAndFade(*thisAnimation, "RickThrowGrenade", 0);
}

// Registers one clip twice: under its own name as the lift, and as "hold" limited to the chest.
// Both start together without a fade, and SetOnlyHoldAnimation later fades the lift and leaves
// "hold" playing.
void AnimationController::SetPickUpAnimation(ClipPtr clip) {
    if (!clip || !thisAnimation) return;
    Animation& anim = *thisAnimation;
    RegisterClip(clip, clip->name, kLiftLayer);
    // clip is empty after the move, so the lines below read pickUpAnimation.
    pickUpAnimation = std::move(clip);
    RegisterClip(pickUpAnimation, "hold", kCarryPoseLayer);
    if (auto* hold = anim.GetState("hold")) hold->AddMixingTransform(chest);
    anim.MarkBindingsDirty();
    anim.CrossFade(pickUpAnimation->name, 0);
    anim.CrossFade("hold", 0);
}

// stabTime is shared with SetFrontStabAnimation and holds the length of whichever clip was set
// last.
void AnimationController::SetBackStabAnimation(const ClipPtr& clip) {
    if (!clip) return;
    RegisterClip(clip, "BackStab", kStabLayer);
    stabTime = clip->length;
}

void AnimationController::SetFrontStabAnimation(const ClipPtr& clip) {
    if (!clip) return;
    RegisterClip(clip, "FrontStab", kStabLayer);
    stabTime = clip->length;
}

void AnimationController::SetOnlyHoldAnimation() {
    if (thisAnimation && pickUpAnimation) thisAnimation->Blend(pickUpAnimation->name, 0, 0.3f);
}

// Ends the carrying: the lift is disabled and "hold" cut at once, while the put-down clip fades
// over 0.2 seconds. The lift is rewound so that it is back at its start.
void AnimationController::BlendOutHoldAnimation() {
    if (!thisAnimation) return;
    Animation& anim = *thisAnimation;
    if (pickUpAnimation) {
        if (auto* lift = anim.GetState(pickUpAnimation->name)) lift->enabled = false;
    }
    anim.Blend("hold", 0, 0);
    if (pickUpAnimation) anim.Rewind(pickUpAnimation->name);
    if (putDownAnimation) anim.Blend(putDownAnimation->name, 0, 0.2f);
}

void AnimationController::PutDownAnimation(ClipPtr clip) {
    if (!clip || !thisAnimation) return;
    RegisterClip(clip, clip->name, kPutDownLayer);
    putDownAnimation = std::move(clip);
    thisAnimation->MarkBindingsDirty();
    // Uses the member, since clip was moved from above.
    thisAnimation->CrossFade(putDownAnimation->name, 0.1f);
}

void AnimationController::HealAnimation() {
    if (thisAnimation) thisAnimation->CrossFade("RickUseHealthpackInj", 0.2f);
}

void AnimationController::StartFalling() {
    if (thisAnimation) thisAnimation->CrossFade("Falling", 0.1f);
}

void AnimationController::StartFallingToDeath() {
    if (thisAnimation) thisAnimation->CrossFade("FallingToDeath", 1);
}

void AnimationController::StopFalling() {
    if (!thisAnimation) return;
    // The two clips lie on different layers, 31 and 32, so "Falling" gets a fade-out of its own.
    thisAnimation->Blend("Falling", 0, 0.1f);
    thisAnimation->CrossFade("FallEnd", 0.1f);
}

void AnimationController::AnimateWeaponChange() {
    if (thisAnimation) thisAnimation->CrossFade("WeaponChange", 0.2f);
}

// Raises the aim clip to half weight, on the controller the state machine points to if there is
// one, otherwise on this one.
void AnimationController::MixAimAnimation() {
    AnimationController* driver = state && state->aniCont ? state->aniCont.Get() : this;
    if (driver->thisAnimation && driver->aimAnimation)
        driver->thisAnimation->Blend(driver->aimAnimation->name, 0.5f, 0.3f);
}

// The death methods do not test IsDead, so they still work once OnFrame has stopped running the
// locomotion step.
void AnimationController::AnimateDeath() {
    if (!thisAnimation) return;
    thisAnimation->Rewind("DeathFall");
    thisAnimation->Sample();
    thisAnimation->CrossFade("DeathFall", 0.2f);
}

void AnimationController::AnimateDeathLaying() {
    if (thisAnimation) thisAnimation->CrossFade("DeathLaying", 0);
}

void AnimationController::AnimateDeathRevive() {
    if (thisAnimation) thisAnimation->CrossFade("DeathRevive", 0.7f);
}

}  // namespace game
