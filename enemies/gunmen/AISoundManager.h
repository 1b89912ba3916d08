#pragma once
#include "characters/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
class MeshRenderer;
}  // namespace eng

namespace game {

/// The voice and melee sounds of an enemy on its own audio source: startled
/// reactions, search calls (at most one every 4 s), hit cries (at most one a
/// second), rage and death cries, melee whooshes and impacts; footsteps as a
/// member's.
class AISoundManager : public SoundManager {
public:
    static constexpr float kSearchCallGap = 4;  // seconds between search calls
    static constexpr float kHitCryGap = 1;      // seconds between hit cries

    std::vector<AudioClipPtr> soundReactions;
    std::vector<AudioClipPtr> searchReactions;
    Timer lastReactionTimer;
    std::vector<AudioClipPtr> hitSounds;
    std::vector<AudioClipPtr> dieSounds;
    std::vector<AudioClipPtr> meleeSounds;
    std::vector<AudioClipPtr> meleeHits;
    std::vector<AudioClipPtr> rageSounds;
    // Footprint settings that content may carry; only visualSteps is used, to
    // go with the component.
    Ref<Object> visualSteps;
    std::shared_ptr<Material> stepMaterial;
    float stepVisibilityLevel = 0;
    Ref<MeshRenderer> stepRenderer;
    int lastStepFoot = 1;
    bool fadeOutSteps = false;

    void OnStart() override;
    void OnFrame() override;
    void PlayRandomStep() override;
    virtual void ReactToSound();
    virtual void SearchReaction();
    virtual void HitSound();
    virtual void RageSound();
    virtual void DieSound();
    virtual void MeleeGuyJumpAttack();
    virtual void MeleeGuyAttack(int number);
    virtual void MeleeHit();
    void OnDestroy() override;

private:
    /// One clip drawn from the list, once, over what the source plays; an empty list is silent.
    void PlayAny(const std::vector<AudioClipPtr>& set, float volume = 1);
    /// Clip `index` of the list, when the list holds it.
    void PlayAt(const std::vector<AudioClipPtr>& set, int index);
    void StopSource();
};

}  // namespace game
