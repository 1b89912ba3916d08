// Animated cutscenes (the manager, its start trigger and the actors' effects)
// and film objects, on the real player in the action playground.
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/settings/Settings.h"
#include "missions/cutscenes/CutsceneEffects.h"
#include "missions/cutscenes/CutsceneManager.h"
#include "missions/cutscenes/CutsceneStartTrigger.h"
#include "missions/cutscenes/VideoCutscene.h"
#include "tests/missions/CutsceneFixture.h"

using namespace eng;
using namespace game;

namespace {

// Plays cutscenes, actor effects and film objects in small YAML scenes and checks what they take
// from the player and give back: camera, control, pause, HUD, position and the black overlay. The
// load helper of a fixture has to run first, since it builds the scene and looks up the component
// under test. A sequence starts either by walking the player into a trigger collider or by sending
// StartAction with the player as its value. From then on the tests run frames up to chosen
// moments, often just before and just after a step, and read the state there.
constexpr float kNear = 1e-3f;

// Fades out over 1 s (asked for 0 s), switches camera, fades in over 0.5 s and ends.
constexpr const char* kCutsceneClip = R"(
length: 3
wrap: once
events:
  - {time: 0.5, function: ScreenFadeOut, float: 0}
  - {time: 1.6, function: SwitchCamera}
  - {time: 2.0, function: ScreenFadeIn, float: 0.5}
  - {time: 2.9, function: StopCutscene}
curves:
  - {path: Cam0, property: position, keys: [[0, 0, 2, -5], [3, 0, 2, 5]]}
)";

class AnimatedCutsceneTest : public cutscene_test::CutsceneTest {
protected:
    // The clip has to be written before LoadCutscene, whose Intro object refers to it by resource
    // path without the extension.
    void SetUp() override {
        CutsceneTest::SetUp();
        WriteResource("TestClips/TestCutscene.yaml", kCutsceneClip);
    }

    /// A cutscene "Intro" with two cameras (its manager's fields in
    /// `manager`) and a start trigger 3 m ahead of the player (`trigger`).
    void LoadCutscene(const std::string& manager, const std::string& trigger) {
        // Both arguments are pasted behind a trailing comma inside a YAML flow mapping, so they
        // must be comma-separated key: value pairs; an empty string is fine. Intro starts inactive
        // with a clip that does not play by itself, so nothing runs before the trigger does its
        // work.
        LoadCutsceneLevel(R"(
- name: Intro
  active: false
  Animation: {clip: TestClips/TestCutscene, playAutomatically: false}
  CutsceneManager: {cutsceneCameras: [/Intro/Cam0, /Intro/Cam1], )" +
                          manager + R"(}
  children:
    - {name: Cam0, active: false, Camera: {}}
    - {name: Cam1, active: false, Camera: {}}
- name: Start
  position: [0, 1, 3]
  BoxCollider: {isTrigger: true, size: [3, 2, 1]}
  CutsceneStartTrigger: {cutscene: /Intro, playerNewPosition: /Spot, enableAfterCutscene: [/After],
                         disableForCutscene: [/During], )" +
                          trigger + R"(}
- {name: Spot, position: [6, 0, 6], rotation: [-90, 45, 0]}
- {name: After, active: false}
- name: During
)");
        // This pointer is good only while Intro lives. A cutscene that destroys its object at the
        // end leaves it dangling, so later checks go through Find.
        manager_ = world().Find("/Intro")->GetComponent<CutsceneManager>();
    }

    // Intro is loaded inactive, so its becoming active is the sign that the trigger has fired.
    bool WalkIn() {
        return WalkForwardUntil([&] { return world().Find("/Intro")->activeSelf(); });
    }
    /// Runs frames until the cutscene's clip is `seconds` in.
    void AdvanceTo(float seconds) {
        // The loop also stops when the clip is disabled or after 400 frames, 10 s at 25 ms each,
        // so a clip that never gets there fails the next check instead of hanging. A time already
        // passed returns at once.
        AnimationState* clip = manager_->thisAnimation->GetState("TestCutscene");
        for (int i = 0; i < 400 && clip->enabled && clip->time() < seconds; ++i) Frame();
    }
    // The object must still exist: Find gives null for a destroyed one, and this would dereference
    // it.
    bool Shown(const char* path) { return world().Find(path)->activeSelf(); }
    bool PlayerCameraShown() { return LevelControl::playerCamera.get()->object().activeSelf(); }
    // Measures over the ground only, so a difference in height between the player and the spot
    // does not count.
    float FromSpot() {
        Vec3 d = Player()->position() - world().Find("/Spot")->position();
        return glm::length(Vec2(d.x, d.z));
    }

