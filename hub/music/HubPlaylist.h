#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/graphics/AssetField.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Action.h"
#include "engine/scene/Component.h"
#include "level/common/Game.h"
#include "level/common/TextAssetField.h"
#include "level/common/Timer.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// The hub's music: the tracks of a text table ("Music/<line>"), shuffled
/// once, played one after the other for as long as the scene lasts. Each
/// track is loaded in the background and handed to the music player, which
/// fades the last one out over 1 s and starts the new one.
class HubPlaylist : public Component {
public:
    static constexpr const char* kMusicFolder = "Music/";
    static constexpr int kShuffleRounds = 4;
    static constexpr const char* kShuffleStream = "HubPlaylist";
    /// From the scene's start to the first load, seconds.
    static constexpr float kFirstLoadDelay = 2;

    std::shared_ptr<TextAsset> playlistFile;
    std::vector<std::string> playList;
    int currentTrackId = 0;
    AsyncLoad<AudioClip> nextTrackRes;
    bool loadingTrack = false;
    AudioClipPtr nextTrack;
    std::string nowPlaying;
    float trackTime = 0;  // seconds
    Timer trackTimer;
    int timeLeft = 0;  // whole seconds
    Action currentAction;

    HubPlaylist();
    virtual void Wait();
    void OnStart() override;
    void OnFrame() override;
    virtual void Shuffle(int tiers);
    virtual void LoadNextTrack();
    virtual void Play();
    virtual void CheckTime();
};

}  // namespace game
