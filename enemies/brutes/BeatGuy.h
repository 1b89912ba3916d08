#pragma once
#include "enemies/gunmen/Ubot.h"

#include <vector>

namespace game {

/// The brawler: a gunman brain without a gun. It patrols, hears and searches
/// as a gunman does, but runs at a member it sees and strikes with one of its
/// attack clips from 1.8 m; each clip lands the blow at its `HurtTarget`
/// event. Its body uses the brutes' rig. The raging brute and the jumping
/// crusher build on it: they share its patrol, death and turn to a target.
class BeatGuy : public Ubot {
public:
    static constexpr const char* kLeftLegPath = "metarig/Hips/LeftUpLeg";
    static constexpr const char* kRightLegPath = "metarig/Hips/RightUpLeg";
    static constexpr const char* kSpinePath = "metarig/Hips/Spine";
    static constexpr const char* kBruteHeadPath = "metarig/Hips/Spine/Spine1/Spine2/Neck/Head";
    static constexpr float kAttackReach = 1.8f;  // metres to the target that start a blow
    static constexpr float kPatrolArrival = 3;   // metres: at a patrol point
    static constexpr float kAttackFade = 0.1f;   // seconds
    static constexpr int kAttackLayer = 33;

    /// Cleared at the start of each attack; kept for content that reads it.
    bool damageDone = false;
    std::vector<ClipPtr> attackAnimations;
    /// The attack clip of the current attack.
    int randomAni = 0;

    void OnFirstStart() override;
    void OnStart() override;
    virtual void AddCustomAnimations();
    void Patroling() override;
    void StartPursuit() override;
    void Pursuiting() override;
    virtual void MakeSimpleAttack();
    virtual void MakingSimpleAttack();
    void CancelAttack() override;
    void Disaim() override;
    void HurtTarget() override;
    void KillMain() override;
    void TurnToTarget(Ref<Object> newTarget) override;
    void MainRevive() override;

protected:
    /// Finds the driver's bones and sets it up; the brutes' rig by default.
    virtual void SetUpRig();
    /// Metres from the destination within which a pursuit turns into a blow.
    virtual float AttackReach() const { return kAttackReach; }
    /// The clip of the current attack, or nullptr when there are none.
    ClipPtr CurrentAttackClip() const;
    /// Draws the attack clip of this attack into `randomAni`.
    void DrawAttackClip();
    /// Restarts a clip's state, poses it at once and fades it in.
    void RestartClip(const ClipPtr& clip, float fadeSeconds);
    /// Stops, draws a blow and starts its cry and clip, timed on `clock`.
    void BeginBlow(Timer& clock);
    /// Turns to the target until the blow's clip has played on `clock`, then pursues.
    void FollowBlow(Timer& clock);
    /// The blow itself: sound, damage to the target and the noise around.
    void LandBlow(float damage);
    /// What every melee revival does before its kind's own part.
    void ReviveBody();
};

}  // namespace game
