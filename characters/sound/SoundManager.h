#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

#include <string>
#include <vector>

namespace eng {
class AudioSource;
}

namespace game {

class CharacterAI;
class PlayerStateMachine;

/// A team member's sounds on its own audio source: footsteps paced by the
/// animation driver, the character's voice sets, knife and punch sounds, and
/// spoken lines with subtitles.
class SoundManager : public Component {
public:
    Ref<AudioSource> audioSrc;
    std::vector<AudioClipPtr> steps;
    std::vector<AudioClipPtr> knifeSounds;
    std::vector<AudioClipPtr> playerHurtSounds;
    std::vector<AudioClipPtr> punchSounds;
    std::vector<AudioClipPtr> playerDeathSounds;
    std::vector<AudioClipPtr> followSounds;
    std::vector<AudioClipPtr> reloadSounds;
    std::vector<AudioClipPtr> healSounds;
    std::vector<AudioClipPtr> actionSounds;
    std::vector<AudioClipPtr> lockedSounds;
    /// Footsteps play while set; the animation driver writes it.
    bool autoplaySteps = false;
    Timer stepTimer;
    float stepDelay = 1;  // seconds between footsteps
    Timer lastHitSound;
    float stepVolume = 0.2f;
    float volumeChange = 1;
    float stepVolumeBoost = 1;
    Ref<CharacterAI> charAI;
    Ref<PlayerStateMachine> state;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    virtual void AutoplaySteps();
    virtual void PlayRandomStep();
    virtual void LoadFollowSounds(int id);
    virtual void PlayFollowSound();
    virtual void LoadReloadSounds(int id);
    virtual void PlayReloadSound();
    virtual void LoadHurtSounds(int id);
    virtual void LoadDeathSounds(int id);
    virtual void LoadHealSounds(int id);
    virtual void PlayRandomHealSound();
    virtual void LoadActionSounds(int id);
    virtual void PlayRandomActionSound();
    virtual void LoadLockedSounds(int id);
    virtual void PlayRandomLockedSound();
    virtual void PlayRandomKnifeSound();
    virtual void PlayRandomPunchSound();
    virtual void PlayerHitSound();
    virtual void PlayerDeathSound();
    virtual void Say(std::string soundCode);

    /// "Sounds/Vantars/CharVoices/<id>/<set>/", every clip in it.
    static std::vector<AudioClipPtr> LoadVoiceSet(int id, const char* set);

private:
    bool hasStepTimer_ = false;
    void PlayRandom(const std::vector<AudioClipPtr>& set, float volume = 1);
    void PlayChatter(const std::vector<AudioClipPtr>& set);
};

}  // namespace game
