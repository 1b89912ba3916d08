// Note, music and effect triggers on the shipped player: the screen noise
// mix over game time, note volumes that only members set off, and the music
// box's clip installed for the next switch.
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Material.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "level/gui/InGameGUI.h"
#include "level/gui/notes/MessageItems.h"
#include "level/music/MusicPlayer.h"
#include "missions/effects/EffectBox.h"
#include "missions/effects/MusicTriggers.h"
#include "missions/effects/NoteTriggers.h"
#include "missions/effects/TvNoiseMix.h"
#include "tests/missions/ActionFixture.h"
#include "tests/missions/MissionStandIns.h"
#include "tests/missions/WavTone.h"

using namespace eng;
using namespace game;

namespace {

// Runs the effect components either by calling MakeAction on them or by walking the shipped player
// through their volumes, then reads the outcome from the material, the note items, the music
// source or the number of scene roots. The fixture links the shipped folders into the test's
// resource root first, because the scenes loaded afterwards name prefabs from them. Each test then
// loads its own scene from inline text and reaches the components through Part. The music clips
// and the time scale are static, so what a test writes there is not tied to its scene.
class EffectTriggerTest : public action_test::ActionTest {
protected:
    void SetUp() override {
        ActionTest::SetUp();
        namespace fs = std::filesystem;
        // The link's source is made absolute because a relative link target would be resolved from
        // the folder holding the link, not from the working directory.
        fs::create_directory_symlink(fs::absolute("resources/Prefabs/Particles"), resourceRoot() / "Prefabs/Particles");
        // The pause menu's message entries, for the notes.
        fs::create_directories(resourceRoot() / "Prefabs/Gui");
        fs::create_directory_symlink(fs::absolute("resources/Prefabs/Gui/GameMenu"),
                                     resourceRoot() / "Prefabs/Gui/GameMenu");
        CopyShipped("Textures/Gui/MessageIcon.png");
        CopyShipped("Textures/Gui/PauseIcon.png");
    }
    // Gives null both for a missing object and for a missing component, so a test that uses the
    // result unchecked relies on its own scene text holding both.
    template <class T>
    T* Part(const char* name) {
        Object* object = world().Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

TEST_F(EffectTriggerTest, TheNoiseMixesInAndOutAtItsSpeedOnGameTime) {
    // The file starts _Mix at 0.7, so the check for 0 after loading can pass only if something
    // wrote the value.
    WriteResource("Materials/TestScreen.yaml", "shader: Standard\nfloats: {_Mix: 0.7}\n");
    LoadPlayground(R"(
- name: Screen
  TvNoiseMix: {materialToChange: Materials/TestScreen}
)");
    auto* mix = Part<TvNoiseMix>("Screen");
    auto material = mix->materialToChange;
    EXPECT_FLOAT_EQ(material->GetFloat("_Mix"), 0) << "the start step clears the material";
    struct Case {
        mixType method;
        float timeScale;
        float seconds;  // game time to reach the far end
        float endValue;
    };
    // The cases share one component and build on each other: the first leaves the mix at 0.5, the
    // second takes it back from there to 0, and the third climbs again at half time scale.
    for (Case c : {Case{mixType::mixIn, 1, 2.5f, 0.5f}, Case{mixType::mixOut, 1, 2.5f, 0},
                   Case{mixType::mixIn, 0.5f, 2.5f, 0.5f}}) {
        Time::timeScale = c.timeScale;
        mix->mixMethod = c.method;
        mix->MakeAction();
        // Dividing by the time scale turns game seconds into frames: at scale 0.5 the same 2.0 of
        // 2.5 game seconds need twice as many. A steady mix would then stand at 0.4 on the way in
        // and 0.1 on the way out, both inside the bounds below.
        Frames(static_cast<int>(c.seconds * 0.8f / (kFrame * c.timeScale)), kFrame);
        float halfway = material->GetFloat("_Mix");
        EXPECT_GT(halfway, 0.05f);
        EXPECT_LT(halfway, 0.45f);
        // Brings the total to 1.1 times the nominal time, 2.75 game seconds, so the exact
        // comparison also shows that the mix stops at its end value and does not run past it.
        Frames(static_cast<int>(c.seconds * 0.3f / (kFrame * c.timeScale)), kFrame);
        EXPECT_FLOAT_EQ(material->GetFloat("_Mix"), c.endValue);
        EXPECT_FLOAT_EQ(mix->noiseMix, c.endValue);
    }
    // The scale is global and would slow whatever runs next. The checks in the loop are EXPECTs,
    // which do not return, so this line is reached after a failed one too.
    Time::timeScale = 1;
}

TEST_F(EffectTriggerTest, NoteVolumesAddTheirNoteOnceAndOnlyForMembers) {
    LoadPlayground(R"(
- name: Note
  position: [0, 0, 2]
  layer: MemberVolume
  BoxCollider: {center: [0, 1, 0], size: [2, 2, 1], isTrigger: true}
  SMSTrigger: {smsCode: NOTEA}
- name: Diary
  position: [0, 0, 4]
  layer: MemberVolume
  BoxCollider: {center: [0, 1, 0], size: [2, 2, 1], isTrigger: true}
  AddSmsTrigger: {smsCode: NOTEB}
- name: Crate
  position: [8, 0, 8]
  BoxCollider: {size: [0.3, 0.3, 0.3]}
)");
    // Counts the items with a code instead of looking for one, so that a note added twice shows up
    // as 2.
    auto notes = [&](const std::string& code) {
        int count = 0;
        for (auto* item : FindObjectsOfType<SmsItem>())
            if (item->objectiveCode == code) ++count;
        return count;
    };
    // A crate or an enemy passes through without effect.
    auto* crate = Part<Collider>("Crate");
    // The crate stands at x 8, outside both volumes, so its contact is handed to each component
    // directly.
    for (const char* name : {"Note", "Diary"})
        for (auto& c : world().Find(name)->components()) c->OnTriggerEnter(crate);
    EXPECT_EQ(notes("NOTEA") + notes("NOTEB"), 0);

    // Note spans z 1.5 to 2.5 and Diary 3.5 to 4.5, so passing z 5 means having crossed both.
    ASSERT_TRUE(WalkForwardUntil([&] { return Player()->position().z > 5; }, 400));
    EXPECT_EQ(notes("NOTEA"), 1);
    EXPECT_EQ(notes("NOTEB"), 1);
    // The two volumes remember being used in different ways: Note turns its collider off, Diary
    // sets a flag.
    EXPECT_FALSE(Part<Collider>("Note")->enabled());
    EXPECT_TRUE(Part<AddSmsTrigger>("Diary")->objectiveAdded);
    // Walking back through adds nothing more.
    Player()->SetPosition({0, 0, 0});
    ASSERT_TRUE(WalkForwardUntil([&] { return Player()->position().z > 5; }, 400));
    EXPECT_EQ(notes("NOTEA"), 1);
    EXPECT_EQ(notes("NOTEB"), 1);
}

TEST_F(EffectTriggerTest, AMusicBoxInstallsItsClipAndSwitchesOnlyWhenAsked) {
    WriteResource("TestAudio/Level.wav", mission_test::SilentWav(2));
    WriteResource("TestAudio/Fight.wav", mission_test::SilentWav(2));
    LoadPlayground(R"(
- name: Music
  AudioSource: {loop: true, playOnAwake: false}
  MusicPlayer: {}
- name: Chain
  CountingLink: {}
- name: Empty
  MusicBox: {activateMissionTrigger: /Chain}
- name: Quiet
  MusicBox: {music: TestAudio/Fight, musicType: actionMusic}
- name: Loud
  MusicBox: {music: TestAudio/Level, startToPlay: true}
- name: Burst
  AudioSource: {playOnAwake: false}
  EffectBox: {particles: Prefabs/Particles/Sparks, destroyTime: 0.5, activateMissionTrigger: /Chain}
)");
    auto* source = world().Find("Music")->GetComponent<AudioSource>();
    // With no music given, the box still calls its chain but leaves the installed clip alone.
    Part<MusicBox>("Empty")->MakeAction();
    EXPECT_EQ(Part<CountingLink>("Chain")->calls, 1);
    EXPECT_EQ(MusicPlayer::actionMusic.get(), nullptr);

    Part<MusicBox>("Quiet")->MakeAction();
    EXPECT_NE(MusicPlayer::actionMusic.get(), nullptr);
    Seconds(1.5f);
    EXPECT_EQ(source->clip, nullptr) << "without startToPlay it waits for the next switch";

    Part<MusicBox>("Loud")->MakeAction();
    Seconds(1.5f);
    EXPECT_EQ(source->clip, MusicPlayer::levelMusic.get());

    // Taken just before the burst, so the spawned effect shows as one more root whatever the
    // playground itself holds.
    const size_t before = world().roots().size();
    Part<EffectBox>("Burst")->MakeAction();
    // One call came from Empty and one from Burst; Quiet and Loud name no chain.
    EXPECT_EQ(Part<CountingLink>("Chain")->calls, 2);
    Frames(2, kFrame);
    EXPECT_EQ(world().roots().size(), before + 1);
    // With the two frames above, this passes the burst's destroyTime of 0.5 s.
    Seconds(0.7f);
    EXPECT_EQ(world().roots().size(), before) << "the burst is cleared away";
}

}  // namespace

// The shipped wall monitor, as a level places it: a member walking up to the
// screen sets its static going through the template's own box.
TEST_F(EffectTriggerTest, AMemberWalkingUpToTheMonitorSetsItsStaticGoing) {
    LoadPlayground(R"(
- name: Monitors
  template: Prefabs/Level/TvScreen
  position: [0, 0, 5]
  rotation: [0, 180, 0]
)");
    auto* mix = Part<TvNoiseMix>("Monitors");
    ASSERT_NE(mix, nullptr);
    ASSERT_TRUE(WalkForwardUntil([&] { return Player()->position().z > 3; }, 400));
    Frames(60, kFrame);
    EXPECT_GT(mix->noiseMix, 0.1f);
    EXPECT_FALSE(Part<Collider>("Monitors")->enabled()) << "the box is spent";
}
