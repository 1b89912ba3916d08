// Playing, fading and stopping states, as the game's drivers use them.
#include "tests/animation/AnimationFixture.h"

using namespace eng;

namespace {

class Playback : public testing_support::AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        Add(Clip("Idle", 1, WrapMode::Loop, {Move("Hips", {{0, -1}, {1, -1}})}));
        // Play-once, on a higher layer: x runs 0 to 1 over half a second.
        Add(Clip("Open", 0.5f, WrapMode::Once, {Move("Hips", {{0, 0}, {0.5f, 1}})}), 1);
        Add(Clip("Walk", 1, WrapMode::Loop, {Move("Hips", {{0, 10}, {1, 10}})}));
    }
    float HipsX() const { return hips->localPosition().x; }
};

}  // namespace

TEST_F(Playback, PlayOnceShowsItsLastFrameThenStopsRewindsAndGivesUpItsWeight) {
    player->Play("Idle");
    player->Play("Open");
    Step();
    EXPECT_FLOAT_EQ(HipsX(), 0);  // its first frame shows time 0
    Steps(4);
    EXPECT_NEAR(HipsX(), 0.8f, 1e-5f);
    EXPECT_TRUE(player->IsPlaying("Open"));
    Step();  // passes the end: the last frame is posed exactly
    EXPECT_FLOAT_EQ(HipsX(), 1);
    AnimationState& open = (*player)["Open"];
    EXPECT_FALSE(open.enabled);
    EXPECT_EQ(open.time(), 0);
    EXPECT_EQ(open.weight(), 0);
    Step();  // the layer below has the bone back
    EXPECT_FLOAT_EQ(HipsX(), -1);
}

TEST_F(Playback, AFinishedClipsPoseStaysWhenNothingElseDrivesIt) {
    player->Play("Open");
    Steps(8);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(HipsX(), 1);
}

TEST_F(Playback, PlayStopsAndCrossFadeFadesOnlyTheirOwnLayer) {
    player->Play("Idle");
    player->Play("Open");
    player->Play("Walk");  // layer 0: Idle stops, Open plays on
    EXPECT_FALSE(player->IsPlaying("Idle"));
    EXPECT_TRUE(player->IsPlaying("Open"));

    player->Play("Idle");
    Steps(2);
    player->CrossFade("Walk", 0.4f);
    Steps(2);
    EXPECT_NEAR((*player)["Walk"].weight(), 0.5f, 1e-5f);
    EXPECT_NEAR((*player)["Idle"].weight(), 0.5f, 1e-5f);
    EXPECT_TRUE(player->IsPlaying("Open"));
    Steps(2);
    // Faded out, the other state stopped and rewound.
    EXPECT_FALSE(player->IsPlaying("Idle"));
    EXPECT_EQ((*player)["Idle"].time(), 0);
    EXPECT_FLOAT_EQ((*player)["Walk"].weight(), 1);
}

TEST_F(Playback, BlendMovesOneWeightAndNothingElse) {
    player->Play("Idle");
    player->Blend("Walk", 0.5f, 0);
    EXPECT_TRUE(player->IsPlaying("Idle"));
    EXPECT_EQ((*player)["Idle"].weight(), 1);
    EXPECT_EQ((*player)["Walk"].weight(), 0.5f);
    player->Blend("Walk", -2, 0);  // counts as 0; the state runs on
    EXPECT_EQ((*player)["Walk"].weight(), 0);
    EXPECT_TRUE(player->IsPlaying("Walk"));
    player->Blend("Nothing", 1, 0);  // quietly nothing
    EXPECT_TRUE(errors.empty());
}

TEST_F(Playback, RepeatedEveryFrameTheyConvergeOnTimeAndNeverRewind) {
    player->Play("Idle");
    for (int i = 0; i < 3; ++i) {
        player->CrossFade("Walk", 0.3f);
        Step();
    }
    EXPECT_FLOAT_EQ((*player)["Walk"].weight(), 1);      // 0.3 s after the first call
    EXPECT_NEAR((*player)["Walk"].time(), 0.2f, 1e-6f);  // shown at 0, then two steps
    for (int i = 0; i < 6; ++i) {
        player->Blend("Walk", 0, 0.25f);
        player->Play("Open");
        Step();
    }
    EXPECT_EQ((*player)["Walk"].weight(), 0);  // at 0 after 0.25 s, and held there
    EXPECT_NEAR((*player)["Walk"].time(), 0.8f, 1e-5f);
    // Open ran from 0 without a rewind and finished in the sixth frame; the
    // next Play restarts it from 0.
    EXPECT_FALSE(player->IsPlaying("Open"));
    player->Play("Open");
    Step();
    EXPECT_FLOAT_EQ(HipsX(), 0);
}

