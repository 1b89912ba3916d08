// SDL's events as the input sees them, pushed into SDL's queue by hand.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/ControllerLayout.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

using eng::KeyCode;

namespace {

constexpr float kFrame = 0.025f;
constexpr int kWidth = 64, kHeight = 48;

// Each test starts with a reset input and its own window. Pushed events wait in SDL's queue until
// Frame, so several pushes before one Frame count as the same frame.
class EventPumpTest : public testing::Test {
protected:
    void SetUp() override {
        // The 0 keeps a driver already chosen in the environment. It has to be set before Init,
        // since SDL reads it when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);  // SDL_VIDEODRIVER=x11 under Xvfb works too
        eng::Input::Reset();
        ASSERT_TRUE(eng::Platform::Init());
        ASSERT_TRUE(eng::Platform::CreateWindow(kWidth, kHeight, false, "events"));
        // Drained here so that a test's first Frame does not mix them with its own events.
        Frame();  // whatever the window system said on opening
    }
    void TearDown() override { eng::Platform::Shutdown(); }

    // Pumping comes first, so that the events just read belong to the frame that then begins.
    static void Frame() {
        eng::Platform::PumpEvents();
        eng::Input::BeginFrame(kFrame);
    }
    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // number on failure.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event Key(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
        SDL_Event event{};
        // Only the scancode is filled in and the key symbol stays 0, so a key can be recognised
        // only by its place.
        event.key = {.type = type, .state = Uint8(type == SDL_KEYDOWN), .repeat = Uint8(repeat)};
        event.key.keysym.scancode = scancode;
        return event;
    }
    static SDL_Event Motion(int x, int y, int dx, int dy, Uint32 mouse = 0) {
        SDL_Event event{};
        event.motion = {.type = SDL_MOUSEMOTION, .which = mouse, .x = x, .y = y, .xrel = dx, .yrel = dy};
        return event;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT, .event = what};
        return event;
    }
};

}  // namespace

TEST_F(EventPumpTest, KeysGoByPlaceAndRepeatsAreDropped) {
    Push(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
    Push(Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT));
    Frame();
    EXPECT_TRUE(eng::Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(eng::Input::GetKey("left shift"));
    Push(Key(SDL_KEYUP, SDL_SCANCODE_W));
    // Taken as a press, this would leave W held at the end of the frame.
    Push(Key(SDL_KEYDOWN, SDL_SCANCODE_W, true));  // auto-repeat after the release: no new press
    Frame();
    EXPECT_TRUE(eng::Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(eng::Input::GetKey(KeyCode::W));
}

TEST_F(EventPumpTest, MouseAndFingersAreInPixelsFromTheBottomLeftAndStayApart) {
    Push(Motion(10, 5, 3, 4));
    // If it counted, the position would be (99, -52) and the horizontal movement 53 instead of 3.
    Push(Motion(99, 99, 50, 50, SDL_TOUCH_MOUSEID));  // made up from a touch: ignored
    SDL_Event button{};
    button.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED};
    Push(button);
    SDL_Event finger{};
    // SDL gives fingers as fractions of the window from the top left: 0.5 * 64 = 32 across, and 48
    // - 0.25 * 48 = 36 up. The mouse comes in whole pixels, hence its extra 1: 48 - 1 - 5 = 42.
    finger.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7, .x = 0.5f, .y = 0.25f};
    Push(finger);
    Frame();
    EXPECT_EQ(eng::Input::MousePosition(), glm::vec2(10, kHeight - 1 - 5));
    EXPECT_EQ(eng::Input::MouseDelta(), glm::vec2(3, -4));  // down the screen is negative
    EXPECT_TRUE(eng::Input::GetKey(KeyCode::Mouse1));
    ASSERT_EQ(eng::Input::TouchCount(), 1);
    EXPECT_EQ(eng::Input::GetTouch(0).position, glm::vec2(32, 36));
}

