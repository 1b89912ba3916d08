// The orbit camera and camera-relative motion on the shipped player: stick
// shaping, the view laid onto the ground, wall avoidance, pitch limits, the
// zoom on real time and the recoil kick.
#include "characters/member/MotorMotionInput.h"
#include "characters/weapons/Recoil.h"
#include "engine/physics/CharacterMotor.h"
#include "tests/characters/MemberFixture.h"

using namespace eng;
using namespace game;

namespace {

class MotionInputTest : public member_test::MemberTest {
protected:
    static constexpr float kStartPitch = 20;

    /// Runs one kick from a pitch of 20 for a second at the frame rate;
    /// returns the highest the view rose.
    float KickAndWatch(MotorMotionInput& motion, const Recoil& kick, float fps) {
        motion.cameraVector = Vec3(0, kStartPitch, 0);
        motion.ShakeCamera(kick.force, kick.time, kick.returnNormalized, kick.shakePart);
        return WatchRise(motion, fps, fps);
    }

    float WatchRise(MotorMotionInput& motion, float fps, float frames) {
        float highest = 0;
        for (int i = 0; i < frames; ++i) {
            Frames(1, 1 / fps);
            highest = std::max(highest, kStartPitch - motion.cameraVector.y);
        }
        return highest;
    }
};

TEST_F(MotionInputTest, TheStickIsShapedAndTurnedIntoTheCamerasGroundPlane) {
    ASSERT_TRUE(LoadRange());
    Frames(5);
    MotorMotionInput& motion = *Motion();
    auto* motor = Player()->GetComponent<CharacterMotor>();
    struct Case {
        Vec2 stick;
        float yaw;
        Vec3 wanted;
    } cases[] = {
        {{0, 0.5f}, 0, {0, 0, 0.25f}},       // half a push, a quarter of the speed
        {{1, 1}, 0, {0.7071f, 0, 0.7071f}},  // a diagonal past 1 is cut to length 1
        {{0, 1}, 90, {1, 0, 0}},             // stick up walks away from the camera
        {{1, 0}, 90, {0, 0, -1}},            // stick right is the camera's right
        {{0, 0}, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        motion.cameraVector = Vec3(c.yaw, 30, 0);
        motion.movementVector = Vec3(c.stick, 0);
        Frames(2);  // the turned holder steers from the next frame on
        Vec3 got = motor->inputMoveDirection;
        EXPECT_NEAR(got.x, c.wanted.x, 1e-3f) << c.stick.x << "," << c.stick.y << " yaw " << c.yaw;
        EXPECT_NEAR(got.y, c.wanted.y, 1e-3f);
        EXPECT_NEAR(got.z, c.wanted.z, 1e-3f);
    }
}

TEST_F(MotionInputTest, TheMemberTurnsTowardItsMotionAtTheTurnRateAndKeepsFacingWithNoInput) {
    ASSERT_TRUE(LoadRange());
    Frames(2);
    MotorMotionInput& motion = *Motion();
    motion.cameraVector = Vec3(0, 10, 0);
    motion.movementVector = Vec3(1, 0, 0);  // to the right: a 90 degree turn
    Frames(1, 0.1f);
    EXPECT_NEAR(Player()->eulerAngles().y, 36, 0.5f);  // 360 degrees a second for 0.1 s
    Frames(10, 0.1f);
    EXPECT_NEAR(Player()->eulerAngles().y, 90, 0.5f);
    motion.movementVector = Vec3(0);
    Frames(10);
    EXPECT_NEAR(Player()->eulerAngles().y, 90, 0.5f);
}

TEST_F(MotionInputTest, TheCameraComesInFromTenToTheFarViewAndStopsShortOfAWallBehind) {
    ASSERT_TRUE(LoadRange(R"(
- name: Wall
  layer: Level
  position: [0, 2, -1.5]
  scale: [10, 4, 0.2]
  BoxCollider: {size: [1, 1, 1]}
)"));
    MotorMotionInput& motion = *Motion();
    EXPECT_FLOAT_EQ(motion.cameraDistance, 10);
    motion.cameraVector = Vec3(0, 0, 0);
    Frames(5);
    float early = motion.cameraDistance;
    EXPECT_LT(early, 10);
    EXPECT_GT(early, 0.2f);  // the spring smooths the change
    Frames(100);
    // The wall's face is 1.4 m behind the orbit centre: 1 m of clearance leaves 0.4.
    EXPECT_NEAR(motion.cameraDistance, 0.4f, 0.02f);
    World::Get().Destroy(World::Get().Find("Wall"));
    Frames(100);
    EXPECT_NEAR(motion.cameraDistance, 2, 0.02f);
}

TEST_F(MotionInputTest, PitchIsWrappedOnceAndClampedToItsRange) {
    struct Case {
        float in, out;
    } cases[] = {{30, 30}, {-70, -50}, {95, 80}, {350, 80}, {-400, -40}, {-730, -50}, {420, 60}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MotorMotionInput::ClampAngle(c.in, MotorMotionInput::kMinPitch, MotorMotionInput::kMaxPitch),
                        c.out)
            << c.in;
}

TEST_F(MotionInputTest, ZoomTakesATenthOfARealSecondEvenWhenGameTimeCrawls) {
    ASSERT_TRUE(LoadRange());
    Frames(100);
    MotorMotionInput& motion = *Motion();
    Time::timeScale = 0.01f;  // the pause
    for (int i = 0; i < 6; ++i) {
        motion.GetNear();
        Frames(1, 0.02f);
    }
    EXPECT_TRUE(motion.zoomed);
    EXPECT_FALSE(motion.autoRotate);
    EXPECT_NEAR(motion.floatingDist, motion.aimDist, 1e-3f);
    for (int i = 0; i < 6; ++i) {
        motion.GetFar();
        Frames(1, 0.02f);
    }
    EXPECT_TRUE(motion.autoRotate);
    EXPECT_NEAR(motion.floatingDist, 2, 1e-3f);
    Time::timeScale = 1;
}

TEST_F(MotionInputTest, ARecoilKickRisesAndReturnsAsItsRecordSays) {
    ASSERT_TRUE(LoadRange());
    Frames(5);
    MotorMotionInput& motion = *Motion();
    struct Case {
        float returnShare, shakePart, expectedRise, expectedLeft;
    } cases[] = {
        {1, 0.2f, 0.9f, 0},     // up about force x time / 2, then back
        {0, 0.2f, 0.9f, 0.9f},  // no return: the view stays up
        {1, 1, 0.9f, 0.9f},     // only rises
        {1, 0, 0, -0.9f},       // only sinks
    };
    for (const Case& c : cases) {
        float highest = KickAndWatch(motion, Recoil{6, 0.3f, c.returnShare, c.shakePart}, 200);
        EXPECT_FALSE(motion.needCameraShaking);
        EXPECT_NEAR(highest, c.expectedRise, 0.02f) << c.returnShare << " " << c.shakePart;
        EXPECT_NEAR(kStartPitch - motion.cameraVector.y, c.expectedLeft, 0.02f) << c.returnShare << " " << c.shakePart;
    }
}

TEST_F(MotionInputTest, ARecoilKickComesBackWhateverTheFrameRate) {
    ASSERT_TRUE(LoadRange());
    Frames(5);
    MotorMotionInput& motion = *Motion();
    struct Kick {
        Recoil recoil;
        float expectedRise;
    } kicks[] = {
        {{6, 0.3f, 1, 0.2f}, 0.9f},    // the default record: up about force x time / 2
        {{5, 0.12f, 1, 0.15f}, 0.3f},  // the carbine's: its rise is shorter than a slow frame
    };
    for (const Kick& kick : kicks) {
        for (float fps : {20.0f, 30.0f, 60.0f, 120.0f, 240.0f}) {
            float highest = KickAndWatch(motion, kick.recoil, fps);
            EXPECT_FALSE(motion.needCameraShaking) << fps;
            EXPECT_NEAR(motion.cameraVector.y, kStartPitch, 1e-3f) << kick.recoil.force << " at " << fps << " fps";
            // A slow frame may step past the top and show less of the peak, but
            // the view still goes up and never beyond the curve's top.
            EXPECT_LE(highest, kick.expectedRise + 1e-3f) << kick.recoil.force << " at " << fps << " fps";
            float shown = fps < 60 ? 0.4f : 0.95f;
            EXPECT_GT(highest, shown * kick.expectedRise) << kick.recoil.force << " at " << fps << " fps";
        }
    }
}

TEST_F(MotionInputTest, ASecondShotRestartsTheKickFromWhereTheFirstHadTakenTheView) {
    ASSERT_TRUE(LoadRange());
    Frames(5);
    MotorMotionInput& motion = *Motion();
    // The second shot comes 0.1 s into a 0.3 s kick: by then the first has
    // risen its 0.9 and come back 0.9 x (1 - (1 - 0.04 / 0.24)^2) of it.
    constexpr int kFramesAtThirty = 3;
    const float comeBack = 0.9f * (1 - (1 - 0.04f / 0.24f) * (1 - 0.04f / 0.24f));
    const float leftByFirst = 0.9f - comeBack;
    for (int frameRateShare : {1, 2, 4}) {
        float fps = 30.0f * frameRateShare;
        motion.cameraVector = Vec3(0, kStartPitch, 0);
        motion.ShakeCamera(6, 0.3f, 1, 0.2f);
        // Fired in the frame's own steps, as a weapon does, before the kick's late step.
        int framesToShot = kFramesAtThirty * frameRateShare;
        int hook = world().AddHook(eng::Phase::UiEvents, [&] {
            if (--framesToShot == 0) motion.ShakeCamera(6, 0.3f, 0, 0.2f);
        });
        WatchRise(motion, fps, kFramesAtThirty * frameRateShare);
        EXPECT_NEAR(kStartPitch - motion.cameraVector.y, leftByFirst, 0.01f) << fps << " fps";
        WatchRise(motion, fps, fps);
        world().RemoveHook(hook);
        EXPECT_FALSE(motion.needCameraShaking);
        // The second kick has no return: its whole rise stays on top.
        EXPECT_NEAR(kStartPitch - motion.cameraVector.y, leftByFirst + 0.9f, 0.01f) << fps << " fps";
    }
}

}  // namespace