TEST_F(Playback, StopAllRewindsAndLeavesThePose) {
    player->Play("Open");
    Steps(3);
    player->Stop();
    Steps(2);
    EXPECT_NEAR(HipsX(), 0.4f, 1e-5f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ((*player)["Open"].time(), 0);
}

TEST_F(Playback, SampleAppliesTheSetTimeAtOnce) {
    player->Play("Open");
    (*player)["Open"].SetNormalizedTime(0.5f);
    player->Sample();
    EXPECT_FLOAT_EQ(HipsX(), 0.5f);
    Step();  // a set time is shown again, not skipped over
    EXPECT_FLOAT_EQ(HipsX(), 0.5f);
}

TEST_F(Playback, InactiveOrDisabledPlayersWaitAndResumeWhereTheyWere) {
    rig->SetActive(false);
    player->Play("Open");
    Steps(3);
    EXPECT_EQ((*player)["Open"].time(), 0);
    rig->SetActive(true);
    Step();  // plays in the frame of activation
    EXPECT_FLOAT_EQ(HipsX(), 0);
    Step();
    player->SetEnabled(false);
    hips->SetLocalPosition({7, 0, 0});
    Steps(3);
    EXPECT_FLOAT_EQ(HipsX(), 7);
    EXPECT_NEAR((*player)["Open"].time(), 0.1f, 1e-6f);
}

TEST_F(Playback, DefaultClipPlaysAtEveryActivationWhenAutomatic) {
    Object* door = world().CreateObject("Door");
    world().CreateObject("Wing", door);
    door->SetActive(false);
    auto* doorPlayer = door->AddComponent<Animation>();
    doorPlayer->clip = Clip("Swing", 1, WrapMode::ClampForever, {Move("Wing", {{0, 0}, {1, 3}})});
    EXPECT_TRUE(doorPlayer->Play());  // pending while inactive
    doorPlayer->Stop();
    door->SetActive(true);
    Steps(15);
    EXPECT_FLOAT_EQ(door->Find("Wing")->localPosition().x, 3);  // clamped: held
    EXPECT_TRUE(doorPlayer->IsPlaying("Swing"));
}

TEST_F(Playback, StatesAreReplacedByNameAndMissingNamesReportOnce) {
    expectErrors = true;
    auto other = Clip("Other", 2, WrapMode::Loop, {});
    player->AddClip(other, "Idle");
    EXPECT_EQ((*player)["Idle"].clip(), other);
    EXPECT_EQ((*player)["Idle"].length(), 2);
    EXPECT_EQ(player->GetClipCount(), 3);
    player->AddClip(other, "Second");  // one clip may back two states
    EXPECT_EQ(player->GetClipCount(), 4);
    player->RemoveClip("Second");
    EXPECT_EQ(player->GetState("Second"), nullptr);
    (*player)["Ghost"].speed = 3;  // a stand-in: drives nothing
    (*player)["Ghost"].speed = 3;
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(ErrorMentions("/Rig: Animation has no state 'Ghost'"));
}

struct WrapCase {
    const char* name;
    WrapMode wrap;
    float speed;
    int frames;
    float expectedX;
};

class Wrapping : public Playback, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, PosesTheWrappedTime) {
    // x equals the clip time: 0 to 1 over one second.
    Add(Clip("Ramp", 1, GetParam().wrap, {Move("Hips/Leg", {{0, 0}, {1, 1}})}));
    (*player)["Ramp"].speed = GetParam().speed;
    player->Play("Ramp");
    Steps(1 + GetParam().frames);  // the first frame only shows time 0
    EXPECT_NEAR(leg->localPosition().x, GetParam().expectedX, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, Wrapping,
                         ::testing::Values(WrapCase{"LoopPassesTheEnd", WrapMode::Loop, 1, 13, 0.3f},
                                           WrapCase{"LoopBackward", WrapMode::Loop, -1, 3, 0.7f},
                                           WrapCase{"HeldAtSpeedZero", WrapMode::Loop, 0, 5, 0},
                                           WrapCase{"PingPongComesBack", WrapMode::PingPong, 2, 7, 0.6f},
                                           WrapCase{"ClampHoldsTheEnd", WrapMode::ClampForever, 1, 30, 1},
                                           WrapCase{"OnceAtDoubleSpeed", WrapMode::Once, 2, 4, 0.8f}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });
