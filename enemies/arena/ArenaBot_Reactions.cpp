// The arena bot flinches, takes knife stabs, dies and comes back from the pool.
#include "enemies/arena/ArenaBot.h"
#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"

namespace game {

// The timer reset here starts the pause that GettingHit measures before it sends the bot back to
// the chase. A second hit during the flinch starts the pause again.
void ArenaBot::GetHit(Ref<Object>) {
    if (Dead()) return;
    lastMoveTimer.Reset();
    currentAction = ACTION(GettingHit);
    StopAgent();
    // Clears any flinch still playing, so the clip picked below does not blend with the last one.
    for (const ClipPtr& clip : getHitAnimations) BlendClip(clip, 0, 0);
    if (!getHitAnimations.empty())
        CrossFadeTo(getHitAnimations[Random::Range(0, static_cast<int>(getHitAnimations.size()))], kFlinchFade);
    if (soundManager) soundManager->HitSound();
}

void ArenaBot::GettingHit() {
    // The first clip sets the pause whichever clip was picked. Without clips it is 0, and the bot
    // moves on as soon as any time has passed.
    float flinch = getHitAnimations.empty() ? 0 : ClipLength(getHitAnimations[0]);
    if (lastMoveTimer.Seconds() <= flinch) return;
    ResumeAgent();
    Follow();
}

void ArenaBot::KillMain() {
    // This has to run before the receiver is marked dead, or the death sound and the agent's
    // shutdown are skipped.
    if (Dead()) return;
    if (soundManager) soundManager->DieSound();
    currentAction = ACTION(Wait);
    if (navAgent && navAgent->IsActiveAndEnabled()) navAgent->Stop();
    EnableAgent(false);
    CancelCalls();
}

void ArenaBot::MainRevive() {
    AssignAnimations();
    if (mainDamageRec) mainDamageRec->Revive();
    // A body killed mid-stab must not come back without its root collider.
    SetRootCollider(true);
    // Ends a pull left over from the stab, so it can't move the revived bot.
    stabInProcess = false;
    EnableAgent(true);
    FindTarget();
    Follow();
}

void ArenaBot::ReviveAnimations() {
    BlendClip(frontStabAnimation, 0, kStabFade);
    BlendClip(backStabAnimation, 0, kStabFade);
}

// ------------------------------------------------------------- knife stabs

bool ArenaBot::StabKills(bool fromBehind) const {
    if (stabReaction == StabReactions::BothSides) return true;
    // With BackOnly, a stab from behind compares equal and kills, while one from the front is
    // compared with FrontOnly and fails. Ignore matches neither side.
    return stabReaction == (fromBehind ? StabReactions::BackOnly : StabReactions::FrontOnly);
}

void ArenaBot::SurviveStab() {
    // Shot dead while the stab played: the corpse keeps still.
    if (Dead()) {
        ReviveAnimations();
        return;
    }
    // The agent must be enabled first, because ResumeAgent does nothing on a disabled one.
    EnableAgent(true);
    ResumeAgent();
    ReviveAnimations();
    Follow();
}

void ArenaBot::BackStabMessage(Ref<Object> shooter) { StartRoutine(BackStab(shooter)); }

void ArenaBot::FrontStabMessage(Ref<Object> shooter) { StartRoutine(FrontStab(shooter)); }

Routine ArenaBot::BackStab(Ref<Object> shooter) {
    if (Dead()) co_return;
    // The root collider is the knife's way in, so it stays off until the routine has settled the
    // outcome.
    SetRootCollider(false);
    currentAction = ACTION(Wait);
    StopAgent();
    EnableAgent(false);
    CrossFadeTo(backStabAnimation, kStabFade);
    LerpPosRot(shooter);
    float length = ClipLength(backStabAnimation);
    co_await Seconds(kBackStabBlood * length);
    mainDamageRec->GenerateBlood();
    // This wait adds to the first: the outcome falls at (kBackStabBlood + kBackStabEnd) times the
    // clip length.
    co_await Seconds(kBackStabEnd * length);
    if (StabKills(true)) {
        StopAllAnimation();
        mainDamageRec->Kill();
        ReviveAnimations();
    } else {
        SurviveStab();
    }
    SetRootCollider(true);
}

Routine ArenaBot::FrontStab(Ref<Object> shooter) {
    if (Dead()) co_return;
    SetRootCollider(false);
    currentAction = ACTION(Wait);
    StopAgent();
    EnableAgent(false);
    CrossFadeTo(frontStabAnimation, kStabFade);
    LerpPosRotInv(shooter);
    co_await Seconds(kFrontStabEnd * ClipLength(frontStabAnimation));
    // Blood comes only with a kill here, whereas BackStab draws it before the outcome is known.
    if (StabKills(false)) {
        StopAllAnimation();
        mainDamageRec->Kill();
        mainDamageRec->GenerateBlood();
        ReviveAnimations();
    } else {
        SurviveStab();
    }
    SetRootCollider(true);
}

// ------------------------------------------------------------- the pull into the stab pose

void ArenaBot::SetStabPlacement(const Object& src, bool facing) {
    // Puts the bot one unit from the stabber on the line between them. With the stabber at (0,0,0)
    // and the bot at (0,0,3), d is (0,0,1) and so is the target position; the bot looks along -z
    // at the stabber if facing, else along +z with its back to him. At zero distance the bot's own
    // forward stands in for d, which can't be normalised.
    Vec3 d = object().position() - src.position();
    d = glm::length(d) > 0 ? glm::normalize(d) : object().forward();
    stabPosition = src.position() + d;
    stabRotation = math::LookRotation(facing ? -d : d, Vec3(0, 1, 0));
    startStabPosition = object().position();
    startStabRotation = object().rotation();
    stabRotationTimer.Reset();
    stabInProcess = true;
}

void ArenaBot::LerpPosRot(Ref<Object> src) {
    if (src) SetStabPlacement(*src, false);
}

void ArenaBot::LerpPosRotInv(Ref<Object> src) {
    if (src) SetStabPlacement(*src, true);
}

void ArenaBot::LerpingPosRot() {
    float elapsed = stabRotationTimer.Seconds();
    if (elapsed >= kPullSeconds) {
        stabInProcess = false;
        return;
    }
    float t = elapsed / kPullSeconds;
    // Blends from the stored start pose, not the current one, so the pull runs at an even pace.
    object().SetPosition(math::Lerp(startStabPosition, stabPosition, t));
    object().SetRotation(math::Lerp(startStabRotation, stabRotation, t));
}

}  // namespace game