    CutsceneManager* manager_ = nullptr;
};

TEST_F(AnimatedCutsceneTest, AWalkInLocksThePlayerFadesSwitchesAndHandsEverythingBack) {
    LoadCutscene("disableControls: true", "catchEndOfCutscene: true");
    ASSERT_TRUE(WalkIn());
    // The walk loop ran on for its ease-out frames: the clip is ~0.5 s in.
    EXPECT_TRUE(Shown("/Intro/Cam0"));
    EXPECT_FALSE(PlayerCameraShown());
    EXPECT_FALSE(LevelControl::allowPause.get());
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(motion->enabled()) << "no walking or looking meanwhile";
    EXPECT_FALSE(Shown("/During"));
    EXPECT_FALSE(world().Find("/Start")->GetComponent<Collider>()->enabled()) << "a second member finds it closed";

    // The fade asked for 0 s takes 1 s: half way at half a second in.
    AdvanceTo(1.0f);
    // ScreenFadeOut takes the black away: alpha falls from 1 at 0.5 s to about 0 at 1.5 s, which
    // makes 0.5 at 1.0 s. One 25 ms frame moves it by 0.025, and the tolerance allows for about
    // two.
    EXPECT_NEAR(Overlay(), 0.5f, 0.06f);
    AdvanceTo(1.55f);
    EXPECT_LT(Overlay(), 0.05f);
    EXPECT_GT(Overlay(), 0.0f) << "a fade stops at its last step, not on its target";
    // The switch event is at 1.6 s, so the checks at 1.55 s and 1.65 s stand on either side of it.
    EXPECT_TRUE(Shown("/Intro/Cam0"));
    AdvanceTo(1.65f);
    EXPECT_FALSE(Shown("/Intro/Cam0"));
    EXPECT_TRUE(Shown("/Intro/Cam1")) << "the first switch goes to camera 1";

    Seconds(1.4f);  // past the end event at 2.9 s
    EXPECT_EQ(world().Find("/Intro"), nullptr) << "destroyed at the end";
    EXPECT_TRUE(PlayerCameraShown());
    // The fade-in from 2.0 s had turned the screen black by 2.5 s, so this zero shows that the end
    // of the cutscene clears the overlay.
    EXPECT_FLOAT_EQ(Overlay(), 0);
    EXPECT_TRUE(LevelControl::allowPause.get());
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(motion->enabled());
    EXPECT_LT(FromSpot(), 0.05f) << "the starter caught the end and placed the player";
    EXPECT_TRUE(Shown("/After"));
}

TEST_F(AnimatedCutsceneTest, SwitchCameraAlternatesBetweenTheTwo) {
    LoadCutscene("", "");
    world().Find("/Start")->SendMessage("StartAction", Value(Player()));
    // Camera 0 is on from the start, so the first switch leads to camera 1. No frames run in the
    // loop, which keeps the clip's own switch at 1.6 s out of the count.
    for (const char* expected : {"/Intro/Cam1", "/Intro/Cam0", "/Intro/Cam1"}) {
        manager_->SwitchCamera();
        EXPECT_TRUE(Shown(expected)) << expected;
        // The two flags add up to 1 only when exactly one camera is on.
        EXPECT_EQ(Shown("/Intro/Cam0") + Shown("/Intro/Cam1"), 1);
    }
}

TEST_F(AnimatedCutsceneTest, AFakeEndGivesControlBackButLeavesTheShowAndStillTellsTheStarter) {
    LoadCutscene("disableControls: true, fakeCutsceneEnd: true", "catchEndOfCutscene: true");
    world().Find("/Start")->SendMessage("StartAction", Value(Player()));
    EXPECT_FALSE(motion->enabled());
    // Past both the end event at 2.9 s and the clip's length of 3 s.
    Seconds(3.1f);
    EXPECT_TRUE(motion->enabled());
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(LevelControl::allowPause.get());
    ASSERT_NE(world().Find("/Intro"), nullptr);
    EXPECT_TRUE(world().Find("/Intro")->activeSelf());
    // The player can move again, yet the picture stays with the cutscene: his camera is still off
    // and the overlay still black, unlike after a real end.
    EXPECT_FALSE(PlayerCameraShown());
    EXPECT_GT(Overlay(), 0.9f) << "the fade-in before the end stays";
    EXPECT_LT(FromSpot(), 0.05f);
}

