// The scenes that lead on without play: a movie loader, the credits and the
// hub's playlist.
#include "engine/core/Random.h"
#include "hub/menu/Credits.h"
#include "hub/music/HubPlaylist.h"
#include "level/music/MusicPlayer.h"
#include "tests/hub/FrontEndFixture.h"

#include <fstream>
#include <iterator>
#include <thread>

using namespace eng;
using namespace game;

namespace {

class LoadersTest : public frontend_test::FrontEndTest {
protected:
    /// Copies a file of the project into the test's resource folder.
    void CopyResource(const std::string& from, const std::string& to) {
        std::ifstream in(from, std::ios::binary);
        ASSERT_TRUE(in) << from;
        WriteResource(to, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    /// The load runs in the background: frames go on, in real time, until it lands.
    void WaitForTrack() {
        for (int i = 0; i < 400 && !MusicPlayer::levelMusic.get(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frames(1, 0.001f);
        }
    }
};

TEST_F(LoadersTest, MovieLoaderLoadsItsSceneTwoSecondsAfterTheFilm) {
    CopyResource("resources/Videos/Intro.mp4", "Videos/Intro.mp4");
    WriteResource("Scenes/Movie.yaml", "- name: Movie\n  NextLevelLoader: {cutsceneName: Intro, levelToload: Next}\n");
    ASSERT_TRUE(world().LoadSceneNow("Movie"));  // no window: the film returns at once
    Seconds(1.9f);
    EXPECT_EQ(world().activeSceneName(), "Movie");
    Seconds(0.2f);
    EXPECT_EQ(world().activeSceneName(), "Next");
}

TEST_F(LoadersTest, CreditsStandThenSpeedUpAndReturnOnce) {
    WriteResource("Scenes/Roll.yaml",
                  "- name: Roll\n  Credits: {levelToload: Next, button: ../Back}\n- name: Back\n  active: false\n");
    ASSERT_TRUE(world().LoadSceneNow("Roll"));
    Object* roll = world().Find("/Roll");
    Credits* credits = roll->GetComponent<Credits>();
    Seconds(1.95f);
    EXPECT_EQ(roll->position().y, 0);
    EXPECT_FALSE(Active("/Back"));
    Seconds(0.1f);
    EXPECT_TRUE(Active("/Back"));
    Seconds(3.95f);
    EXPECT_NEAR(roll->position().y, 30, 1.5f);  // 4 s of even acceleration to 15 units/s
    EXPECT_NEAR(credits->currentSpeed, 15, 0.5f);
    Seconds(24.1f);
    EXPECT_FALSE(credits->checkTime);  // the return began at 30 s
    EXPECT_EQ(world().activeSceneName(), "Roll");
    credits->ToMenu();  // a press after the automatic return schedules a second load
    Seconds(1);
    EXPECT_EQ(world().activeSceneName(), "Next");
    Seconds(1);
    EXPECT_EQ(world().activeSceneName(), "Next");
}

TEST_F(LoadersTest, PlaylistHandsEachTrackToTheMusicPlayerInTurn) {
    CopyResource("tests/audio/data/tone.ogg", "Music/Hum.ogg");
    WriteResource("Settings/Playlist.txt", "Hum");
    WriteResource("Scenes/Hub.yaml", "- name: Hub\n  HubPlaylist: {playlistFile: Settings/Playlist}\n");
    ASSERT_TRUE(world().LoadSceneNow("Hub"));
    HubPlaylist* playlist = world().Find("/Hub")->GetComponent<HubPlaylist>();
    Seconds(1.9f);
    EXPECT_FALSE(MusicPlayer::levelMusic.get());
    WaitForTrack();
    ASSERT_TRUE(MusicPlayer::levelMusic.get());
    EXPECT_EQ(playlist->nowPlaying, "Hum");
    EXPECT_FLOAT_EQ(playlist->trackTime, MusicPlayer::levelMusic.get()->length());
    EXPECT_EQ(playlist->currentTrackId, 0);  // one track: it repeats

    // The next hand-over comes once the timer passes the track's length less a second.
    MusicPlayer::levelMusic = AudioClipPtr{};
    Seconds(1.9f);
    EXPECT_FALSE(MusicPlayer::levelMusic.get());
    WaitForTrack();
    ASSERT_TRUE(MusicPlayer::levelMusic.get());
    EXPECT_EQ(MusicPlayer::levelMusic.get()->name, "Hum");
}

TEST_F(LoadersTest, ShuffleDiffersAtEachStartWithoutMovingTheSharedDraws) {
    auto shuffled = [] {
        HubPlaylist playlist;
        playlist.playList = {"a", "b", "c", "d", "e", "f", "g", "h"};
        playlist.Shuffle(HubPlaylist::kShuffleRounds);
        return playlist.playList;
    };
    Random::Seed(7);
    const std::uint32_t sharedWithout = Random::Bits();
    Random::Seed(7);
    const auto firstStart = shuffled();
    EXPECT_EQ(Random::Bits(), sharedWithout) << "the shuffle moved the draws a seeded route replays";
    EXPECT_NE(shuffled(), firstStart) << "a second start of the hub should play another order";
    Random::Seed(7);
    EXPECT_EQ(shuffled(), firstStart) << "the same seed must give the same order";
    Random::Seed(8);
    EXPECT_NE(shuffled(), firstStart);
}

}  // namespace
