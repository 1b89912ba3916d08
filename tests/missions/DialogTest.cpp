// Dialogs on the shipped player: how long each line waits, the music ducked
// and restored, the chain called once, a skip, repeated starts, and a track
// change in the middle of a dialog.
#include "engine/audio/AudioSource.h"
#include "engine/settings/Settings.h"
#include "level/music/MusicPlayer.h"
#include "level/queries/LevelUtils.h"
#include "missions/dialogs/MakeDialog.h"
#include "tests/missions/ActionFixture.h"
#include "tests/missions/MissionStandIns.h"
#include "tests/missions/WavTone.h"

using namespace eng;
using namespace game;

namespace {

// Three unvoiced lines of 1 s each, a voiced one to choose, a chain link.
constexpr const char* kDialogScene = R"(
- name: Music
  AudioSource: {loop: true, playOnAwake: false}
  MusicPlayer: {}
- name: Chain
  CountingLink: {}
- name: Talk
  AudioSource: {playOnAwake: false}
  MakeDialog:
    speakers: [{speakerNameId: RICK}, {speakerNameId: GAMEINFO}]
    dialogLines:
      - {subtitleCode: TALK01, duration: 1}
      - {speaker: speaker2, subtitleCode: TALK02, duration: 1}
      - {subtitleCode: TALK03, duration: 1}
    activateMissionTrigger: /Chain
)";

class DialogTest : public action_test::ActionTest {
protected:
    void Load(const std::string& extra = "") {
        WriteResource("TestAudio/Voice.wav", mission_test::SilentWav(1));
        WriteResource("TestAudio/Track.wav", mission_test::SilentWav(5));
        LoadPlayground(std::string(kDialogScene) + extra);
        dialog = world().Find("Talk")->GetComponent<MakeDialog>();
        chain = world().Find("Chain")->GetComponent<CountingLink>();
        music = world().Find("Music")->GetComponent<AudioSource>();
        ASSERT_NE(dialog, nullptr);
    }
    float Music() const { return music->volume; }

    MakeDialog* dialog = nullptr;
    CountingLink* chain = nullptr;
    AudioSource* music = nullptr;
};

TEST_F(DialogTest, LinesWaitTheirVoiceDurationOrReadingTime) {
    Settings::SetFloat("SubDelay", 0.5f);
    Load();
    auto voice = Resources::Load<AudioClip>("TestAudio/Voice");
    ASSERT_NE(voice, nullptr);
    struct Case {
        bool voiced;
        float duration;
        const char* code;
        float wait;
    };
    // A voiced line adds its clip to its duration, or to the delay option when
    // it has none; an unvoiced one without a duration reads 0.4 s per code letter.
    for (Case c : {Case{true, 0, "A", 1.5f}, Case{true, 1.5f, "A", 2.5f}, Case{false, 0, "ABCDE", 4},
                   Case{false, 3, "ABCDE", 3}}) {
        dialog->dialogLines = {DialogLine{speakerId::speaker1, c.voiced ? voice : nullptr, c.code, c.duration}};
        dialog->moveTime = 0;
        EXPECT_FLOAT_EQ(dialog->CalculateDialogTime(), c.wait) << c.code << " voiced " << c.voiced;
    }
    // The camera holds for what its two flights do not cover.
    dialog->dialogLines = {DialogLine{speakerId::speaker1, nullptr, "A", 4},
                           DialogLine{speakerId::speaker1, nullptr, "B", 6}};
    dialog->moveTime = 2;
    EXPECT_FLOAT_EQ(dialog->CalculateDialogTime(), 6);
    dialog->moveTime = 6;
    EXPECT_FLOAT_EQ(dialog->CalculateDialogTime(), 0);
}

TEST_F(DialogTest, DucksTheMusicForItsLinesThenRestoresItAndCallsTheChainOnce) {
    Load();
    const float before = Music();
    ASSERT_GT(before, 0);
    dialog->MakeAction();
    EXPECT_TRUE(LevelUtils::dialogInProgress);
    EXPECT_FLOAT_EQ(Music(), before * MakeDialog::kMusicDuck);
    Seconds(1.5f);
    EXPECT_EQ(dialog->lineId, 1);
    EXPECT_TRUE(LevelUtils::dialogInProgress);
    EXPECT_EQ(chain->calls, 0);
    Seconds(2);
    EXPECT_EQ(dialog->lineId, 3);
    EXPECT_FALSE(LevelUtils::dialogInProgress);
    EXPECT_FLOAT_EQ(Music(), before);
    EXPECT_EQ(chain->calls, 1);
    // An ended dialog has nothing more to say and leaves the music alone.
    dialog->MakeAction();
    Seconds(4);
    EXPECT_FLOAT_EQ(Music(), before);
    EXPECT_EQ(chain->calls, 1);
}

