/*
 * Turns a seeded random stream into input events for the keyboard, the mouse, one pad and up to
 * three fingers. Act is meant to run once before each driven frame: it lets go of some held keys
 * and buttons, then gives each device its own chance to do something. keys_, buttons_ and fingers_
 * record what is down, so a held key isn't pressed twice and ReleaseAll knows what to lift. A seed
 * repeats its run only while the number and order of draws stay the same, so adding or moving a
 * draw changes every later event.
 */
#include "tests/playtest/MonkeyHands.h"

#include "engine/input/ControllerLayout.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace playtest {
namespace {

using eng::InputEvent;
using eng::KeyCode;
using eng::Input::Push;

constexpr int kMonkeyController = 7;
constexpr int kPadButtons = 15;
constexpr int kPadAxes = 6;
constexpr float kEventChance = 0.35f;    // per frame, for each device
// A key is held for about 1 / 0.15, or 6.7, frames on average.
constexpr float kReleaseChance = 0.15f;  // per frame, for each held key or button
// Menus open now and then, not every few seconds: a monkey that lives in the
// pause menu quits every level before anyone in it can die.
constexpr float kEscapeChance = 0.001f;       // per frame
// With the mouse acting in 0.35 of frames, this gives 0.035 clicks a frame, or one in about 29.
constexpr float kClickChance = 0.1f;          // of a mouse event
constexpr float kPadMenuButtonChance = 0.1f;  // of a press that picks start or back
constexpr float kMaxMouseStep = 80;           // pixels per move
constexpr size_t kMaxFingers = 3;

// The keys the game reads, plus a few it does not, so stray keys are tried too.
constexpr KeyCode kKeys[] = {
    KeyCode::W,      KeyCode::A,      KeyCode::S,         KeyCode::D,      KeyCode::Space,  KeyCode::LeftShift,
    KeyCode::E,      KeyCode::Q,      KeyCode::R,         KeyCode::F,      KeyCode::G,      KeyCode::C,
    KeyCode::Tab,    KeyCode::Return, KeyCode::LeftCtrl,  KeyCode::Digit1, KeyCode::Digit2, KeyCode::Digit3,
    KeyCode::Up,     KeyCode::Down,   KeyCode::Left,      KeyCode::Right,  KeyCode::Mouse0, KeyCode::Mouse1,
    KeyCode::Mouse2, KeyCode::F5,     KeyCode::Backspace, KeyCode::Z,      KeyCode::X,      KeyCode::V,
};

}  // namespace

MonkeyHands::MonkeyHands(unsigned seed, bool menuKeys) : rng_(seed), menuKeys_(menuKeys) {
    Push(InputEvent::ControllerAdded(kMonkeyController, "Monkey pad"));
}

void MonkeyHands::Act() {
    float width = static_cast<float>(eng::Screen::width());
    float height = static_cast<float>(eng::Screen::height());
    // One point is drawn per frame, used or not; a click, a finger set down and a finger lifted
    // all take it. The mouse's own place is pointer_.
    mouse_ = {Uniform(0, width), Uniform(0, height)};
    // Releases come before presses, so a key pressed in this call stays down for at least one
    // frame.
    ReleaseSome();
    // The chance is tested first so that this line spends one draw even with menuKeys_ off.
    if (Chance(kEscapeChance) && menuKeys_) Tap(KeyCode::Escape);
    if (Chance(kEventChance)) Keyboard();
    if (Chance(kEventChance)) Mouse(width, height);
    if (Chance(kEventChance)) Pad();
    if (Chance(kEventChance)) Fingers(width, height);
}

void MonkeyHands::ReleaseAll() {
    for (KeyCode key : keys_) Push(InputEvent::KeyUp(key));
    for (int button : buttons_) Push(InputEvent::ControllerButton(kMonkeyController, button, false));
    for (auto finger : fingers_) Push(InputEvent::Touch(eng::InputEventType::TouchEnded, finger, mouse_));
    keys_.clear();
    buttons_.clear();
    fingers_.clear();
}

