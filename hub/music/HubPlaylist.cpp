/*
 * Cycles through a shuffled list of track names. LoadNextTrack starts a background load, OnFrame
 * polls it and calls Play when it is done, and Play hands the clip over and sets CheckTime as the
 * frame action. CheckTime then asks for the next track near the end of the current one.
 */
#include "hub/music/HubPlaylist.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflection.h"
#include "level/music/MusicPlayer.h"
#include "level/runtime/LevelControl.h"

#include <utility>

namespace game {

COMPONENT(HubPlaylist, Component) {
    FIELD(playlistFile);
    FIELD(currentTrackId);
    FIELD(nowPlaying);
    MESSAGE(LoadNextTrack);
}

HubPlaylist::HubPlaylist() { currentAction = ACTION(Wait); }

void HubPlaylist::Wait() {}

void HubPlaylist::OnStart() {
    // Without a file the list is empty, LoadNextTrack returns at once and no music is requested.
    playList = playlistFile ? text::Split(playlistFile->text, '\n') : std::vector<std::string>{};
    trackTimer = Timer{};
    Shuffle(kShuffleRounds);
    CallAfter(kFirstLoadDelay, ACTION(LoadNextTrack));
}

void HubPlaylist::OnFrame() {
    currentAction();
    if (loadingTrack && nextTrackRes.IsDone()) Play();
}

void HubPlaylist::Shuffle(int tiers) {
    // A stream of its own: the order differs at every start of the hub, yet
    // the shared draws that the rest of a seeded run replays stay where they were.
    eng::Random::Stream draws(kShuffleStream);
    const int count = static_cast<int>(playList.size());
    for (int round = 0; round < tiers; ++round) {
        for (int j = 0; j < count; ++j) {
            // Random::Range excludes its top, so this draws 0 to count - 1.
            const int r = draws.Range(0, count);
            // Every place is swapped with a random one, in each round: 10 tracks and 4 rounds make
            // 40 swaps.
            std::swap(playList[static_cast<size_t>(j)], playList[static_cast<size_t>(r)]);
        }
    }
}

void HubPlaylist::LoadNextTrack() {
    if (playList.empty()) return;
    // `currentTrackId` must not move while the load runs, since Play looks up the same line by it.
    nextTrackRes = AsyncLoad<AudioClip>(kMusicFolder + playList[static_cast<size_t>(currentTrackId)]);
    loadingTrack = true;
}

void HubPlaylist::Play() {
    loadingTrack = false;
    nextTrack = nextTrackRes.Result();
    nowPlaying = playList[static_cast<size_t>(currentTrackId)];
    if (!nextTrack) Log::Error("{}{} is missing: every playlist line names a clip", kMusicFolder, nowPlaying);
    // A missing clip counts as 0 s long, so the next CheckTime moves on to the following track.
    trackTime = nextTrack ? nextTrack->length() : 0;
    MusicPlayer::LoadLevelMusic(nextTrack);
    if (MusicPlayer* player = LevelControl::musicPlayer.get().Get()) player->StopActionMusic();
    // Wraps at the end, so three tracks go 0, 1, 2, 0 in the same shuffled order.
    currentTrackId = (currentTrackId + 1) % static_cast<int>(playList.size());
    trackTimer.Reset();
    currentAction = ACTION(CheckTime);
}

void HubPlaylist::CheckTime() {
    // The cast drops the fraction: with 0.9 s left this is 0, so loading begins up to a second
    // before the track ends.
    timeLeft = static_cast<int>(trackTime - trackTimer.Seconds());
    if (timeLeft > 0) return;
    // Stops CheckTime from requesting the track again on each frame of the load.
    currentAction = ACTION(Wait);
    LoadNextTrack();
}

}  // namespace game
