// The giant's rhythm of roars, strikes and rests, its flinch and its revival.
#include "enemies/melee/TrapGiant.h"

#include "enemies/damage/DamageReciever.h"
#include "enemies/damage/MainDamageReciever.h"
#include "enemies/gunmen/AISoundManager.h"
#include "enemies/melee/TrapGiantLoad.h"
#include "engine/animation/Animation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "missions/camera/CameraMoveTrigger.h"

namespace game {

COMPONENT(TrapGiant, SimpleBot) {
    FIELD(tiredAni);
    FIELD(angerAnimation);
    FIELD(firstHitAni);
    FIELD(secondHitAni);
    FIELD(attackCount);
    FIELD(makeAttacksTillTired);
    FIELD(tireAniSpeed);
    FIELD(tired);
    FIELD(headDamage);
    FIELD(cameraMoveTrigger);
    FIELD(loadsDestroyed);
    FIELD(leftLoad);
    FIELD(rightLoad);
    MESSAGE(BlowHead);
}

void TrapGiant::LegacyAwake() {
    // RestLength divides the clip's length by this same factor, so the wait ends with the clip: 3
    // s at tireAniSpeed 1.5 make a 2 s rest. Change one only with the other.
    if (AnimationState* rest = AddClipOnLayer(tiredAni, kTiredLayer)) rest->speed *= tireAniSpeed;
    AddClipOnLayer(firstHitAni, kFirstHitLayer);
    AddClipOnLayer(secondHitAni, kSecondHitLayer);
    AddClipOnLayer(angerAnimation, kAngerLayer);
}

// ------------------------------------------------------------- roars and rests

void TrapGiant::Idling() {
    if (FoundEnemy()) StartAnger();
}

// The reset timer serves twice: WaitForAnger measures the clip with it, and Following measures the
// giant's impatience.
void TrapGiant::StartAnger() {
    if (soundManager) soundManager->RageSound();
    CrossFadeTo(angerAnimation, kMoodFade);
    lastActionTimer.Reset();
    StopAgent();
    if (soundManager) soundManager->MeleeGuyAttack(0);
    currentAction = ACTION(WaitForAnger);
}

void TrapGiant::WaitForAnger() {
    if (lastActionTimer.Seconds() <= ClipLength(angerAnimation)) return;
    tired = true;
    attackCount = 0;
    Follow();
}

void TrapGiant::Follow() {
    // The voice set allows one search call every 4 s.
    if (soundManager) soundManager->SearchReaction();
    SimpleBot::Follow();
}

void TrapGiant::Following() {
    SimpleBot::Following();
    if (lastActionTimer.Seconds() > kImpatience) StartAnger();
}

// attackCount is compared before it grows, so with makeAttacksTillTired at 3 the calls at counts
// 0, 1 and 2 strike, and the call at 3 rests or roars. A finished roar sets tired and zeroes the
// count, so the next three strikes end in a rest; the rest clears both, so three more end in a
// roar.
void TrapGiant::BotAttack() {
    if (attackCount < makeAttacksTillTired) {
        MakeSimpleAttack();
        ++attackCount;
    } else if (tired) {
        GetTired();
    } else {
        StartAnger();
    }
}

void TrapGiant::GetTired() {
    CrossFadeTo(tiredAni, kMoodFade);
    StopAgent();
    if (soundManager) soundManager->MeleeGuyAttack(0);
    currentAction = ACTION(WaitForTireEnd);
    lastActionTimer.Reset();
}

// A speed of zero or less gives a rest of 0 s instead of a division by zero.
float TrapGiant::RestLength() const { return tireAniSpeed > 0 ? ClipLength(tiredAni) / tireAniSpeed : 0; }

void TrapGiant::WaitForTireEnd() {
    float rest = RestLength();
    // In a 2 s rest the giant turns during the first 0.6 s only.
    if (lastActionTimer.Seconds() < kRestTurnShare * rest) RotateToTarget();
    if (lastActionTimer.Seconds() > rest) {
        Follow();
        attackCount = 0;
        tired = false;
    }
}

// ------------------------------------------------------------- hits and revival

void TrapGiant::GetHit(Ref<Object>) {
    if (Dead()) return;
    // Unlike the base bot's flinch, a hit leaves the agent and the current step alone, so it
    // cannot cut short a roar or a rest. Only an idling giant changes step, and it starts the
    // chase without a roar.
    if (currentAction == ACTION(Idling)) Follow();
    for (const ClipPtr& clip : getHitAnimations) BlendClip(clip, 0, 0);
    CrossFadeTo(AnyOf(getHitAnimations), kFlinchFade);
    if (soundManager) soundManager->HitSound();
}

void TrapGiant::ReviveLoad(TrapGiantLoad* load) {
    if (!load) return;
    load->object().SetActive(true);
    load->Reset();
}

void TrapGiant::MainRevive() {
    // Read before Revive, because the last test asks what state the giant was in on entry.
    bool wasDead = Dead();
    ReviveLoad(leftLoad.Get());
    ReviveLoad(rightLoad.Get());
    // Without this, the next load to break would count as the second and start the death clip.
    loadsDestroyed = 0;
    ShowHead(true);
    AssignAnimations();
    if (mainDamageRec) mainDamageRec->Revive();
    EnableAgent(true);
    FindTarget();
    // The pool sends no start message after this: a giant that comes back
    // from the dead would stand in its last step for good.
    if (wasDead) Follow();
}

}  // namespace game
