/*
 * Adds a rage to the brawler's loop. LegacyUpdate compares the health with the level stored at the
 * last calming and, after a big enough loss, breaks into the running step with the get-mad clip; a
 * timed hunt follows, and SetCalmMode closes the circle. rageMode steers the shared code
 * meanwhile: StartPursuit, which ends each blow, then leads back to the rage hunt, and hits cause
 * no reaction. Blows and hit reactions share lastMoveTimer, as one replaces the other.
 */
#include "enemies/brutes/Bulldozer.h"

#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/gunmen/UbotAnimation.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(Bulldozer, BeatGuy) {
    FIELD(damage);
    FIELD(getMadAnimation);
    FIELD(rageMode);
    FIELD(rageHealth);
    FIELD(calmDamage);
    FIELD(rageDamage);
}

float Bulldozer::Health() const { return mainDamageRec ? mainDamageRec->health : 0; }

void Bulldozer::OnFirstStart() {
    BeatGuy::OnFirstStart();
    rageTimer = Timer{};
    // A brute always starts idle, whatever the placement says about waiting.
    SetCalmMode();
    rageHealth = Health();
}

void Bulldozer::AddCustomAnimations() {
    if (!aniManager) return;
    for (const ClipPtr& clip : attackAnimations) aniManager->AssignCustomAnimation(clip, kBruteAttackLayer);
    aniManager->AssignCustomAnimation(getMadAnimation, kGetMadLayer);
}

void Bulldozer::SetCalmMode() {
    // Each rage needs a fresh loss counted from this level, not from full health.
    rageHealth = Health();
    SetAgentSpeed(walkSpeed);
    rageMode = false;
    damage = calmDamage;
    Idle();
    mute = false;
}

void Bulldozer::LegacyUpdate() {
    if (rageMode || !mainDamageRec) return;
    // With a full health of 1000 the first rage starts below 750, not at it. Calmed again at 600,
    // the brute next rages below 350; calmed at 200, the mark would be -50.
    if (Health() < rageHealth - kRageShare * mainDamageRec->defaultHealth) SetRageMode();
}

void Bulldozer::SetRageMode() {
    if (getMadAnimation && aniManager && aniManager->thisAnimation)
        aniManager->thisAnimation->CrossFade(getMadAnimation->name, kAttackFade);
    mute = true;
    rageMode = true;
    StopAgent();
    // The agent stays off while the clip plays; ConfigRageMode turns it on again.
    EnableAgent(false);
    rageTimer.Reset();
    currentAction = ACTION(ConfigRageMode);
    if (soundManager) soundManager->RageSound();
}

void Bulldozer::ConfigRageMode() {
    if (rageTimer.Seconds() <= (getMadAnimation ? getMadAnimation->length : 0)) return;
    EnableAgent(true);
    ResumeAgent();
    SetAgentSpeed(runSpeed);
    // The timer has measured the clip so far; from here it measures the hunt, so the clip's length
    // doesn't shorten the rage.
    rageTimer.Reset();
    damage = rageDamage;
    RagePursuit();
}

// Runs again on every step of the hunt out of reach, so the brute switches to whichever member is
// nearest now. It leaves rageTimer alone, or the rage would not run out.
void Bulldozer::RagePursuit() {
    spawnTimer.Reset();
    TargetNearestMember();
    enemyIsWaitingAtPlace = false;
    currentAction = ACTION(RagePursuiting);
    Navigate(destinationPosition);
}

void Bulldozer::RagePursuiting() {
    // The time is tested between blows, not during one: a 2 s blow begun at 10.5 s plays out, and
    // the brute calms down at about 12.5 s.
    if (rageTimer.Seconds() > kRageSeconds) {
        SetCalmMode();
        return;
    }
    if (ArrivedAtPosition(kRageReach)) {
        if (currentAction != ACTION(GettingHit)) MakeSimpleAttack();
    } else {
        RagePursuit();
    }
}

void Bulldozer::StartPursuit() {
    if (rageMode) {
        RagePursuit();
        EnableAgent(true);
        ResumeAgent();
        // Given a second time because the agent may have been off, as after a turn to a target,
        // when RagePursuit sent it.
        Navigate(destinationPosition);
        return;
    }
    // Unlike the base pursuit this sets no speed, so the brute keeps the walking pace from
    // SetCalmMode.
    if (instantAttackMode) TargetNearestMember();
    enemyIsWaitingAtPlace = false;
    EnableAgent(true);
    ResumeAgent();
    currentAction = ACTION(Pursuiting);
    Navigate(destinationPosition);
}

// The brute times its blows on the move timer, as it does its hit reactions.
void Bulldozer::MakeSimpleAttack() {
    BeginBlow(lastMoveTimer);
    if (aniManager) aniManager->ReleaseHeadTarget();
}

void Bulldozer::MakingSimpleAttack() { FollowBlow(lastMoveTimer); }

void Bulldozer::HurtTarget() {
    if (currentAction != ACTION(MakingSimpleAttack) && currentAction != ACTION(Wait)) return;
    if (!targetObject) {
        Log::Info("no target to hit");
        return;
    }
    // Wider than the 1.5 m that start a blow: a target that backs off by less than a metre is
    // still hit.
    if (glm::distance(targetObject->position(), object().position()) >= kBruteBlowReach) return;
    // With a multiplier of 1.5, a calm blow of 20 does 30 and a rage blow of 50 does 75.
    LandBlow(static_cast<float>(damage) * damageMultiplier);
}

void Bulldozer::CancelAttack() {
    if (!aniManager || !aniManager->thisAnimation) return;
    for (const ClipPtr& clip : attackAnimations)
        if (clip) aniManager->thisAnimation->Blend(clip->name, 0, kAttackFade);
}

void Bulldozer::GetHit(Ref<Object> shooter) {
    // A hit during a reaction is ignored, so rapid fire can't keep restarting it.
    if (!mainDamageRec || mainDamageRec->dead || rageMode || currentAction == ACTION(GettingHit)) return;
    // The roll is 0 to 99, so a chance of 30 passes on 0 to 29, and then just for damage above the
    // threshold.
    bool critical = mainDamageRec->lastDamage > criticalHitTsreshold && Random::Range(0, 100) < criticalHitChance;
    Disaim();
    lastMoveTimer.Reset();
    currentAction = ACTION(GettingHit);
    StopAgent();
    // Kept so that GettingHit can turn the brute toward the shooter when it sees nobody.
    targetObject = shooter;
    if (critical) mute = true;
    if (aniManager) {
        if (critical)
            aniManager->AnimateCriticalHit();
        else
            aniManager->AnimateGettingHit();
        getHitTime = aniManager->StateLength(critical ? "GetCrit" : "GetHit0");
    }
    if (soundManager) soundManager->HitSound();
}

void Bulldozer::GettingHit() {
    if (lastMoveTimer.Seconds() <= getHitTime) return;
    mute = false;
    ResumeAgent();
    if (instantAttackMode) {
        TargetNearestMember();
        StartPursuit();
    }
    lastDisturbTime.Reset();
    if (FoundEnemy())
        StartPursuit();
    else
        TurnToTarget(targetObject);
}

void Bulldozer::RunOnSound() {
    SetTurningData();
    // The brute turns toward the path first; nextAction holds the run for afterwards.
    currentAction = ACTION(TurningToPath);
    nextAction = ACTION(RunningToSoundSource);
}

void Bulldozer::MainRevive() {
    ReviveBody();
    // Comes after ReviveBody so that the stored level is the revived health; it also clears a rage
    // that death cut short.
    SetCalmMode();
    rageHealth = Health();
    Idle();
}

}  // namespace game