TEST_F(DialogTest, StartsWhileRunningAreIgnoredSoTheMusicComesBackWhole) {
    Load("  BoxCollider: {size: [2, 2, 2], isTrigger: true}\n");
    dialog->triggerMode = true;
    const float before = Music();
    dialog->MakeAction();
    Seconds(0.5f);
    dialog->MakeAction();
    dialog->StartDialog();
    dialog->OnTriggerEnter(nullptr);
    EXPECT_FLOAT_EQ(Music(), before * MakeDialog::kMusicDuck);
    EXPECT_EQ(dialog->lineId, 0) << "a restart would show the first line again";
    // Nor does the first line wait anew: it ends 1 s after the dialog began.
    Seconds(0.6f);
    EXPECT_EQ(dialog->lineId, 1);
    Seconds(3.5f);
    EXPECT_FLOAT_EQ(Music(), before);
    EXPECT_EQ(chain->calls, 1);
}

TEST_F(DialogTest, ATrackChangeDuringTheDialogIsNotDoubledPastTheVolumeSetting) {
    Load();
    auto* player = world().Find("Music")->GetComponent<MusicPlayer>();
    const float setting = player->maximumVolume;
    MusicPlayer::levelMusic = Resources::Load<AudioClip>("TestAudio/Track");
    dialog->MakeAction();
    // The hub changes the track: the new one starts at full music volume.
    player->PlayLevelMusic();
    EXPECT_FLOAT_EQ(Music(), setting);
    Seconds(3.5f);
    EXPECT_FALSE(dialog->running());
    EXPECT_FLOAT_EQ(Music(), setting);
}

TEST_F(DialogTest, ASkipInTheSecondLineEndsAtOnceAndTheThirdLineNeverShows) {
    Load("- name: Lookout\n  position: [0, 5, -5]\n");
    dialog->destinationObj = world().Find("Lookout");
    dialog->moveTime = 0.5f;
    dialog->holdTime = 1;
    const float before = Music();
    dialog->MakeAction();
    EXPECT_TRUE(dialog->needToSkip);
    Seconds(1.2f);
    ASSERT_EQ(dialog->lineId, 1);
    dialog->Skip();
    EXPECT_EQ(chain->calls, 1);
    EXPECT_FALSE(dialog->needToSkip);
    EXPECT_FLOAT_EQ(Music(), before);
    Seconds(3);
    EXPECT_EQ(dialog->lineId, 1);
    dialog->Skip();
    EXPECT_EQ(chain->calls, 1);
    EXPECT_FLOAT_EQ(Music(), before);
}

TEST_F(DialogTest, TwoDialogsInAChainLeaveTheMusicWhereItWas) {
    Load(R"(
- name: Reply
  AudioSource: {playOnAwake: false}
  MakeDialog:
    speakers: [{speakerNameId: RICK}]
    dialogLines: [{subtitleCode: TALK04, duration: 1}]
)");
    dialog->activateMissionTrigger = world().Find("Reply")->GetComponent<MakeDialog>();
    const float before = Music();
    dialog->MakeAction();
    Seconds(3.5f);
    EXPECT_FLOAT_EQ(Music(), before * MakeDialog::kMusicDuck) << "the reply runs";
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Music(), before);
    EXPECT_FALSE(LevelUtils::dialogInProgress);
}

TEST_F(DialogTest, AChainMayStartItBeforeItsStartStep) {
    Load(R"(
- name: Holder
  children:
    - name: Sleeper
      active: false
      AudioSource: {playOnAwake: false, spatialBlend: 1}
      MakeDialog:
        speakers: [{speakerNameId: RICK}]
        dialogLines: [{subtitleCode: TALK05, duration: 1}]
)");
    auto* sleeper = world().Find("Holder")->Find("Sleeper")->GetComponent<MakeDialog>();
    sleeper->MakeAction();
    EXPECT_TRUE(sleeper->running());
    EXPECT_EQ(sleeper->subtitleSet, MakeDialog::kDefaultSubtitleSet);
    ASSERT_NE(sleeper->audioSrc, nullptr);
    EXPECT_FLOAT_EQ(sleeper->audioSrc->spatialBlend, 0);
    EXPECT_FLOAT_EQ(sleeper->audioSrc->volume, MakeDialog::kVoiceVolume);
}

}  // namespace
