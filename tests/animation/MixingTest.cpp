// Per bone mixing: layers, normalising, mixing bones, additive states, late
// edits, rebinding and repeatability.
#include "engine/core/Maths.h"
#include "tests/animation/AnimationFixture.h"

#include <cstring>

using namespace eng;

namespace {

/// Moves the hips and the leg by 1 in every late step, after animation.
class LateNudge : public Component {
protected:
    // Adds to whatever position it finds, so the nudges pile up on a bone that nothing rewrites
    // between frames.
    void OnLateFrame() override {
        for (const char* path : {"Hips", "Hips/Leg"}) {
            Object* o = object().Find(path);
            o->SetLocalPosition(o->localPosition() + Vec3(1, 0, 0));
        }
    }
};

}  // namespace

COMPONENT(LateNudge, Component) {}

namespace {

class Mixing : public testing_support::AnimationTest {
protected:
    /// Every bone of the rig at one x.
    std::vector<ClipTrack> Everywhere(float x) {
        // A single key makes a track constant, so x tells which state a bone was posed by.
        std::vector<ClipTrack> tracks;
        for (const char* path : {"Hips", "Hips/Spine", "Hips/Spine/Head", "Hips/Leg"})
            tracks.push_back(Move(path, {{0, x}}));
        return tracks;
    }
    // Brings the yaw into the range around 0, so that 330 reads as -30 and can be compared with a
    // negative angle.
    float Yaw(const Object* o) { return math::DeltaAngle(0, math::EulerAngles(o->localRotation()).y); }
};

}  // namespace

TEST_F(Mixing, HigherLayersTakeTheirWeightFirstAndSumsAboveOneAreNormalised) {
    Add(Clip("Base", 1, WrapMode::Loop, {Move("Hips", {{0, 0}})}));
    Add(Clip("AimA", 1, WrapMode::Loop, {Move("Hips", {{0, 4}})}), 5);
    Add(Clip("AimB", 1, WrapMode::Loop, {Move("Hips", {{0, 8}})}), 5);
    struct Weights {
        float base, a, b, x;
    };
    // Layer 5 is served first and Base, at x 0, gets what is left. With 0.25 for AimA alone, x is
    // 0.25 * 4 = 1; with 0.25 for both it is 1 + 2 = 3. Two full weights add up to 2 and are
    // halved, giving 2 + 4 = 6 and leaving Base nothing.
    for (auto w : {Weights{1, 0.25f, 0, 1}, Weights{1, 0.25f, 0.25f, 3}, Weights{1, 1, 1, 6},
                   Weights{0, 0.5f, 0, 4} /* a lone state at half weight still shows its pose */}) {
        // Clears the weights of the case before. The zero fade times then set the new ones at
        // once, and Sample poses them without a frame passing.
        player->Stop();
        player->Blend("Base", w.base, 0);
        player->Blend("AimA", w.a, 0);
        player->Blend("AimB", w.b, 0);
        player->Sample();
        EXPECT_FLOAT_EQ(hips->localPosition().x, w.x) << w.base << " " << w.a << " " << w.b;
    }
}

TEST_F(Mixing, MixingBonesLimitAStateToTheUnionOfTheirSubtrees) {
    Add(Clip("Base", 1, WrapMode::Loop, Everywhere(0)));
    AnimationState& upper = Add(Clip("Upper", 1, WrapMode::Loop, Everywhere(5)), 3);
    // The spine brings the head with it, as subtrees are included by default; the leg is added for
    // itself alone. The hips are in neither set, so they stay with Base.
    upper.AddMixingTransform(spine);
    upper.AddMixingTransform(leg, false);
    AnimationState& neck = Add(Clip("Neck", 1, WrapMode::Loop, Everywhere(7)), 4);
    // Neck is on the highest layer but takes the spine only, so the head below it stays with Upper
    // at 5.
    neck.AddMixingTransform(spine, /*recursive=*/false);
    player->Play("Base");
    player->Play("Upper");
    Step();
    EXPECT_EQ(hips->localPosition().x, 0);
    EXPECT_EQ(spine->localPosition().x, 5);
    EXPECT_EQ(head->localPosition().x, 5);
    EXPECT_EQ(leg->localPosition().x, 5);
    player->Play("Neck");
    Step();
    EXPECT_EQ(spine->localPosition().x, 7);
    EXPECT_EQ(head->localPosition().x, 5);
}

