/*
 * Fixes the rotation conventions that other code can rely on: axis directions, the order of Euler
 * turns, and the ranges in which angles are read back. Forward is +z, right is +x and up is +y.
 * Quaternions are compared as rotations, since q and -q turn a vector alike, while Euler angles
 * are compared up to whole turns. Special attention goes to looking straight up or down, opposite
 * directions and zero vectors, where the usual formulas have no unique answer.
 */
#include "engine/core/Maths.h"
#include "tests/core/NearlyEqual.h"

#include <gtest/gtest.h>

using namespace eng;
using namespace eng::math;
using testing_maths::Near;
using testing_maths::SameAngles;
using testing_maths::SameRotation;

namespace {
const Vec3 kDown{0, -1, 0};
const Vec3 kLeft{-1, 0, 0};
const Vec3 kBack{0, 0, -1};
}  // namespace

// A rotation of 90 degrees about each axis pins down its sign. A flipped convention would mirror
// the affected turn.
TEST(Space, PositiveYawTurnsRightPitchTipsDownRollTipsRightUp) {
    EXPECT_TRUE(Near(Rotate(AngleAxis(90, kUp), kForward), kRight));
    EXPECT_TRUE(Near(Rotate(Euler(0, 90, 0), kForward), kRight));
    EXPECT_TRUE(Near(Rotate(Euler(90, 0, 0), kForward), kDown));
    EXPECT_TRUE(Near(Rotate(Euler(0, 0, 90), kRight), kUp));
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kLeft, kUp), -90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(Vec2(1, 0), Vec2(0, 1)), 90.0f);  // 2D: counter-clockwise
}

TEST(Euler, AppliesRollThenPitchThenYawAboutFixedAxes) {
    struct Case {
        Vec3 euler, input, expected;
    };
    // For {30, 90, 0}, pitching forward by 30 gives (0, -0.5, 0.866), and the yaw then carries it
    // to (0.866, -0.5, 0).
    const float c30 = std::cos(30 * kDegToRad), s30 = std::sin(30 * kDegToRad);
    // Each case gives a different answer under any other order of the three turns.
    const Case cases[] = {
        {{30, 90, 0}, kForward, {c30, -s30, 0}},  // tipped down, then turned right
        {{0, 90, 90}, kRight, kUp},               // rolled up; the yaw leaves up alone
        {{90, 0, 90}, kRight, kForward},          // rolled up, then pitched forward
        {{0, 0, 0}, kForward, kForward},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Rotate(Euler(c.euler), c.input), c.expected)) << c.euler.x << " " << c.euler.y << " " << c.euler.z;
    }
}

TEST(Euler, ProductAppliesTheRightFactorInTheLeftFactorsFrame) {
    Quat yaw = Euler(0, 90, 0);
    Quat pitch = Euler(30, 0, 0);
    Vec3 v(0.3f, -0.2f, 0.9f);
    // The right factor acts on the vector first. Swapping the factors would pitch about the
    // world's right axis after the yaw.
    EXPECT_TRUE(Near(Rotate(yaw * pitch, v), Rotate(yaw, Rotate(pitch, v))));
    // Pitching about the yawed frame's right axis still tips the view down.
    EXPECT_LT(Rotate(yaw * pitch, kForward).y, 0.0f);
    EXPECT_TRUE(SameRotation(yaw * pitch, Euler(30, 90, 0)));
}

TEST(EulerAngles, ReadBackInZeroTo360) {
    struct Case {
        Vec3 written, read;
    };
    // Pitch past vertical has a second description, which is the one read back: 100 becomes 80
    // with yaw and roll turned by 180. Negative angles come back as 350 and the like.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},      {{-10, -20, -30}, {350, 340, 330}}, {{0, 370, 0}, {0, 10, 0}},
        {{45, 400, -90}, {45, 40, 270}},   {{100, 0, 0}, {80, 180, 180}},      {{0, 0, 180}, {0, 0, 180}},
        {{-45, 180, 0}, {315, 180, 0}},    {{89, 10, 20}, {89, 10, 20}},
    };
    for (const Case& c : cases) {
        Vec3 read = EulerAngles(Euler(c.written));
        EXPECT_TRUE(SameAngles(read, c.read, 2e-3f)) << c.written.x << " " << c.written.y << " " << c.written.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.0f);
            // A tiny negative angle must not round up to 360, so the upper end is excluded.
            EXPECT_LT(read[i], 360.0f);
        }
    }
}

