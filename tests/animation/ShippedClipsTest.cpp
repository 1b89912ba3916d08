// The member clips the game ships, played on the member model as a scene makes it.
#include "engine/scene/SceneFile.h"
#include "tests/animation/AnimationFixture.h"

using namespace eng;

namespace {

// Builds the member from a YAML template, lets its standing clip settle, then crossfades the
// healing clip in on layer 30, mixed at the chest. Setup moves the resource root to the shipped
// files, since the template's model and clip paths are looked up from there.
class ShippedClips : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Resources::SetRoot("resources");
    }
};

}  // namespace

TEST_F(ShippedClips, TheHealingClipInjectsOnceOverTheStandingPose) {
    ReadContext context;
    auto made = SceneFiles::ReadTemplate(R"(
name: Member
model: Models/Characters/MemberBody
Animation:
  clip: Models/Characters/MemberClips#RickDefaultStay
  clips: [Models/Characters/MemberClips#RickUseHealthpackInj]
EventLog: {}
)",
                                         "Member.yaml", context);
    ASSERT_TRUE(made && !context.HasErrors());
    Object* member = world().Instantiate(*made);
    auto* player = member->GetComponent<Animation>();
    auto* log = member->GetComponent<testing_support::EventLog>();
    Object* chest = member->Find("metarig/Hips/Spine/Spine1/Spine2");
    ASSERT_NE(chest, nullptr);
    Frames(3, 0.05f);
    EXPECT_TRUE(player->IsPlaying("RickDefaultStay"));
    // Taken before the crossfade, as the pose the chest has to return to within 30 degrees at the
    // end.
    Quat standing = chest->localRotation();

    AnimationState& heal = (*player)["RickUseHealthpackInj"];
    heal.layer = 30;
    heal.AddMixingTransform(chest);
    player->CrossFade("RickUseHealthpackInj", 0.2f);
    // The cast drops a part frame, so 2 more are added to run past the end: a 1.02 s clip gives 20
    // + 2 frames, or 1.1 s.
    const int frames = static_cast<int>(heal.length() / 0.05f) + 2;
    for (int i = 0; i < frames; ++i) world().Frame(0.05f);
    EXPECT_EQ(log->calls, std::vector<std::string>{"InjectHealthPack"});
    EXPECT_FALSE(player->IsPlaying("RickUseHealthpackInj"));
    EXPECT_TRUE(player->IsPlaying("RickDefaultStay"));  // another layer: untouched
    Frames(2, 0.05f);
    EXPECT_LT(math::Angle(chest->localRotation(), standing), 30.0f);  // the chest is back with the stand
}
