// The mouse-look component turns its object by mouse motion pushed as input
// events: smoothed yaw alone, or yaw and pitch with the pitch held in limits.
#include "characters/controls/MouseLookInterpolated.h"
#include "engine/input/AxisConfig.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "tests/support/WorldFixture.h"

#include <fstream>
#include <sstream>

using namespace eng;
using namespace game;

namespace {

// The shipped "Mouse X" and "Mouse Y" read a tenth of the pixels moved.
constexpr float kPixelsPerUnit = 10;

class MouseLookTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        std::ifstream file("resources/Settings/InputAxes.yaml");
        std::stringstream axes;
        axes << file.rdbuf();
        Input::Reset();
        Input::ConfigureAxes(ReadAxisConfig(axes.str(), "InputAxes.yaml"));
        hook_ = world().AddHook(Phase::Input, [] { Input::BeginFrame(Time::unscaledDelta); });
    }
    void TearDown() override {
        world().RemoveHook(hook_);
        Input::Reset();
        WorldTest::TearDown();
    }

    MouseLookInterpolated* Attach(RotationAxes axes, Object* on = nullptr) {
        if (!on) on = world().CreateObject("Looker");
        auto* look = on->AddComponent<MouseLookInterpolated>();
        look->axes = axes;
        Frames(1, 0.1f);  // start step
        return look;
    }
    /// One frame in which the mouse moved by these axis units.
    void Move(Vec2 units, float seconds = 0.1f) {
        Input::Push(InputEvent::MouseMove({0, 0}, units * kPixelsPerUnit));
        Frames(1, seconds);
    }
    static float Yaw(const Object& o) { return o.localEulerAngles().y; }

    int hook_ = 0;
};

TEST_F(MouseLookTest, YawOnlyModeKeepsTurningWithAShrinkingStep) {
    MouseLookInterpolated* look = Attach(RotationAxes::MouseX);
    Object& o = look->object();
    Move({2, 0});  // target step 30 degrees, reached by a tenth
    EXPECT_NEAR(look->lastRotationX, 3, 1e-4f);
    EXPECT_NEAR(Yaw(o), 3, 1e-3f);
    Frames(1, 0.1f);  // the mouse rests
    EXPECT_NEAR(look->lastRotationX, 2.7f, 1e-4f);
    EXPECT_NEAR(Yaw(o), 5.7f, 1e-3f);

    // A steady motion closes on the full rate only gradually.
    float previous = look->lastRotationX;
    for (int i = 0; i < 10; ++i) {
        Move({2, 0});
        EXPECT_GT(look->lastRotationX, previous);
        EXPECT_LT(look->lastRotationX, 30);
        previous = look->lastRotationX;
    }
    EXPECT_GT(previous, 15);
    EXPECT_NEAR(o.localEulerAngles().x, 0, 1e-3f);  // no pitch in this mode
}

TEST_F(MouseLookTest, PitchStaysWithinItsLimitsAndRollIsCleared) {
    Object* o = world().CreateObject("Looker");
    o->SetLocalEulerAngles({0, 10, 25});
    MouseLookInterpolated* look = Attach(RotationAxes::MouseXAndY, o);
    Move({1, 3});  // 15 degrees right, 45 up
    EXPECT_NEAR(Yaw(*o), 25, 1e-3f);
    EXPECT_NEAR(look->rotationY, 45, 1e-4f);
    EXPECT_GT(o->forward().y, 0.7f);      // looking up
    EXPECT_NEAR(o->right().y, 0, 1e-5f);  // no roll
    for (int i = 0; i < 5; ++i) Move({0, 4});
    EXPECT_FLOAT_EQ(look->rotationY, 60);
    EXPECT_NEAR(o->forward().y, 0.866f, 1e-3f);
    for (int i = 0; i < 10; ++i) Move({0, -4});
    EXPECT_FLOAT_EQ(look->rotationY, -60);
    EXPECT_NEAR(o->forward().y, -0.866f, 1e-3f);
}

TEST_F(MouseLookTest, PitchOnlyModeKeepsTheYaw) {
    Object* o = world().CreateObject("Looker");
    o->SetLocalEulerAngles({0, 40, 0});
    MouseLookInterpolated* look = Attach(RotationAxes::MouseY, o);
    Move({5, 2});
    EXPECT_NEAR(Yaw(*o), 40, 1e-3f);
    EXPECT_NEAR(look->rotationY, 30, 1e-4f);
}

TEST_F(MouseLookTest, StartFreezesABodysRotationAndHidesTheCursor) {
    Object* body = world().CreateObject("Body");
    auto* rigid = body->AddComponent<Rigidbody>();
    Attach(RotationAxes::MouseXAndY, body);
    EXPECT_TRUE(rigid->freezeRotation);
    EXPECT_FALSE(Input::Cursor().visible);

    Input::SetCursor({});
    Attach(RotationAxes::MouseX);  // no body: the cursor still hides
    EXPECT_FALSE(Input::Cursor().visible);
}

}  // namespace
