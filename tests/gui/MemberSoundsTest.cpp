// A member's sounds on the shipped clips, in the GUI's level (spoken lines show
// subtitles): the voice sets found by character
// id, the random picks, the dialog's hush on chatter, the gap between hurt
// lines, the cut before a death line, footsteps, and spoken lines with their
// subtitles. Each check reads what the member's audio source is playing.
#include "characters/member/PlayerStateMachine.h"
#include "characters/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "level/queries/LevelUtils.h"
#include "tests/gui/GuiFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

using namespace eng;
using namespace game;

namespace {

// Sela's line position in the character table, which is also her folder under Sounds/Voices.
constexpr int kSelaId = 3;

// Adds the shipped sounds, a record of the log's info lines and a way to read the member's audio
// source. Tests call LoadSela first; sounds and audio are null before it.
class SoundManagerTest : public gui_test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        namespace fs = std::filesystem;
        // The sound tree is linked, not copied. The target is made absolute because a relative one
        // would be resolved from the link's own folder. The base SetUp must have run, as the link
        // is placed in its resource folder.
        fs::create_directory_symlink(fs::absolute("resources/Sounds"), resourceRoot() / "Sounds");
        CopyShipped("Settings/Subs/CHARSELA.txt");
        // The listener holds this fixture's pointer, so it has to be removed before the fixture
        // goes away. Info lines alone are kept, which is the level the missing-voice message is
        // looked for at.
        listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Info) infoLines.emplace_back(text);
        });
    }
    void TearDown() override {
        Log::RemoveListener(listener_);
        GuiTest::TearDown();
    }

    /// Dask and Sela in the team; Sela carries the sound component with the
    /// template's step, knife and punch lists, and loads her voice sets at start.
    void LoadSela() {
        // Sela's voice sets depend on her botId, while her subtitle name depends on the team and
        // on LoadCharacterNames, which is why both follow the load.
        LoadLevel(R"(
- name: Dask
  CharacterAI: {botId: 0}
- name: Sela
  AudioSource: {playOnAwake: false}
  CharacterAI: {botId: 3}
  PlayerStateMachine: {}
  SoundManager:
    steps: [Sounds/Steps/Concrete0, Sounds/Steps/Concrete1]
    knifeSounds: [Sounds/Melee/KnifeStab0, Sounds/Melee/KnifeStab1, Sounds/Melee/KnifeStab2]
    punchSounds: [Sounds/Melee/Punch0]
)");
        level = At("/_global")->GetComponent<LevelControl>();
        level->characterTeam = {At("/Dask"), At("/Sela")};
        gui->LoadCharacterNames();
        sounds = At("/Sela")->GetComponent<SoundManager>();
        // The source is taken from the component itself, so the tests watch the one it plays
        // through.
        audio = sounds->audioSrc.Get();
        ASSERT_NE(audio, nullptr);
    }

    /// The clips the source has started since the last Quiet.
    std::vector<AudioClipPtr> Playing() {
        // The list is in starting order: front is the oldest clip still held, back the newest.
        std::vector<AudioClipPtr> clips;
        for (auto& voice : audio->playback().oneShots) clips.push_back(voice.clip);
        return clips;
    }
    int Heard() { return static_cast<int>(audio->playback().oneShots.size()); }
    // Stopping the source also empties its one-shot list, which resets Heard to 0. The counts in
    // these tests rely on that.
    void Quiet() { audio->Stop(); }
    // Compares pointers, not names, so a clip matches when the loader hands out the same object
    // for the same path.
    static bool In(const std::vector<AudioClipPtr>& set, const AudioClipPtr& clip) {
        return std::find(set.begin(), set.end(), clip) != set.end();
    }
    bool Logged(const std::string& line) {
        return std::find(infoLines.begin(), infoLines.end(), line) != infoLines.end();
    }

    SoundManager* sounds = nullptr;
    AudioSource* audio = nullptr;
    std::vector<std::string> infoLines;

private:
    int listener_ = 0;
};

TEST_F(SoundManagerTest, LoadsTheSevenVoiceSetsOfTheMembersOwnCharacter) {
    LoadSela();
    const std::vector<std::pair<const std::vector<AudioClipPtr>*, const char*>> sets = {
        {&sounds->followSounds, "WAIT"},       {&sounds->reloadSounds, "RELOAD"}, {&sounds->playerHurtSounds, "HURT"},
        {&sounds->playerDeathSounds, "DEATH"}, {&sounds->healSounds, "HEAL"},     {&sounds->actionSounds, "ACTION"},
        {&sounds->lockedSounds, "CLOSED"}};
    for (auto [set, folder] : sets) {
        SCOPED_TRACE(folder);
        ASSERT_EQ(set->size(), 3u);
        // The set is loaded a second time for comparison, and Dask's set for the same folder rules
        // out clips of the wrong character.
        const auto own = SoundManager::LoadVoiceSet(kSelaId, folder);
        const auto dasks = SoundManager::LoadVoiceSet(0, folder);
        for (auto& clip : *set) {
            EXPECT_TRUE(In(own, clip)) << clip->name;
            EXPECT_FALSE(In(dasks, clip)) << clip->name;
        }
    }
    EXPECT_TRUE(SoundManager::LoadVoiceSet(9, "WAIT").empty()) << "a missing folder gives an empty set";
}