TEST_F(AnimatedCutsceneTest, WithoutCatchingTheEndTheTriggerNeitherPlacesNorSwitches) {
    LoadCutscene("destroyAtTheEnd: false", "");
    ASSERT_TRUE(WalkIn());
    Seconds(3.1f);
    EXPECT_FALSE(world().Find("/Intro")->activeSelf()) << "deactivated, not destroyed";
    // The spot lies more than 6 m from the trigger, so a distance over 3 means the player was left
    // where he walked in.
    EXPECT_GT(FromSpot(), 3);
    EXPECT_FALSE(Shown("/After"));
}

class CutsceneEffectsTest : public cutscene_test::CutsceneTest {
protected:
    // Renderer and light of an actor sit on the same object, which lets Lit check both by one
    // path. The list positions are the numbers that TurnLightOn and GenerateBlood take.
    void LoadEffects() {
        LoadCutsceneLevel(R"(
- name: Fx
  CutsceneEffects:
    actorMuzzles:
      - {muzzleRenderer: /Fx/Flash0, muzzleLight: /Fx/Flash0}
      - {muzzleRenderer: /Fx/Flash1, muzzleLight: /Fx/Flash1}
    bloodPositions: [/Fx/Wound]
  children:
    - {name: Flash0, MeshRenderer: {enabled: false}, Light: {enabled: false}}
    - {name: Flash1, MeshRenderer: {enabled: false}, Light: {enabled: false}}
    - {name: Wound, position: [1, 1, 4]}
)");
        fx = world().Find("/Fx")->GetComponent<CutsceneEffects>();
    }
    bool Lit(const char* path) {
        Object* flash = world().Find(path);
        bool mesh = flash->GetComponent<MeshRenderer>()->enabled();
        // A mismatch fails the calling test but does not stop it; the mesh's state is returned
        // either way.
        EXPECT_EQ(mesh, flash->GetComponent<Light>()->enabled()) << path;
        return mesh;
    }
    CutsceneEffects* fx = nullptr;
};

TEST_F(CutsceneEffectsTest, ASecondActorFiringWithinTheFlashPutsTheFirstOut) {
    LoadEffects();
    fx->TurnLightOn(0);
    EXPECT_TRUE(Lit("/Fx/Flash0"));
    Frame();  // 25 ms: the first flash is still showing
    fx->TurnLightOn(1);
    // The first flash had 25 ms of its 50 ms left, so only the second shot can have put it out.
    EXPECT_FALSE(Lit("/Fx/Flash0"));
    EXPECT_TRUE(Lit("/Fx/Flash1"));
    // Three frames are 75 ms, enough for the second flash's 50 ms to run out.
    Frames(3, kFrame);
    EXPECT_FALSE(Lit("/Fx/Flash0"));
    EXPECT_FALSE(Lit("/Fx/Flash1")) << "out 0.05 s after its shot";

    fx->TurnLightOn(7);  // no such actor: logged, nothing lit
    EXPECT_FALSE(Lit("/Fx/Flash0"));
}

TEST_F(CutsceneEffectsTest, BloodIsSpilledAtItsPlaceForASecond) {
    LoadEffects();
    // Effects are counted against this number, so particle systems already in the playground do
    // not matter.
    const size_t before = FindObjectsOfType<ParticleSystem>().size();
    fx->GenerateBlood(0);
    Frame();
    EXPECT_GT(FindObjectsOfType<ParticleSystem>().size(), before);
    Seconds(1.1f);
    EXPECT_EQ(FindObjectsOfType<ParticleSystem>().size(), before);
}

class VideoCutsceneTest : public cutscene_test::CutsceneTest {
protected:
    static constexpr const char* kClip = "UseConsole";
    // The waits in the film tests are worked out from this, so it has to match the length of the
    // clip named above.
    static constexpr float kClipSeconds = 2.0f;

