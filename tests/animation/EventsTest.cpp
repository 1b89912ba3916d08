// Clip events: once per crossing, at both ends of a loop, across long frames,
// under higher layers but never at weight 0, and handlers that disable the player.
#include "engine/animation/EventCrossings.h"
#include "tests/animation/AnimationFixture.h"

using namespace eng;

namespace {

using Calls = std::vector<std::string>;

// An argument left out stays an empty optional, which is different from passing 0.
ClipEvent Event(float time, const char* function, std::optional<int> whole = {}, std::optional<float> number = {}) {
    ClipEvent e;
    e.time = time;
    e.function = function;
    e.intArgument = whole;
    e.floatArgument = number;
    return e;
}

class Events : public testing_support::AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        // One event at each end and one in the middle: at the loop's seam "Ping" closes a pass and
        // "Step 1" opens the next.
        Add(Clip("Walk", 1, WrapMode::Loop, {Move("Hips", {{0, 0}, {1, 1}})},
                 {Event(0, "Step", 1), Event(0.5f, "Step", 2), Event(1, "Ping")}));
    }
    // The third pass stops at 0.5 s, which takes in its "Step 2" but not its "Ping".
    const Calls kTwoAndAHalfPasses{"Step 1", "Step 2", "Ping", "Step 1", "Step 2", "Ping", "Step 1", "Step 2"};
};

}  // namespace

TEST_F(Events, FireOncePerCrossingAtBothEndsOfEachPass) {
    player->Play("Walk");
    // The first frame shows time 0 and fires "Step 1"; the other 25 cover 2.5 s.
    Steps(1 + 25);
    EXPECT_EQ(log->calls, kTwoAndAHalfPasses);
}

TEST_F(Events, AFrameLongerThanTheClipFiresEveryCrossingInOrder) {
    (*player)["Walk"].speed = 25;  // one 0.1 s frame covers 2.5 passes
    player->Play("Walk");
    Steps(2);
    EXPECT_EQ(log->calls, kTwoAndAHalfPasses);
}

TEST_F(Events, APlayOnceClipFiresEachEventOnceEvenAtItsEnd) {
    (*player)["Walk"].wrapMode = WrapMode::Once;
    (*player)["Walk"].speed = 25;
    player->Play("Walk");
    // The second frame runs past the end. The two after it show that the rewind to 0 does not fire
    // "Step 1" again.
    Steps(4);
    EXPECT_EQ(log->calls, (Calls{"Step 1", "Step 2", "Ping"}));
}

TEST_F(Events, FireUnderAHigherLayerButNotFromAStateAtWeightZero) {
    // Cover hides Walk's pose completely, so the x of 9 below proves that the events come from a
    // state that cannot be seen.
    Add(Clip("Cover", 1, WrapMode::Loop, {Move("Hips", {{0, 9}})}), 5);
    player->Play("Cover");
    player->Play("Walk");
    Steps(1 + 5);
    EXPECT_EQ(hips->localPosition().x, 9);
    EXPECT_EQ(log->calls, (Calls{"Step 1", "Step 2"}));
    player->Blend("Walk", 0, 0);
    // Two more seconds of Walk would have added six calls had its weight not been 0.
    Steps(20);
    EXPECT_EQ(log->calls.size(), 2u);
    EXPECT_TRUE(player->IsPlaying("Walk"));  // it runs on, silently
}

TEST_F(Events, AHandlerMayDisableThePlayerAndTheRestOfTheFrameIsDropped) {
    // "Hit" and the first "Ping" share the time 0.2. "Hit" was added first, and its handler
    // disables the player before "Ping" has its turn.
    Add(Clip("Strike", 1, WrapMode::Once, {Move("Hips", {{0, 0}, {1, 1}})},
             {Event(0.2f, "Hit", {}, 0.5f), Event(0.2f, "Ping"), Event(0.6f, "Ping")}));
    log->disablePlayerOnHit = true;
    player->Play("Strike");
    Steps(1 + 2);
    EXPECT_EQ(log->calls, (Calls{"Hit 0.50"}));
    float x = hips->localPosition().x;
    // Long enough to have passed the "Ping" at 0.6 s, had the player still been running.
    Steps(6);
    EXPECT_EQ(log->calls.size(), 1u);
    EXPECT_EQ(hips->localPosition().x, x);
}

// The times are not wrapped: they may lie beyond the clip's length or below 0, and a 'to' smaller
// than 'from' means playing backward. An event exactly at 'from' counts only with includeFrom.
struct CrossingCase {
    const char* name;
    WrapMode wrap;
    double from, to;
    bool includeFrom;
    std::vector<int> expected;  // event indices, in passing order
};

// Tries the search for crossings by itself, with no world or player.
class Crossings : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(Crossings, AreFoundInPassingOrder) {
    // A clip of 1 s with events at its start, middle and end.
    const std::vector<ClipEvent> events{Event(0, "A"), Event(0.5f, "B"), Event(1, "C")};
    std::vector<EventCrossing> found;
    const auto& c = GetParam();
    FindEventCrossings(events, 1, c.wrap, c.from, c.to, c.includeFrom, found);
    std::vector<int> indices;
    indices.reserve(found.size());
    for (auto& f : found) indices.push_back(f.event);
    EXPECT_EQ(indices, c.expected);
}

// In the seam case, 0.9 to 2.1 passes 1 (C, then A), 1.5 (B) and 2 (C, then A). The ping-pong case
// meets C once, at the turn, then B again at 1.5 and A at 2.
INSTANTIATE_TEST_SUITE_P(
    Wraps, Crossings,
    ::testing::Values(CrossingCase{"FirstFrameShowsTheStart", WrapMode::Loop, 0, 0, true, {0}},
                      CrossingCase{"StartIsNotAnEnd", WrapMode::Loop, 0, 0.4, false, {}},
                      CrossingCase{"LoopSeamEndsThenStarts", WrapMode::Loop, 0.9, 2.1, false, {2, 0, 1, 2, 0}},
                      CrossingCase{"LoopBackward", WrapMode::Loop, 0.2, -0.6, false, {0, 1}},
                      CrossingCase{"PingPongTurnsOnce", WrapMode::PingPong, 0, 2, false, {1, 2, 1, 0}},
                      CrossingCase{"ClampPassesOnce", WrapMode::ClampForever, 0.7, 5, false, {2}}),
    [](const ::testing::TestParamInfo<CrossingCase>& info) { return std::string(info.param.name); });