TEST_F(SoundManagerTest, EveryClipOfASetGetsPicked) {
    LoadSela();
    std::set<AudioClipPtr> picked;
    // The picks are random. With three clips and even picks, the chance that one of them is missed
    // in 60 tries is below one in a billion.
    for (int i = 0; i < 60; ++i) {
        Quiet();
        sounds->PlayRandomKnifeSound();
        ASSERT_EQ(Heard(), 1);
        picked.insert(Playing().front());
    }
    EXPECT_EQ(picked.size(), sounds->knifeSounds.size());
}

TEST_F(SoundManagerTest, ADialogHushesChatterButNotTheRest) {
    LoadSela();
    struct Case {
        const char* name;
        std::function<void()> play;
        // True for lines that must stay silent while a dialog runs; the others must sound in both
        // passes.
        bool chatter;
    };
    const std::vector<Case> cases = {
        {"follow", [&] { sounds->PlayFollowSound(); }, true},
        {"reload",
         [&] {
             // One reload call speaks only some of the time. At 40 in 100, twenty calls all stay
             // silent about once in 27,000 runs.
             for (int i = 0; i < 20; ++i) sounds->PlayReloadSound();
         },
         true},
        {"heal", [&] { sounds->PlayRandomHealSound(); }, true},
        {"action", [&] { sounds->PlayRandomActionSound(); }, true},
        {"locked", [&] { sounds->PlayRandomLockedSound(); }, true},
        {"knife", [&] { sounds->PlayRandomKnifeSound(); }, false},
        {"punch", [&] { sounds->PlayRandomPunchSound(); }, false},
        {"step", [&] { sounds->PlayRandomStep(); }, false},
        {"hurt", [&] { sounds->PlayerHitSound(); }, false},
        {"death", [&] { sounds->PlayerDeathSound(); }, false},
        {"spoken", [&] { sounds->Say("FOUNDIT"); }, false},
    };
    // dialogInProgress is static. Running true first and false second leaves it off when the test
    // ends.
    for (bool dialog : {true, false}) {
        LevelUtils::dialogInProgress = dialog;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (dialog ? " in a dialog" : ""));
            Quiet();
            // Without this the hurt line of the first pass would hold back the one in the second,
            // as little or no game time passes between them.
            sounds->lastHitSound = Timer{};  // the hurt gap is its own test
            c.play();
            // Silence is expected in one combination alone: a chatter line during a dialog.
            EXPECT_EQ(Heard() > 0, !(dialog && c.chatter));
        }
    }
}

TEST_F(SoundManagerTest, EmptySetsPlayNothing) {
    LoadSela();
    // Played before the sets are cleared, so the count starts at 1 and a stop by the death line
    // would show as a drop to 0.
    sounds->PlayRandomKnifeSound();  // something for a death line to stop
    for (auto* set : {&sounds->steps, &sounds->knifeSounds, &sounds->punchSounds, &sounds->playerHurtSounds,
                      &sounds->playerDeathSounds, &sounds->followSounds, &sounds->reloadSounds, &sounds->healSounds,
                      &sounds->actionSounds, &sounds->lockedSounds})
        set->clear();
    const int before = Heard();
    sounds->PlayRandomStep();
    sounds->PlayRandomKnifeSound();
    sounds->PlayRandomPunchSound();
    sounds->PlayFollowSound();
    sounds->PlayRandomHealSound();
    sounds->PlayRandomActionSound();
    sounds->PlayRandomLockedSound();
    // Repeated because a single reload call may be silent by chance, which would prove nothing
    // about the empty set.
    for (int i = 0; i < 20; ++i) sounds->PlayReloadSound();
    sounds->PlayerHitSound();
    sounds->PlayerDeathSound();
    EXPECT_EQ(Heard(), before) << "nothing started, and nothing stopped";
}