TEST_F(Mixing, AdditiveStatesAddTheirChangeFromTheFirstFrameAndTakeNoWeight) {
    Add(Clip("Base", 1, WrapMode::Loop, {Turn("Hips/Spine", {{0, 10}}), Move("Hips", {{0, 2}})}));
    // The change is measured from the first key, 20, so at the end of the clip this state adds 30
    // degrees, not 50.
    AnimationState& lean = Add(Clip("Lean", 1, WrapMode::ClampForever, {Turn("Hips/Spine", {{0, 20}, {1, 50}})}), 2);
    lean.blendMode = AnimationBlendMode::Additive;
    player->Play("Base");
    player->Blend("Lean", 1, 0);
    lean.SetNormalizedTime(1);
    player->Sample();
    EXPECT_NEAR(Yaw(spine), 40, 1e-3f);  // 10 + (50 - 20)
    EXPECT_EQ(hips->localPosition().x, 2);
    // Half the weight adds half the change: 10 + 0.5 * 30 = 25.
    lean.SetWeight(0.5f);
    player->Sample();
    EXPECT_NEAR(Yaw(spine), 25, 1e-3f);
    // A full-weight layer above leaves nothing for the additive state below it.
    Add(Clip("Over", 1, WrapMode::Loop, {Turn("Hips/Spine", {{0, -30}})}), 9);
    player->Play("Over");
    player->Sample();
    // Exactly Over's own angle: the 30 degrees from layer 2 no longer show.
    EXPECT_NEAR(Yaw(spine), -30, 1e-3f);
}

TEST_F(Mixing, LateEditsOfDrivenBonesShowOnceAndNeverBuildUp) {
    rig->AddComponent<LateNudge>();
    // Only the hips have a track, which leaves the leg as the bone to compare with.
    Add(Clip("Hold", 1, WrapMode::Loop, {Move("Hips", {{0, 0}})}));
    player->Play("Hold");
    Steps(5);
    EXPECT_EQ(hips->localPosition().x, 1);  // rewritten each frame, nudged once
    EXPECT_EQ(leg->localPosition().x, 5);   // not driven: keeps every nudge
}

TEST_F(Mixing, TracksFindTheirBonesAgainWhenTheTreeChanges) {
    Add(Clip("Hold", 1, WrapMode::Loop, {Move("Hips/Spine", {{0, 3}})}));
    player->Play("Hold");
    Step();
    ASSERT_EQ(spine->localPosition().x, 3);
    spine->SetParent(leg);  // no longer at the path
    // Put back to 0, so that a player still writing to the old object would show up as a 3 in the
    // last check.
    spine->SetLocalPosition({0, 0, 0});
    // Has the name and parent the path asks for, so the track should settle on it in the next
    // frame.
    Object* replacement = world().CreateObject("Spine", hips);
    Step();
    EXPECT_EQ(replacement->localPosition().x, 3);
    EXPECT_EQ(spine->localPosition().x, 0);
}

TEST_F(Mixing, SameInputsGiveBitIdenticalPoses) {
    // Gives either rig the same clips, settings and calls in the same order, so any difference in
    // the poses would come from the player itself.
    auto run = [&](Object* root) {
        auto* p = root->GetComponent<Animation>();
        p->AddClip(Clip("Walk", 0.7f, WrapMode::Loop,
                        {Turn("Hips/Spine", {{0, 0}, {0.3f, 37}, {0.7f, -12}}), Move("Hips", {{0, 0}, {0.7f, 1}})}),
                   "Walk");
        p->AddClip(Clip("Sway", 1.1f, WrapMode::PingPong, {Turn("Hips/Spine/Head", {{0, 5}, {1.1f, 80}})}), "Sway");
        p->AddClip(Clip("Twist", 0.9f, WrapMode::Loop, {Turn("Hips/Spine", {{0, 0}, {0.9f, 40}})}), "Twist");
        (*p)["Sway"].layer = 2;
        (*p)["Twist"].blendMode = AnimationBlendMode::Additive;
        (*p)["Walk"].speed = 1.37f;
        p->Play("Walk");
        p->CrossFade("Sway", 0.45f);
        p->Blend("Twist", 0.6f, 0.2f);
    };
    // Built from the inside out: Hips under Twin, then Spine, then Head. No leg is needed, since
    // none of the clips moves one.
    Object* twin = world().CreateObject("Twin");
    world().CreateObject("Head", world().CreateObject("Spine", world().CreateObject("Hips", twin)));
    twin->AddComponent<Animation>();
    run(rig);
    run(twin);
    // An uneven step, so that rounding has a chance to differ. The run of about 0.64 s outlasts
    // both fades, and Walk at speed 1.37 passes its 0.7 s end and loops.
    Steps(37, 0.0173f);
    for (const char* path : {"Hips", "Hips/Spine", "Hips/Spine/Head"}) {
        // Kept in variables so that their bytes can be compared, which is stricter than ==: it
        // also tells 0 from -0.
        Quat a = rig->Find(path)->localRotation(), b = twin->Find(path)->localRotation();
        Vec3 pa = rig->Find(path)->localPosition(), pb = twin->Find(path)->localPosition();
        // NOLINTBEGIN(bugprone-suspicious-memory-comparison): the two must match bit for bit
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << path;
        EXPECT_EQ(std::memcmp(&pa, &pb, sizeof pa), 0) << path;
        // NOLINTEND(bugprone-suspicious-memory-comparison)
    }
    // Two rigs that never moved would match as well, so this makes sure that the spine was really
    // turned.
    EXPECT_NE(Yaw(spine), 0);
}