// The standard doesn't fix how these distributions turn raw numbers into values, so one seed can
// play out differently under another standard library.
bool MonkeyHands::Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(rng_) < p; }
float MonkeyHands::Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
// Both ends are included, hence count - 1; count must be at least 1.
int MonkeyHands::Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }

// Leaves no record in keys_, as the key is up again at once. Escape isn't in kKeys, so the tap
// can't lift a key that is being held.
void MonkeyHands::Tap(KeyCode key) {
    Push(InputEvent::KeyDown(key));
    Push(InputEvent::KeyUp(key));
}

void MonkeyHands::ReleaseSome() {
    for (auto it = keys_.begin(); it != keys_.end();) {
        if (!Chance(kReleaseChance)) {
            ++it;
            continue;
        }
        Push(InputEvent::KeyUp(*it));
        it = keys_.erase(it);
    }
    for (auto it = buttons_.begin(); it != buttons_.end();) {
        if (!Chance(kReleaseChance)) {
            ++it;
            continue;
        }
        Push(InputEvent::ControllerButton(kMonkeyController, *it, false));
        it = buttons_.erase(it);
    }
}

void MonkeyHands::Keyboard() {
    KeyCode key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
    if (keys_.insert(key).second) Push(InputEvent::KeyDown(key));
}

void MonkeyHands::Mouse(float width, float height) {
    // Braces evaluate left to right, so x is drawn before y with any compiler; plain function
    // arguments would not promise that.
    eng::Vec2 delta{Uniform(-kMaxMouseStep, kMaxMouseStep), Uniform(-kMaxMouseStep, kMaxMouseStep)};
    // Only the pointer is clamped. The event carries the full delta, so motion goes on being
    // reported at the screen's edge.
    pointer_ = glm::clamp(pointer_ + delta, eng::Vec2(0), eng::Vec2(width, height));
    Push(InputEvent::MouseMove(pointer_, delta));
    if (Chance(kClickChance)) {  // a click anywhere: menus included
        pointer_ = mouse_;
        // The jump is sent with no delta, so it moves the pointer without reporting motion.
        Push(InputEvent::MouseMove(pointer_, {0, 0}));
        Push(InputEvent::MouseButton(0, true));
        Push(InputEvent::MouseButton(0, false));
    }
    if (Chance(0.1f)) Push(InputEvent::Wheel({0, Uniform(-2, 2)}));
}

void MonkeyHands::Pad() {
    if (Chance(0.5f)) {
        int axis = Pick(kPadAxes);
        Push(InputEvent::ControllerAxis(kMonkeyController, axis, Uniform(-1, 1)));
        return;
    }
    int button = Pick(kPadButtons);
    bool menuButton = button == eng::controller::kButtonStart || button == eng::controller::kButtonBack;
    // Dropped before the insert, so buttons_ never lists a button whose press wasn't sent.
    if (menuButton && (!menuKeys_ || !Chance(kPadMenuButtonChance))) return;
    if (buttons_.insert(button).second) Push(InputEvent::ControllerButton(kMonkeyController, button, true));
}

void MonkeyHands::Fingers(float width, float height) {
    // With a finger down, 0.4 of calls lift one, 0.6 * 0.5 = 0.3 move them all and the other 0.3
    // add one, or do nothing when three are down.
    if (!fingers_.empty() && Chance(0.4f)) {
        auto finger = *fingers_.begin();
        Push(InputEvent::Touch(eng::InputEventType::TouchEnded, finger, mouse_));
        fingers_.erase(fingers_.begin());
        return;
    }
    if (!fingers_.empty() && Chance(0.5f)) {
        for (auto finger : fingers_)
            Push(InputEvent::Touch(eng::InputEventType::TouchMoved, finger, {Uniform(0, width), Uniform(0, height)}));
        return;
    }
    if (fingers_.size() >= kMaxFingers) return;
    // Each touch gets a new id, so a finger set down is never mistaken for one lifted earlier.
    ++nextFinger_;
    fingers_.insert(nextFinger_);
    Push(InputEvent::Touch(eng::InputEventType::TouchBegan, nextFinger_, mouse_));
}

}  // namespace playtest