TEST(EulerAngles, PureYawReadsPitchAndRollExactlyZero) {
    std::vector<Quat> yaws;
    // Four full turns in steps of 7.5 degrees, with each heading built in five ways, since each
    // way leaves different rounding errors.
    for (float yaw = -720; yaw <= 720; yaw += 7.5f) {
        yaws.push_back(Euler(0, yaw, 0));
        yaws.push_back(AngleAxis(yaw, kUp));
        Vec3 heading(std::sin(yaw * kDegToRad), 0, std::cos(yaw * kDegToRad));
        yaws.push_back(LookRotation(heading * 3.0f));
        yaws.push_back(FromToRotation(kForward, heading));
        yaws.push_back(Euler(0, yaw, 0) * Euler(0, 33.3f, 0) * Euler(0, -71.1f, 0));
    }
    for (const Quat& q : yaws) {
        Vec3 read = EulerAngles(q);
        // Exact on purpose: slight negative noise in pitch or roll would be wrapped and read as
        // almost 360.
        EXPECT_EQ(read.x, 0.0f);
        EXPECT_EQ(read.z, 0.0f);
        EXPECT_GE(read.y, 0.0f);
        EXPECT_LT(read.y, 360.0f);
    }
}

TEST(EulerAngles, StraightUpOrDownPutsTheWholeTurnInYaw) {
    struct Case {
        Vec3 written, read;
    };
    // At vertical, yaw and roll turn about the same axis and merge. Looking down gives 0 - 40,
    // read as 320, and looking up gives 10 + 40 = 50.
    const Case cases[] = {
        {{90, 30, 0}, {90, 30, 0}},
        {{-90, 30, 0}, {270, 30, 0}},
        {{90, 0, 40}, {90, 320, 0}},   // looking down, roll and yaw are one turn
        {{-90, 10, 40}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        Quat q = Euler(c.written);
        Vec3 read = EulerAngles(q);
        EXPECT_TRUE(SameAngles(read, c.read)) << c.written.x << " " << c.written.z;
        EXPECT_EQ(read.z, 0.0f);
        // Although the numbers differ from those written, they must rebuild the same rotation.
        EXPECT_TRUE(SameRotation(Euler(read), q));
    }
}

TEST(WithYaw, ReplacesYawKeepingPitchAndRollAlsoStraightUpOrDown) {
    struct Case {
        Vec3 written;
        float yaw;
        Vec3 read;
    };
    // At exactly vertical the roll has merged into yaw, so replacing the yaw drops it: {90, 0, 40}
    // with yaw 10 reads {90, 10, 0}. Half a degree away, at 89.5, the roll of 30 is still kept.
    const Case cases[] = {
        {{20, 40, 10}, 100, {20, 100, 10}}, {{340, 200, 350}, -30, {340, 330, 350}},
        {{0, 10, 0}, 45, {0, 45, 0}},       {{90, 10, 0}, 45, {90, 45, 0}},
        {{-90, 10, 0}, 200, {270, 200, 0}}, {{90, 0, 40}, 10, {90, 10, 0}},
        {{89.5f, 0, 30}, 60, {89.5f, 60, 30}},
    };
    for (const Case& c : cases) {
        Quat q = WithYaw(Euler(c.written), c.yaw);
        EXPECT_TRUE(SameAngles(EulerAngles(q), c.read, 2e-3f)) << c.written.x << " " << c.yaw;
        // Callers may apply the result repeatedly, so it must stay a unit quaternion.
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
    }
    // Straight down stays straight down, and right follows the new yaw.
    Quat down = WithYaw(Euler(90, 10, 0), 90);
    EXPECT_TRUE(Near(Forward(down), kDown));
    EXPECT_TRUE(Near(Right(down), kBack));
}

TEST(LookRotation, FacesTheDirectionWithUpLeaningTowardUp) {
    struct Case {
        Vec3 forward, euler;
    };
    // Length does not matter. Straight up and down have no heading of their own and read as yaw 0,
    // while {1, -1, 0} tips down 45 and faces right.
    const Case cases[] = {
        {kForward, {0, 0, 0}},  {kRight * 2.0f, {0, 90, 0}}, {kBack, {0, 180, 0}}, {kLeft, {0, 270, 0}},
        {kDown, {90, 0, 0}},    {kUp, {270, 0, 0}},          {{1, -1, 0}, {45, 90, 0}},
    };
    for (const Case& c : cases) {
        Quat q = LookRotation(c.forward);
        EXPECT_TRUE(SameAngles(EulerAngles(q), c.euler)) << c.forward.x << " " << c.forward.y << " " << c.forward.z;
        EXPECT_TRUE(Near(Forward(q), Normalized(c.forward)));
    }
    // The second argument replaces the default up, which rolls the view without changing where it
    // faces.
    EXPECT_TRUE(Near(Up(LookRotation(kForward, kRight)), kRight));
    // A zero vector has no direction to face, so the result is no rotation.
    EXPECT_EQ(LookRotation(Vec3(0.0f)), kIdentityRotation);
}

TEST(FromToRotation, TurnsTheShortestWayAndHandlesOpposites) {
    struct Case {
        Vec3 from, to;
        float degrees;
    };
    const Case cases[] = {
        {kForward, kRight, 90}, {{1, 1, 0}, {0, 0, 5}, 90}, {kForward, {1, 0, 1}, 45},
        {kForward, kBack, 180}, {kUp, kDown, 180},          {kRight * 3.0f, kLeft, 180},
        {kUp, kUp * 2.0f, 0},
    };
    for (const Case& c : cases) {
        Quat q = FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(Rotate(q, Normalized(c.from)), Normalized(c.to)));
        // The angle is checked as well, since a longer turn or an added twist could also carry one
        // vector onto the other.
        EXPECT_NEAR(Angle(kIdentityRotation, q), c.degrees, 1e-2f);
    }
    // Horizontal opposites turn about up, as a character turning round would.
    EXPECT_TRUE(Near(Rotate(FromToRotation(kForward, kBack), kUp), kUp));
    // With no starting direction there is nothing to turn, so the identity comes back.
    EXPECT_EQ(FromToRotation(Vec3(0.0f), kUp), kIdentityRotation);
}

