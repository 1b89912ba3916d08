/*
 * Checks how raw finger events become the touch list of each frame, with its ids, phases,
 * positions and deltas. Finger builds an event, BeginFrame folds the queued events into at most
 * one entry per finger, and Summary reduces the list to ids and phases for comparison. A finger is
 * listed as Began first, then as Moved or Stationary while it stays down, and once as Ended or
 * Cancelled before it leaves the list.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "tests/input/LogCapture.h"

using eng::InputEvent;
using eng::InputEventType;
using eng::TouchPhase;

namespace {

constexpr float kFrame = 0.025f;

// The phase argument is an event type, not the TouchPhase that a frame reports. The finger
// argument is the raw number, such as 900; the touch list shows a small id in its place.
InputEvent Finger(InputEventType phase, std::int64_t finger, glm::vec2 at) {
    return InputEvent::Touch(phase, finger, at);
}

// Finger ids and phases of a frame, in list order.
std::vector<std::pair<int, TouchPhase>> Summary(const eng::InputState& input) {
    std::vector<std::pair<int, TouchPhase>> out;
    for (const eng::Touch& touch : input.Touches()) out.emplace_back(touch.fingerId, touch.phase);
    return out;
}

using Phases = std::vector<std::pair<int, TouchPhase>>;

}  // namespace

TEST(Touches, AHeldFingerIsListedEveryFrameWithItsChangeAndTime) {
    eng::InputState input;
    input.Push(Finger(InputEventType::TouchBegan, 900, {100, 50}));
    input.BeginFrame(kFrame);
    ASSERT_EQ(input.TouchCount(), 1);
    eng::Touch began = input.GetTouch(0);
    EXPECT_EQ(began.phase, TouchPhase::Began);
    EXPECT_EQ(began.position, glm::vec2(100, 50));
    EXPECT_EQ(began.deltaPosition, glm::vec2(0));
    // A new touch has no earlier report to measure from, so its time is 0; the next frame reads
    // the full frame length.
    EXPECT_EQ(began.deltaTime, 0);

    input.BeginFrame(kFrame);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaTime, kFrame);

    // Two moves in one frame make one Moved entry. Its delta counts from the position of the
    // previous frame, (110, 47) - (100, 50) = (10, -3), not from the move in between.
    input.Push(Finger(InputEventType::TouchMoved, 900, {104, 50}));
    input.Push(Finger(InputEventType::TouchMoved, 900, {110, 47}));
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(110, 47));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(10, -3));

    // The lift brings a position of its own, so the last step from 110 to 112 still shows in the
    // delta of the Ended entry.
    input.Push(Finger(InputEventType::TouchEnded, 900, {112, 47}));
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(2, 0));

    input.BeginFrame(kFrame);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.MousePosition(), glm::vec2(0));  // touches leave the mouse alone
}

TEST(Touches, ATapShorterThanAFrameShowsBeganThenEnded) {
    eng::InputState input;
    // The whole tap fits in one frame, so its end is held back until the next one. Otherwise a
    // reader that looks once per frame would miss Began. The move in between gets no phase of its
    // own.
    input.Push(Finger(InputEventType::TouchBegan, 5, {10, 10}));
    input.Push(Finger(InputEventType::TouchMoved, 5, {12, 10}));
    input.Push(Finger(InputEventType::TouchEnded, 5, {12, 10}));
    input.BeginFrame(kFrame);
    EXPECT_EQ(Summary(input), (Phases{{0, TouchPhase::Began}}));
    input.BeginFrame(kFrame);
    EXPECT_EQ(Summary(input), (Phases{{0, TouchPhase::Ended}}));
    input.BeginFrame(kFrame);
    EXPECT_TRUE(input.Touches().empty());
}

TEST(Touches, FingerIdsAreSmallStableAndReusedOnlyAfterTheEndWasShown) {
    eng::InputState input;
    input.Push(Finger(InputEventType::TouchBegan, 71, {0, 0}));
    input.Push(Finger(InputEventType::TouchBegan, 72, {5, 0}));
    input.BeginFrame(kFrame);
    EXPECT_EQ(Summary(input), (Phases{{0, TouchPhase::Began}, {1, TouchPhase::Began}}));

    // The first lifts while a third goes down: the third may not take id 0 yet.
    input.Push(Finger(InputEventType::TouchEnded, 71, {0, 0}));
    input.Push(Finger(InputEventType::TouchBegan, 73, {9, 9}));
    input.BeginFrame(kFrame);
    EXPECT_EQ(Summary(input), (Phases{{0, TouchPhase::Ended}, {1, TouchPhase::Stationary}, {2, TouchPhase::Began}}));

    // Id 0 was shown as Ended in the previous frame and is free again. The new finger still goes
    // to the end of the list, so the order is that of arrival and not of ids.
    input.Push(Finger(InputEventType::TouchBegan, 74, {3, 3}));
    input.BeginFrame(kFrame);
    EXPECT_EQ(Summary(input),
              (Phases{{1, TouchPhase::Stationary}, {2, TouchPhase::Stationary}, {0, TouchPhase::Began}}));
}

TEST(Touches, CancelledTouchesAndLostFocusEndWithCancelled) {
    eng::InputState input;
    input.Push(Finger(InputEventType::TouchBegan, 1, {0, 0}));
    input.Push(Finger(InputEventType::TouchBegan, 2, {0, 0}));
    input.BeginFrame(kFrame);
    input.Push(Finger(InputEventType::TouchCancelled, 1, {0, 0}));
    input.BeginFrame(kFrame);
    EXPECT_EQ(Summary(input), (Phases{{0, TouchPhase::Cancelled}, {1, TouchPhase::Stationary}}));
    input.Push(InputEvent::Focus(false));
    input.Push(Finger(InputEventType::TouchMoved, 2, {50, 50}));  // too late: it is cancelled
    input.BeginFrame(kFrame);
    EXPECT_EQ(Summary(input), (Phases{{1, TouchPhase::Cancelled}}));
    // The move pushed after the focus loss is ignored, so the position stays at its old value.
    // Index 0 is now the finger with id 1: list index and finger id are separate things.
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(0));
}

TEST(Touches, EventsOfUnknownFingersAndBadIndexesAreHarmless) {
    LogCapture log;
    eng::InputState input;
    input.Push(Finger(InputEventType::TouchMoved, 44, {1, 1}));
    input.Push(Finger(InputEventType::TouchEnded, 45, {1, 1}));
    input.BeginFrame(kFrame);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(log.errors.empty());
    // An index past the end gives a touch with id 0 and logs an error, while the events of unknown
    // fingers above were dropped without one.
    EXPECT_EQ(input.GetTouch(3).fingerId, 0);
    EXPECT_EQ(log.errors.size(), 1u);
}
