// Clips from YAML curve files and from models, named in content, and the
// properties other services open to clips.
#include "engine/animation/AnimatedProperties.h"
#include "engine/core/Maths.h"
#include "tests/animation/AnimationFixture.h"
#include "tests/model/TinyGltf.h"

using namespace eng;

namespace {

/// Stands in for a UI element: a screen position and an alpha.
class Badge : public Component {
public:
    Vec2 anchored{0, 0};
    float alpha = 1;
    float glow = 0;
};

}  // namespace

// Only glow is a reflected field, which is what the "float:glow" curve reaches; the other two
// members are driven through the registered names below.
COMPONENT(Badge, Component) { FIELD(glow); }

namespace {

// The registration runs as this constant is initialised, so the names are known before a test
// loads a clip. The value true is there only to give the constant something to hold.
const bool kBadgeProperties = [] {
    AnimatedProperties::Register<Badge>(
        "testAnchored", [](Badge& b) { return b.anchored; }, [](Badge& b, Vec2 v) { b.anchored = v; });
    AnimatedProperties::Register<Badge>(
        "testAlpha", [](Badge& b) { return b.alpha; }, [](Badge& b, float a) { b.alpha = a; });
    return true;
}();

class ClipFiles : public testing_support::AnimationTest {};

}  // namespace

TEST_F(ClipFiles, CurvesDriveTransformsActivityAndRegisteredProperties) {
    // No length is written, so it comes from the last key, at 1 s.
    WriteResource("Clips/PanelIn.yaml", R"(
wrap: once
events: [{time: 0.5, function: Hit, float: 0.25}]
curves:
  - {path: Hips, property: euler, keys: [[0, 0, 0, 0], [1, 0, 270, 0]]}
  - {path: Hips/Leg, property: active, keys: [[0, 0], [0.5, 1]]}
  - {path: "", property: testAnchored, interpolation: smooth, keys: [[0, 0, 0], [1, 100, 40]]}
  - {path: ., property: testAlpha, keys: [[0, 0], [0.25, 1]]}
  - {path: ., property: "float:glow", interpolation: step, keys: [[0, 0], [0.5, 2]]}
)");
    auto* badge = rig->AddComponent<Badge>();
    ClipPtr clip = AnimationClip::Load("Clips/PanelIn");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "PanelIn");
    EXPECT_EQ(clip->length, 1);
    EXPECT_EQ(clip->wrap, WrapMode::Once);
    player->AddClip(clip, "In");
    player->Play("In");
    (*player)["In"].SetNormalizedTime(0.5f);
    // At 0.5 s the leg's second key and the step to glow 2 have just been reached, and alpha has
    // held its last key since 0.25 s.
    player->Sample();
    // The angles are interpolated as plain numbers, so halfway from 0 to 270 is 135. The shortest
    // turn between the two rotations would pass through 315 instead.
    EXPECT_NEAR(math::EulerAngles(hips->localRotation()).y, 135, 1e-3f);
    EXPECT_TRUE(leg->activeSelf());
    EXPECT_EQ(badge->anchored, Vec2(50, 20));  // eased: halfway at half time
    EXPECT_EQ(badge->alpha, 1);
    EXPECT_EQ(badge->glow, 2);
    Steps(12);  // a door may swing past 180 degrees
    EXPECT_NEAR(math::EulerAngles(hips->localRotation()).y, 270, 1e-3f);
    // The event lies exactly at the time that was set and sampled, and still arrives just once
    // over all the frames.
    EXPECT_EQ(log->calls, std::vector<std::string>{"Hit 0.25"});
}

TEST_F(ClipFiles, MistakesAreReportedByLineAndTheRestLoads) {
    expectErrors = true;
    WriteResource("Clips/Bad.yaml", R"(
lenght: 2
curves:
  - {path: Hips, property: position, keys: [[0, 1, 2]]}
  - {path: Hips, property: glowing, keys: [[0, 1]]}
  - {path: Hips, property: scale, keys: [[0.5, 1, 1, 1], [0.2, 2, 2, 2]]}
  - {path: Hips, property: position, keys: [[0, 0, 0, 0], [0.75, 1, 0, 0]]}
)");
    ClipPtr clip = AnimationClip::Load("Clips/Bad");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(ErrorMentions("Bad.yaml:2: a clip has no 'lenght'"));
    EXPECT_TRUE(ErrorMentions("Bad.yaml:4: a key of position is [time, v1, v2, v3]"));
    EXPECT_TRUE(ErrorMentions("Bad.yaml:5: no animated property 'glowing'"));
    EXPECT_TRUE(ErrorMentions("Bad.yaml:6: key times go up"));
    // Only the last curve is kept. Its final key gives the length, as the misspelt 2 counts for
    // nothing.
    ASSERT_EQ(clip->tracks.size(), 1u);
    EXPECT_EQ(clip->length, 0.75f);
}

TEST_F(ClipFiles, ModelClipsAreNamedWithAHashAndPlayFromSceneFields) {
    WriteResource("Models/Arm.gltf", testing_support::TinyGltf{}.Text());
    WriteResource("Scenes/Yard.yaml", R"(
- name: Member
  model: Models/Arm
  Animation: {clip: "Models/Arm#Wave", clips: ["Models/Arm#Wave"]}
  EventLog: {}
- name: Broken
  Animation: {clip: "Models/Arm#Dance"}
)");
    expectErrors = true;
    // The missing clip makes the load report failure, yet the objects are there: Member is used
    // below.
    ASSERT_FALSE(world().LoadSceneNow("Yard"));
    EXPECT_TRUE(ErrorMentions("Yard.yaml:7: no clip 'Models/Arm#Dance'"));
    // Emptied and switched back, so that the rest of the test runs with errors unexpected again.
    errors.clear();
    expectErrors = false;

    auto* member = Find("/Member")->GetComponent<Animation>();
    // The clip is named both as the default and in the list, but makes one state.
    EXPECT_EQ(member->GetClipCount(), 1);
    EXPECT_EQ(member->clip, AnimationClip::Load("Models/Arm#Wave"));  // one clip, loaded once
    // The first frame shows time 0; five more of 0.1 s follow.
    Steps(1 + 5);                                                     // played automatically; 0.5 s in
    EXPECT_TRUE(member->IsPlaying("Wave"));
    Object* arm = Find("/Member/root/Arm");
    // Measures the angle between the two rotations, so it makes no difference whether the yaw
    // reads as -90 or 270.
    EXPECT_NEAR(math::Angle(arm->localRotation(), math::Euler(0, -90, 0)), 0, 0.01f);
    EXPECT_EQ(Find("/Member")->GetComponent<testing_support::EventLog>()->calls, std::vector<std::string>{"Step 2"});
}