TEST(RotationBlends, ClampTheFactorAndTakeTheShortestArc) {
    Quat start = kIdentityRotation;
    Quat end = Euler(0, 270, 0);  // 90 degrees to the left the short way
    // Halfway is 45 degrees left, read as 315. The negated end is the same rotation, so the blend
    // must flip its sign to avoid the long way round.
    for (Quat half : {Slerp(start, end, 0.5f), Lerp(start, end, 0.5f), Slerp(start, -end, 0.5f)}) {
        EXPECT_TRUE(SameAngles(EulerAngles(half), {0, 315, 0}));
    }
    EXPECT_TRUE(SameRotation(Slerp(start, end, 2.0f), end));
    EXPECT_TRUE(SameRotation(Slerp(start, end, -1.0f), start));
    EXPECT_TRUE(SameRotation(Lerp(start, end, 7.0f), end));
    // Without clamping, a factor of 2 carries on past the end: twice 90 is 180.
    EXPECT_TRUE(SameAngles(EulerAngles(SlerpUnclamped(start, Euler(0, 90, 0), 2.0f)), {0, 180, 0}));
    EXPECT_TRUE(SameAngles(EulerAngles(RotateTowards(start, Euler(0, 90, 0), 30)), {0, 30, 0}));
    // A step larger than the remaining 90 degrees stops at the end instead of overshooting.
    EXPECT_TRUE(SameRotation(RotateTowards(start, end, 500), end));
    EXPECT_NEAR(Angle(start, end), 90.0f, 1e-3f);
}

TEST(QuaternionNormalized, GivesUnitLengthAndIdentityForZero) {
    // The real part comes first in this constructor, so this is a scaled identity.
    EXPECT_EQ(Normalized(Quat(2, 0, 0, 0)), kIdentityRotation);
    EXPECT_EQ(Normalized(Quat(0, 0, 0, 0)), kIdentityRotation);
    EXPECT_NEAR(glm::length(Normalized(Quat(1, 2, 3, 4))), 1.0f, 1e-6f);
    EXPECT_EQ(Quat(), kIdentityRotation);  // default rotations are the identity, not garbage
    EXPECT_EQ(Vec3(), Vec3(0.0f));
}

TEST(Transforms, TrsAndItsInverseRoundTrip) {
    Vec3 position(1, 2, 3);
    Quat rotation = Euler(0, 90, 0);
    Vec3 scale(2, 2, 2);
    Mat4 m = TRS(position, rotation, scale);
    // Scale acts first, then rotation, then position: forward becomes length 2, turns to the
    // right, and lands at (3, 2, 3).
    EXPECT_TRUE(Near(TransformPoint(m, kForward), position + kRight * 2.0f));
    // A vector takes the scale and rotation but not the position. The direction further down
    // ignores scale as well.
    EXPECT_TRUE(Near(TransformVector(m, kForward), kRight * 2.0f));
    EXPECT_TRUE(Near(InverseTransformPoint(position, rotation, scale, position + kRight * 2.0f), kForward));
    EXPECT_TRUE(Near(InverseTransformDirection(rotation, kRight), kForward));
    // An axis of zero scale cannot be inverted, so its coordinate becomes 0 rather than 5 / 0, and
    // the other axes are unaffected.
    EXPECT_TRUE(Near(InverseTransformPoint({}, kIdentityRotation, {0, 1, 1}, {5, 5, 5}), {0, 5, 5}));
}
