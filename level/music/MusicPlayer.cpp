#include "level/music/MusicPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflection.h"
#include "engine/settings/Settings.h"

namespace game {

// The music player's creation step provides the source that the scene
// parameters start the level music on, so it runs first.
COMPONENT(MusicPlayer, Component) {
    CREATE_ORDER(-20);
    MESSAGE(StartActionMusic);
    MESSAGE(StopActionMusic);
    MESSAGE(PlayActionMusic);
    MESSAGE(PlayLevelMusic);
    MESSAGE(PanVolumeDown);
    MESSAGE(PanVolumeUp);
}

MusicPlayer::MusicPlayer() : currentAction(STATIC_ACTION(MusicPlayer::Wait)) {}

void MusicPlayer::OnCreate() {
    volumePanTimer = Timer();
    LoadPlayerData();
}

void MusicPlayer::OnFrame() { currentAction(); }

void MusicPlayer::LoadPlayerData() {
    aud = Ref<AudioSource>(GetComponent<AudioSource>());
    maximumVolume = Settings::GetFloat(kVolumeKey, kDefaultVolume);
    if (aud.get()) aud.get()->volume = maximumVolume;
}

void MusicPlayer::StartFade(float sec, Action step) {
    volumePanTime = sec;
    volumePanTimer.Reset();
    currentVolume = aud.get() ? float(aud.get()->volume) : 0.0f;
    currentAction = std::move(step);
}

void MusicPlayer::StopMusic(float sec) { StartFade(sec, ACTION(PanVolumeDown)); }

void MusicPlayer::ResumeMusic(float sec) { StartFade(sec, ACTION(PanVolumeUp)); }

void MusicPlayer::PanVolumeDown() { PanVolumeTo(0); }

void MusicPlayer::PanVolumeUp() { PanVolumeTo(maximumVolume); }

void MusicPlayer::PanVolumeTo(float target) {
    float t = volumePanTimer.Seconds();
    // The last frame of a fade leaves the volume where the frame before put it.
    if (t >= volumePanTime) {
        currentAction = STATIC_ACTION(MusicPlayer::Wait);
        return;
    }
    if (aud.get()) aud.get()->volume = currentVolume + (target - currentVolume) * (t / volumePanTime);
}

void MusicPlayer::SetNewVolume(float vol) {
    if (aud.get()) aud.get()->volume = vol;
    maximumVolume = vol;
    Settings::SetFloat(kVolumeKey, vol);
}

void MusicPlayer::StartActionMusic() { SwitchTo(ACTION(PlayActionMusic)); }

void MusicPlayer::StopActionMusic() { SwitchTo(ACTION(PlayLevelMusic)); }

// Only the newest switch lands: an older one still waiting would start its
// piece at full volume in the middle of the new fade-out.
void MusicPlayer::SwitchTo(Action play) {
    CancelCalls(ACTION(PlayActionMusic));
    CancelCalls(ACTION(PlayLevelMusic));
    StopMusic(kSwitchSeconds);
    CallAfter(kSwitchSeconds, std::move(play));
}

void MusicPlayer::PlayAtFullVolume(const AudioClipPtr& clip) {
    if (!aud.get()) return;
    aud.get()->volume = maximumVolume;
    aud.get()->clip = clip;
    aud.get()->Play();
}

void MusicPlayer::PlayActionMusic() { PlayAtFullVolume(actionMusic); }

void MusicPlayer::PlayLevelMusic() { PlayAtFullVolume(levelMusic); }

void MusicPlayer::Wait() {}

void MusicPlayer::LoadMusic(AudioClipPtr level, AudioClipPtr action) {
    levelMusic = std::move(level);
    actionMusic = std::move(action);
}

void MusicPlayer::LoadActionMusic(AudioClipPtr action) { actionMusic = std::move(action); }

void MusicPlayer::LoadLevelMusic(AudioClipPtr level) { levelMusic = std::move(level); }

void MusicPlayer::PlayMusic(AudioClipPtr mus) {
    if (!aud.get()) return;
    aud.get()->clip = std::move(mus);
    aud.get()->Play();
}

}  // namespace game
