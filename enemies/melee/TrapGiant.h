#pragma once
#include "enemies/melee/SimpleBot.h"

namespace game {

class CameraMoveTrigger;
class DamageReciever;
class TrapGiantLoad;

/// The trap-carrying giant: a melee bot in a fixed rhythm (a roar, three
/// strikes, a rest, three strikes, a roar...) that also roars when 8 s pass
/// without a strike, roar or rest. Hits on its body only make it flinch. It
/// carries two breakable loads: the first to break staggers it, the second
/// starts its death, a camera move, and a clip whose `BlowHead` event takes
/// its head off in forced bullet time.
class TrapGiant : public SimpleBot {
public:
    static constexpr int kTiredLayer = 25, kAngerLayer = 26, kFirstHitLayer = 27, kSecondHitLayer = 28;
    static constexpr float kMoodFade = 0.2f;       // seconds into a roar, rest or stagger
    static constexpr float kImpatience = 8;        // seconds without a strike before it roars
    static constexpr float kRestTurnShare = 0.3f;  // of the rest, spent turning to the target
    static constexpr float kHeadBulletTime = 2;    // seconds
    /// The lost head's bone scale: small enough to fold the head into the
    /// neck, large enough to keep its collider a valid shape.
    static constexpr float kLostHeadScale = 0.01f;

    ClipPtr tiredAni;
    ClipPtr angerAnimation;
    ClipPtr firstHitAni;
    /// The death clip; carries the `BlowHead` event.
    ClipPtr secondHitAni;
    /// Strikes since the last roar or rest.
    int attackCount = 0;
    int makeAttacksTillTired = 3;
    /// Playback speed factor of the resting clip.
    float tireAniSpeed = 1;
    /// Set by a roar: the next spent strike count leads to a rest, not a roar.
    bool tired = false;
    Ref<DamageReciever> headDamage;
    Ref<CameraMoveTrigger> cameraMoveTrigger;
    int loadsDestroyed = 0;
    Ref<TrapGiantLoad> leftLoad;
    Ref<TrapGiantLoad> rightLoad;

    void LegacyAwake() override;
    void Idling() override;
    void Follow() override;
    void Following() override;
    void BotAttack() override;
    void MainRevive() override;
    void GetHit(Ref<Object> shooter) override;

    virtual void StartAnger();
    virtual void WaitForAnger();
    virtual void GetTired();
    virtual void WaitForTireEnd();
    /// A load broke, whichever one.
    virtual void DestroyLoad();
    virtual void DestroyFirstLoad();
    virtual void WaitForLoadDestruction();
    virtual void DestroySecondLoad();
    /// The death clip's event: the head comes off and the giant dies.
    virtual void BlowHead();

protected:
    /// Seconds that the sped-up resting clip takes.
    float RestLength() const;
    void ReviveLoad(TrapGiantLoad* load);
    /// Shows or hides the head on the body.
    void ShowHead(bool shown);
};

}  // namespace game