    /// A film object 3 m ahead of the player, with the given fields.
    VideoCutscene* LoadFilm(const std::string& fields) {
        // As in LoadCutscene, the fields follow a trailing comma and must be comma-separated pairs
        // or empty.
        LoadCutsceneLevel(R"(
- name: Lift
  position: [0, 1, 3]
  BoxCollider: {isTrigger: true, size: [3, 2, 1]}
  VideoCutscene: {actionAnimation: Models/Characters/MemberClips#UseConsole, cutsceneName: LiftRide,
                  newPos: /Top, toActivate: [/After], toDeactivate: [/Before], )" +
                          fields + R"(}
- {name: Top, position: [10, 0, 10], rotation: [0, 90, 0]}
- {name: After, active: false}
- name: Before
)");
        return world().Find("/Lift")->GetComponent<VideoCutscene>();
    }
    void Use() { world().Find("/Lift")->SendMessage("StartAction", Value(Player())); }
    float FromTop() {
        Vec3 d = Player()->position() - world().Find("/Top")->position();
        return glm::length(Vec2(d.x, d.z));
    }
    /// The end's object lists, collider and deactivation ran.
    void ExpectEndSteps(VideoCutscene* film) {
        // Runs frames itself to get past the deactivation delay, so time has moved on for whatever
        // a test does afterwards.
        EXPECT_TRUE(world().Find("/After")->activeSelf());
        EXPECT_FALSE(world().Find("/Before")->activeSelf());
        EXPECT_FALSE(film->GetComponent<Collider>()->enabled());
        Seconds(VideoCutscene::kDeactivateDelay + 0.1f);
        EXPECT_FALSE(film->object().activeSelf());
    }
};

TEST_F(VideoCutsceneTest, TheButtonActsFadesPlacesAndEndsOnceWhateverStartsAgain) {
    auto* film = LoadFilm("");
    EXPECT_FALSE(film->viaMissionControl);
    Use();
    Frame();
    EXPECT_TRUE(Playing(kClip));
    EXPECT_TRUE(state->lockedState);
    Seconds(kClipSeconds / 2);
    EXPECT_NEAR(Overlay(), 0.5f, 0.05f) << "the screen goes black over the clip";

    // A second press and a walk-in (a bot following) are ignored.
    Use();
    film->OnTriggerEnter(Player()->GetComponent<Collider>());
    // Together with the first half this ends just past the 2 s clip, soon enough to find the
    // screen still black.
    Seconds(kClipSeconds / 2 + 0.05f);
    EXPECT_LT(FromTop(), 0.05f) << "placed after the film";
    EXPECT_NEAR(Player()->eulerAngles().y, 90, 0.5f);
    EXPECT_TRUE(state->IsFree()) << "the action ended";
    EXPECT_GT(Overlay(), 0.9f);
    Seconds(VideoCutscene::kFadeBackSeconds + 0.1f);
    EXPECT_FLOAT_EQ(Overlay(), 0);

    // Nothing of a second sequence comes later: no second placement.
    Player()->SetPosition(Vec3(0, 0, 0));
    // The player was moved away from Top so that a late placement would show. The wait of 2.5 s is
    // longer than the clip, so a sequence begun by the ignored starts would have reached its end.
    Seconds(kClipSeconds + 0.5f);
    EXPECT_GT(FromTop(), 5);
    EXPECT_TRUE(world().Find("/After")->activeSelf());
    EXPECT_FALSE(film->object().activeSelf());
}

TEST_F(VideoCutsceneTest, AWalkInPlaysAfterASecondAndLoadsTheNextScene) {
    auto* film = LoadFilm("isTrigger: true, loadLevel: Next, viaMissionControl: true");
    EXPECT_FALSE(film->viaMissionControl) << "no mission control above it";
    // Set to 0 first, so that the 1 read later can only come from the film's end.
    Settings::SetInt("DryStart", 0);
    ASSERT_TRUE(WalkForwardUntil([&] { return film->sequenceStarted; }));
    Seconds(1.1f);
    EXPECT_LT(FromTop(), 0.05f);
    EXPECT_EQ(Settings::GetInt("DryStart"), 1);
    EXPECT_EQ(gui->nextLevel, "Next");
    EXPECT_TRUE(state->IsFree());
    ExpectEndSteps(film);
}

TEST_F(VideoCutsceneTest, AMemberWhoRefusesOrDiesStillGetsTheEndWhenTheTimeIsUp) {
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "dies in the action" : "refuses the action");
        auto* film = LoadFilm("loadLevel: Next");
        // Cleared in each round, so the second cannot pass on the name left by the first.
        gui->nextLevel.clear();
        if (!dies) state->LockState();  // busy: the state machine refuses
        Use();
        if (dies) {
            Seconds(0.5f);
            state->KillMain();
        }
        // Both rounds come to 2.1 s after the start, because the dying member has already used 0.5
        // s.
        Seconds(kClipSeconds + 0.1f - (dies ? 0.5f : 0));
        EXPECT_TRUE(film->sequenceEnded);
        EXPECT_EQ(gui->nextLevel, "Next");
        EXPECT_FALSE(state->IsFree()) << "no EndExternalAction for a member who is not in it";
        ExpectEndSteps(film);
    }
}

}  // namespace