TEST_F(EventPumpTest, LockingTheCursorCausesNoMotionSpike) {
    eng::Platform::SetCursorMode(eng::CursorMode::Locked);
    eng::Platform::SetCursorVisible(false);
    EXPECT_EQ(eng::Platform::AppliedCursor(), (eng::CursorState{false, eng::CursorMode::Locked}));
    EXPECT_EQ(eng::Input::Cursor(), (eng::CursorState{false, eng::CursorMode::Locked}));
    // (32, 24) is the middle of the 64 by 48 window. Only the small motion after it may count;
    // added together they would give 401 across.
    Push(Motion(32, 24, 400, -300));  // the jump to the centre
    Push(Motion(33, 24, 1, 0));
    Frame();
    EXPECT_EQ(eng::Input::MouseDelta(), glm::vec2(1, 0));
}

TEST_F(EventPumpTest, LosingFocusFreesTheCursorAndReleasesKeysUntilItComesBack) {
    // Set on the input this time, not on the platform; the wish has reached the window by the end
    // of the next Frame.
    eng::Input::SetCursor({false, eng::CursorMode::Confined});
    Push(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    Frame();
    EXPECT_EQ(eng::Platform::AppliedCursor(), (eng::CursorState{false, eng::CursorMode::Confined}));
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Frame();
    EXPECT_FALSE(eng::Platform::HasFocus());
    // No key-up was pushed: losing focus alone releases the key, as the real release would go to
    // another window.
    EXPECT_TRUE(eng::Input::GetKeyUp(KeyCode::Space));
    EXPECT_EQ(eng::Platform::AppliedCursor(), eng::CursorState{});
    EXPECT_EQ(eng::Input::Cursor(), (eng::CursorState{false, eng::CursorMode::Confined}));  // the wish stays
    // Nothing asks for the cursor again; the wish that was kept is applied on return.
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    Frame();
    EXPECT_TRUE(eng::Input::HasFocus());
    EXPECT_EQ(eng::Platform::AppliedCursor(), (eng::CursorState{false, eng::CursorMode::Confined}));
}

TEST_F(EventPumpTest, QuitAndResizeAreReported) {
    Push(Window(SDL_WINDOWEVENT_SIZE_CHANGED));
    Frame();
    EXPECT_TRUE(eng::Platform::WindowResized());
    EXPECT_FALSE(eng::Platform::QuitRequested());
    // A frame without a size event clears the report, so a resize is seen for one frame only.
    Frame();
    EXPECT_FALSE(eng::Platform::WindowResized());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(eng::Platform::QuitRequested());
}

TEST_F(EventPumpTest, ControllersArePluggedAndUnpluggedWhilePlaying) {
    SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                .naxes = SDL_CONTROLLER_AXIS_MAX,
                                .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                .name = "Test Pad"};
    int device = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(device, 0) << SDL_GetError();
    // Attaching queues a device event, and the pad gets its name in the list once that is pumped.
    Frame();
    ASSERT_EQ(eng::Input::JoystickNames().size(), 1u);
    EXPECT_EQ(eng::Input::JoystickNames()[0], "Test Pad");

    // SDL sets virtual buttons and axes through an open joystick, so the test holds a handle of
    // its own.
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    // SDL's vertical axis is negative upwards while the input expects 1 for up, so the sign is
    // turned. Both ends of the raw range, -32768 and 32767, must come out as a full 1.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Frame();
    EXPECT_TRUE(eng::Input::GetKeyDown(KeyCode::JoystickButton1));
    EXPECT_TRUE(eng::Input::GetKey("joystick 1 button 1"));
    EXPECT_FLOAT_EQ(eng::Input::State().JoystickAxis(1, eng::controller::kAxisLeftY), 1);  // pushed up
    EXPECT_FLOAT_EQ(eng::Input::State().JoystickAxis(1, eng::controller::kAxisRightTrigger), 1);

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    Frame();
    // The unplugged pad leaves an empty name in its slot instead of shortening the list. Its
    // button, still held when it was detached, counts as released.
    EXPECT_EQ(eng::Input::JoystickNames(), (std::vector<std::string>{""}));
    EXPECT_TRUE(eng::Input::GetKeyUp(KeyCode::JoystickButton1));
}