TEST_F(SoundManagerTest, HurtLinesKeepASecondApartAndADeathLineCutsWhatPlays) {
    LoadSela();
    sounds->PlayRandomKnifeSound();
    sounds->PlayerHitSound();  // the first hit of a scene sounds at once
    EXPECT_EQ(Heard(), 2) << "a hurt line plays over what plays";
    ASSERT_TRUE(In(sounds->playerHurtSounds, Playing().back()));

    GameSeconds(0.6f);
    Quiet();
    // This refused hit must not restart the gap. If it did, the hit 0.5 s later would be refused
    // as well, yet that one is expected to sound 1.1 s after the last line heard.
    sounds->PlayerHitSound();
    EXPECT_EQ(Heard(), 0) << "0.6 s after the last hurt line";
    GameSeconds(0.5f);
    sounds->PlayerHitSound();
    EXPECT_EQ(Heard(), 1) << "1.1 s after it";
    sounds->PlayerHitSound();
    EXPECT_EQ(Heard(), 1) << "the gap counts from the last line heard";

    // The hurt line and the punch are both held by the source here. A count of 1 afterwards means
    // the death line stopped them before it started.
    sounds->PlayRandomPunchSound();
    sounds->PlayerDeathSound();
    ASSERT_EQ(Heard(), 1);
    EXPECT_TRUE(In(sounds->playerDeathSounds, Playing().front()));
}

TEST_F(SoundManagerTest, AReloadIsVoicedOnFortyDrawsInAHundred) {
    LoadSela();
    int voiced = 0;
    constexpr int kDraws = 1000;
    // At 40 in 100 the expected count is 400 with a spread of about 15.5. The limits lie 60 away
    // on each side, nearly four spreads, so a chance failure is rare while a clearly different
    // rate is caught.
    for (int i = 0; i < kDraws; ++i) {
        Quiet();
        sounds->PlayReloadSound();
        voiced += Heard();
    }
    EXPECT_GT(voiced, 340);
    EXPECT_LT(voiced, 460);
}

TEST_F(SoundManagerTest, FootstepsComeEachStepDelayAtTheirVolume) {
    struct Case {
        // The volume is the product of both factors and 0.2: 1 * 1 * 0.2 = 0.2 and 0.5 * 3 * 0.2 =
        // 0.3.
        float volumeChange, boost, expectedVolume;
    };
    for (Case c : {Case{1, 1, 0.2f}, Case{0.5f, 3, 0.3f}}) {
        SCOPED_TRACE(c.expectedVolume);
        // Loads the level anew for each case, so the pointers are fresh and the factors of the
        // case before are gone.
        LoadSela();
        sounds->volumeChange = c.volumeChange;
        sounds->stepVolumeBoost = c.boost;
        // Starts the step count from now, so the first step is due a full delay after `start`.
        sounds->stepTimer.Reset();
        sounds->autoplaySteps = true;
        std::vector<double> stepTimes;
        const double start = Time::time;
        while (Time::time - start < 3.1) {
            // Emptying the source before each frame makes a clip found after it a new step, so
            // each one is counted once.
            Quiet();
            world().Frame(0.02f);
            for (auto& voice : audio->playback().oneShots) {
                EXPECT_TRUE(In(sounds->steps, voice.clip));
                EXPECT_NEAR(voice.volumeScale, c.expectedVolume, 1e-5f);
                stepTimes.push_back(Time::time - start);
            }
        }
        // A window of 3.1 s holds the steps near 1, 2 and 3 s. The tolerance of 0.1 s allows for
        // steps falling on frame borders.
        ASSERT_EQ(stepTimes.size(), 3u);
        for (size_t k = 0; k < stepTimes.size(); ++k) EXPECT_NEAR(stepTimes[k], 1.0 * (k + 1), 0.1);

        sounds->autoplaySteps = false;
        Quiet();
        // Longer than the one second between steps, so a step still running would be heard.
        GameSeconds(1.5f);
        EXPECT_EQ(Heard(), 0) << "no steps while the member stands";
    }
}

TEST_F(SoundManagerTest, ASpokenLineShowsItsSubtitleWithOrWithoutAClip) {
    LoadSela();
    const char* kName = "/_global/GuiCanvas/SubPanel/CharName";
    const char* kMessage = "/_global/GuiCanvas/SubPanel/Message";
    sounds->Say("FOUNDIT");
    ASSERT_EQ(Heard(), 1);
    // The clip is found by character id and line code, the text by the same code in the CHARSELA
    // subtitle file copied in SetUp.
    EXPECT_EQ(Playing().front(), Resources::Load<AudioClip>("Sounds/Voices/3/FOUNDIT"));
    EXPECT_EQ(TextAt(kName)->text, "Sela");
    EXPECT_EQ(TextAt(kMessage)->text, "Found it.");
    EXPECT_FALSE(Logged("Voice FOUNDIT not found"));

    Quiet();
    // A code without a clip or subtitle plays nothing and logs a line, but the panel still shows
    // the speaker's name. The empty message also proves that the text of the line before was
    // replaced.
    sounds->Say("NOSUCHLINE");
    EXPECT_EQ(Heard(), 0);
    EXPECT_TRUE(Logged("Voice NOSUCHLINE not found"));
    EXPECT_TRUE(Active("/_global/GuiCanvas/SubPanel"));
    EXPECT_EQ(TextAt(kName)->text, "Sela");
    EXPECT_EQ(TextAt(kMessage)->text, "");
}

}  // namespace
