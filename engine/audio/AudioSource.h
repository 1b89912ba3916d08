#pragma once
// Plays clips at its object's place: one clip of its own that Play restarts,
// and any number of overlapping one-shots. Playback runs on real time, so the
// time scale (pauses, slow motion) never bends it, and it keeps its own clock
// without a sound device: isPlaying and time behave the same when silent.
#include "engine/audio/AudioClip.h"
#include "engine/audio/UnitFloat.h"
#include "engine/scene/Component.h"

#include <vector>

namespace eng {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    /// Clamped to 0..1; outlasts clip changes.
    UnitFloat volume{1};
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    /// 0: flat, heard alike everywhere; 1: positioned, falling off with distance.
    UnitFloat spatialBlend{0};
    float minDistance = 1;
    float maxDistance = 500;

    ~AudioSource() override;

    /// Restarts the source's own clip from its start; without a clip, silence.
    void Play();
    /// Ends the own clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip over whatever plays, at volume x volumeScale (which may
    /// exceed 1). Without a clip, nothing.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);

    /// The own clip or a one-shot is playing (a paused source is not).
    bool isPlaying() const;
    /// Seconds into the own clip.
    float time() const;
    void SetTime(float seconds);

    /// One clip being played: the source's own or a one-shot.
    struct Voice {
        AudioClipPtr clip;
        double position = 0;  // seconds into the clip
        float volumeScale = 1;
        int hardware = -1;  // the device's voice, or -1 while unheard
        bool seek = false;  // position jumped: the device must follow
    };
    /// What is playing. A copy of the source starts silent.
    struct Playback {
        Playback() = default;
        Playback(const Playback&) {}
        Playback& operator=(const Playback&) { return *this; }
        Voice own;
        bool playing = false;  // the own clip
        bool paused = false;
        std::vector<Voice> oneShots;
    };
    Playback& playback() { return playback_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Playback playback_;
};

}  // namespace eng
