// The music player on a real source: start volume, fades on game time, the
// switch between level and action music, and what the scene parameters start.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "level/music/MusicPlayer.h"
#include "tests/level/LevelFixture.h"

using namespace eng;
using namespace game;

namespace {

class MusicPlayerTest : public level_test::LevelTest {
protected:
    // Silent tones are enough: the source keeps its clock without a device.
    void WriteScene(const std::string& extra = "") {
        WriteResource("Sounds/Level.wav", Wav(0.5f));
        WriteResource("Sounds/Action.wav", Wav(0.25f));
        WriteResource("Scenes/Music.yaml", R"(
- name: _global
  children:
    - name: Music
      AudioSource: {loop: true, playOnAwake: false}
      MusicPlayer: {}
- name: _SceneParameters
  SceneParams: {sectorModules: [/Module], levelMusic: Sounds/Level)" +
                                               extra + R"(}
- name: Module
)");
        ASSERT_TRUE(world().LoadSceneNow("Music"));
        player = FindObjectOfType<MusicPlayer>();
        source = player->GetComponent<AudioSource>();
    }

    // A one-channel 16-bit WAV of silence, `seconds` long.
    static std::string Wav(float seconds) {
        const int rate = 8000;
        int frames = int(seconds * rate);
        std::string out = "RIFF";
        auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
        u32(36 + frames * 2);
        out += "WAVEfmt ";
        u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
        out += "data";
        u32(frames * 2);
        out.append(size_t(frames) * 2, '\0');
        return out;
    }

    float Volume() const { return source->volume; }

    MusicPlayer* player = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(MusicPlayerTest, SceneStartsTheLevelMusicAtTheStoredOrDefaultVolume) {
    WriteScene();
    EXPECT_FLOAT_EQ(Volume(), MusicPlayer::kDefaultVolume);
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip, MusicPlayer::levelMusic.get());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(AudioListener::volume, 1);  // no "GlobalVolume" stored

    Settings::SetFloat(MusicPlayer::kVolumeKey, 0.6f);
    Settings::SetFloat("GlobalVolume", 0.4f);
    world().Reset();
    SceneFiles::Install(world());
    WriteScene();
    EXPECT_FLOAT_EQ(Volume(), 0.6f);
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.4f);
}

TEST_F(MusicPlayerTest, FadeRunsOnGameTimeAndHoldsItsLastStep) {
    WriteScene();
    player->StopMusic(2);
    Frames(50);  // 1 s
    EXPECT_NEAR(Volume(), 0.15f, 0.01f);
    Frames(60);
    float held = Volume();
    EXPECT_NEAR(held, 0, 0.01f);
    EXPECT_TRUE(player->currentAction == STATIC_ACTION(MusicPlayer::Wait));
    // A finished fade-out leaves the faded volume; PlayMusic keeps it.
    MusicPlayer::PlayMusic(MusicPlayer::levelMusic.get());
    EXPECT_FLOAT_EQ(Volume(), held);

    // The pause's time scale stretches a fade a hundredfold.
    player->ResumeMusic(1);
    Time::timeScale = 0.01f;
    Frames(50);
    EXPECT_LT(Volume(), 0.01f);
    Time::timeScale = 1;
}

TEST_F(MusicPlayerTest, ActionMusicReplacesARunningFadeAndStartsAtFullVolume) {
    WriteScene();
    MusicPlayer::LoadActionMusic(Resources::Load<AudioClip>("Sounds/Action"));
    player->StopMusic(1);
    Frames(50);
    player->ResumeMusic(2);
    Frames(25);  // half a second into the fade-in from 0
    float reached = Volume();
    EXPECT_NEAR(reached, 0.075f, 0.01f);

    player->StartActionMusic();
    EXPECT_FLOAT_EQ(player->currentVolume, reached);
    Frames(25);
    EXPECT_LT(Volume(), reached);
    Frames(30);
    EXPECT_EQ(source->clip, MusicPlayer::actionMusic.get());
    EXPECT_FLOAT_EQ(Volume(), MusicPlayer::kDefaultVolume);

    player->StopActionMusic();
    Frames(55);
    EXPECT_EQ(source->clip, MusicPlayer::levelMusic.get());
}

TEST_F(MusicPlayerTest, ASwitchDuringAFadeGoesStraightToTheNewestPiece) {
    WriteScene();
    MusicPlayer::LoadActionMusic(Resources::Load<AudioClip>("Sounds/Action"));
    player->StartActionMusic();
    Frames(25);  // half-way down
    player->StopActionMusic();
    // The fade keeps falling from where it was and the action piece never
    // sounds, not even for the moment its own switch was due.
    float last = Volume();
    for (int frame = 0; frame < 49; ++frame) {
        Frames(1);
        ASSERT_NE(source->clip, MusicPlayer::actionMusic.get()) << "frame " << frame;
        ASSERT_LE(Volume(), last) << "frame " << frame;
        last = Volume();
    }
    Frames(2);
    EXPECT_EQ(source->clip, MusicPlayer::levelMusic.get());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(Volume(), MusicPlayer::kDefaultVolume);
    Frames(100);
    EXPECT_EQ(source->clip, MusicPlayer::levelMusic.get()) << "no older switch is left waiting";
}

TEST_F(MusicPlayerTest, NewVolumeIsStoredAndBoundsTheNextFadeIn) {
    WriteScene();
    player->SetNewVolume(0.5f);
    EXPECT_FLOAT_EQ(Settings::GetFloat(MusicPlayer::kVolumeKey), 0.5f);
    player->StopMusic(0.5f);
    Frames(30);
    player->ResumeMusic(1);
    Frames(49);
    EXPECT_NEAR(Volume(), 0.5f, 0.02f);
    Frames(20);
    EXPECT_LE(Volume(), 0.5f);
}

TEST_F(MusicPlayerTest, SceneWithoutSectorsIsReported) {
    expectErrors = true;
    WriteResource("Scenes/Bare.yaml", "- name: _SceneParameters\n  SceneParams: {}\n");
    ASSERT_TRUE(world().LoadSceneNow("Bare"));
    EXPECT_TRUE(ErrorMentions("Scene sectors doesn't setup well. Scene can't be played"));
}

}  // namespace
