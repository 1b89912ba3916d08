#pragma once
#include "enemies/brutes/BeatGuy.h"

namespace game {

/// The raging brute: a heavy brawler that walks after members and strikes
/// from 1.5 m. Once it has lost more than a quarter of its full health since
/// it last calmed down it plays its get-mad clip, then for 11 s hunts the
/// nearest living member at a run, hits for its rage damage and shrugs off
/// hit reactions; then it calms down and starts over from idle.
class Bulldozer : public BeatGuy {
public:
    static constexpr float kRageReach = 1.5f;       // metres to the destination that start a blow
    static constexpr float kRageSeconds = 11;       // of rage pursuit after the get-mad clip
    static constexpr float kRageShare = 0.25f;      // of the full health lost since calming
    static constexpr float kBruteBlowReach = 2.5f;  // metres within which the blow lands
    static constexpr int kBruteAttackLayer = 16;
    static constexpr int kGetMadLayer = 17;

    /// Damage of the current mode's blow, before the spawner's multiplier.
    int damage = 20;
    ClipPtr getMadAnimation;
    bool rageMode = false;
    /// The health when the brute last calmed down.
    float rageHealth = 0;
    int calmDamage = 20;
    int rageDamage = 50;
    /// Times the get-mad clip, then the rage.
    Timer rageTimer;

    void OnFirstStart() override;
    void AddCustomAnimations() override;
    void LegacyUpdate() override;
    virtual void SetCalmMode();
    virtual void SetRageMode();
    virtual void ConfigRageMode();
    virtual void RagePursuit();
    virtual void RagePursuiting();
    void StartPursuit() override;
    void MakeSimpleAttack() override;
    void MakingSimpleAttack() override;
    void HurtTarget() override;
    void CancelAttack() override;
    void GetHit(Ref<Object> shooter) override;
    void GettingHit() override;
    void RunOnSound() override;
    void MainRevive() override;

protected:
    float AttackReach() const override { return kRageReach; }

private:
    float Health() const;
};

}  // namespace game
