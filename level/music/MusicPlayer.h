#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Action.h"
#include "engine/scene/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "level/common/Game.h"
#include "level/common/Timer.h"

namespace eng {
class AudioSource;
}

namespace game {

/// Plays the scene's music on one source: the level music, and an action
/// music that ambushes and waves switch to. A switch fades out over 1 s and
/// starts the other piece at full music volume 1 s later. The source and both
/// clips are class-wide, so level objects set and play music without holding
/// the component.
class MusicPlayer : public Component {
public:
    static constexpr const char* kVolumeKey = "MusicVolume";
    static constexpr float kDefaultVolume = 0.3f;
    static constexpr float kSwitchSeconds = 1;  // fade-out, then the other piece starts

    static inline ClassWide<Ref<AudioSource>> aud{};
    float maximumVolume = 0;
    float currentVolume = 0;  // the source's volume when the running fade began
    Timer volumePanTimer;
    float volumePanTime = 0;
    /// The step run every frame: Wait, PanVolumeDown or PanVolumeUp.
    Action currentAction;

    MusicPlayer();
    static inline ClassWide<AudioClipPtr> levelMusic{};
    static inline ClassWide<AudioClipPtr> actionMusic{};

    void OnCreate() override;
    void OnFrame() override;

    virtual void LoadPlayerData();
    virtual void StopMusic(float sec);
    virtual void PanVolumeDown();
    virtual void ResumeMusic(float sec);
    virtual void PanVolumeUp();
    virtual void SetNewVolume(float vol);
    virtual void StartActionMusic();
    virtual void PlayActionMusic();
    virtual void StopActionMusic();
    virtual void PlayLevelMusic();

    static void Wait();
    static void LoadMusic(AudioClipPtr level, AudioClipPtr action);
    static void LoadActionMusic(AudioClipPtr action);
    static void LoadLevelMusic(AudioClipPtr level);
    /// Plays at whatever volume the source has.
    static void PlayMusic(AudioClipPtr mus);

private:
    void StartFade(float sec, Action step);
    /// One fade step towards `target`; ends the fade once its time is up.
    void PanVolumeTo(float target);
    void PlayAtFullVolume(const AudioClipPtr& clip);
    void SwitchTo(Action play);
};

}  // namespace game
