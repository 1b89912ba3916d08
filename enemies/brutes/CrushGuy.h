#pragma once
#include "enemies/brutes/BeatGuy.h"

namespace game {

/// The jumping crusher: a brawler on the gunman's rig that, running at a
/// member in the mood to jump, leaps the last 3 m at 3 m/s through its jump
/// clip and can strike in the air; otherwise it strikes from 1 m. After each
/// close attack an even chance decides whether it may jump again, so two
/// leaps always have a close attack between them.
class CrushGuy : public BeatGuy {
public:
    static constexpr float kCloseReach = 1;    // metres to the destination for a close blow
    static constexpr float kJumpReach = 3;     // metres to the destination that start a leap
    static constexpr float kLeapSpeed = 3;     // m/s straight ahead through the jump clip
    static constexpr float kCloseFade = 0.2f;  // seconds
    static constexpr int kCrushLayer = 16;

    bool inMoodToJump = true;
    ClipPtr jumpAttackAnimation;

    void AddCustomAnimations() override;
    void Pursuiting() override;
    virtual void MakeJumpAttack();
    virtual void AttackingInAir();
    void MakeSimpleAttack() override;
    void MakingSimpleAttack() override;
    void HurtTarget() override;
    /// The crusher never aims: a hit reaction leaves a running attack clip be.
    void Disaim() override {}
    void MainRevive() override;

protected:
    void SetUpRig() override;

private:
    static bool EvenChance();
    float StateLength(const ClipPtr& clip) const;
};

}  // namespace game
