// Messages, current actions, delayed calls and routines.
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "tests/scene/Probes.h"
#include "tests/support/WorldFixture.h"

using namespace eng;
using probes::Journal;
using probes::Recorder;

namespace {

// Drives messages, actions, delayed calls and routines in a test world, stepping time with Frames
// and reading back what ran. Components write entries of the form label:note to one shared
// Journal, and the tests compare its order or count its entries. SetUp empties it because it
// outlives a single test. Creating and enabling a component leaves entries as well, so tests that
// compare the whole Journal clear it after setup or list those entries too.
class Scheduling : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Journal().clear();
    }
};

/// Schedules and cancels calls of its own operations.
class Caller : public Recorder {
public:
    void A() { Note("A"); }
    void B() { Note("B"); }
    // Schedules itself anew on each run. A zero delay means the next frame, so this gives one run
    // per frame and not an endless loop within one.
    void Again() {
        Note("again");
        CallAfter(0, ACTION(Again));
    }
    // Runs up to the first co_await when started, then resumes once after a timed wait and once
    // after a one-frame wait. The three notes show how far it has come.
    Routine Walk() {
        Note("walk 1");
        co_await Seconds(1);
        Note("walk 2");
        co_await NextFrame();
        Note("walk 3");
    }
    Action current;
};

}  // namespace

COMPONENT(Caller, Recorder) {
    MESSAGE(A);
    MESSAGE(B);
}

TEST_F(Scheduling, MessagesReachEveryComponentOfAnActiveObject) {
    Object* o = world().CreateObject("o");
    auto* r1 = o->AddComponent<Recorder>();
    auto* r2 = o->AddComponent<probes::LoudRecorder>();
    // Drops the entries made by adding the components, so the exact comparison below sees only the
    // ticks.
    Journal().clear();
    o->SendMessage("HitWith", 3);  // an int where a float is wanted converts
    EXPECT_EQ(r1->hits, 1);
    EXPECT_EQ(r2->hits, 1);
    EXPECT_FLOAT_EQ(r2->lastValue, 3);
    o->SendMessage("Hit", Vec3(1, 2, 3));  // an operation without a parameter drops the value
    EXPECT_EQ(r1->hits, 2);
    o->SendMessage("Tick");  // dispatches to the override
    // Entries follow the order in which the components were added.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r:tick", "r:loud tick"}));
    o->SetActive(false);
    o->SendMessage("Hit");  // inactive objects hear nothing
    EXPECT_EQ(r1->hits, 2);
}

TEST_F(Scheduling, UnansweredRequiredMessageOnlyLogs) {
    Object* o = world().CreateObject("quiet");
    o->SendMessage("Nobody");  // not required: silent
    // Checked before expectErrors is set, so the silent case is really proven silent.
    EXPECT_TRUE(errors.empty());
    expectErrors = true;
    // The empty braces pass no value; the final true marks the message as required, which turns a
    // missing receiver into a logged error.
    o->SendMessage("Nobody", {}, true);
    EXPECT_TRUE(ErrorMentions("Nobody"));
    EXPECT_TRUE(ErrorMentions("/quiet"));
}

TEST_F(Scheduling, ActionsCompareByOwnerAndOperationAndDispatchToOverride) {
    Object* o = world().CreateObject("o");
    auto* loud = o->AddComponent<probes::LoudRecorder>();
    auto* plain = o->AddComponent<Recorder>();
    Journal().clear();
    Action a = ACTION_OF(loud, Tick);
    EXPECT_EQ(a, ACTION_OF(loud, Tick));
    EXPECT_FALSE(a == ACTION_OF(plain, Tick));
    EXPECT_FALSE(a == ACTION_OF(loud, Hit));
    a();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r:loud tick"}));
    Destroy(o);
    // Destroy takes effect at the end of a frame, so one has to pass before the action's owner is
    // gone.
    Frames(1);
    Journal().clear();
    a();  // bound to a destroyed component: nothing
    EXPECT_TRUE(Journal().empty());
}

TEST_F(Scheduling, DelayedCallsRunInDueOrderOnGameTime) {
    auto* c = world().CreateObject("c")->AddComponent<Caller>();
    // Set after AddComponent, so entries from creation keep the default label r and only later
    // ones start with c.
    c->label = "c";
    c->CallAfter(0.5f, ACTION_OF(c, B));
    c->CallAfter(0.2f, ACTION_OF(c, A));
    c->CallAfter(0.2f, ACTION_OF(c, B));  // a tie runs in scheduling order
    c->SetEnabled(false);                 // calls go on while disabled
    // Ten frames of 0.05 s reach 0.5 s, the delay of the call that was scheduled first and is due
    // last.
    Frames(10, 0.05f);
    // The Journal also holds lifecycle entries, such as those of disabling, so the calls are
    // picked out before their order is compared.
    std::vector<std::string> calls;
    for (auto& e : Journal())
        if (e == "c:A" || e == "c:B") calls.push_back(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:A", "c:B", "c:B"}));
}

TEST_F(Scheduling, CancellingDropsAllOrOneOperation) {
    auto* c = world().CreateObject("c")->AddComponent<Caller>();
    c->CallAfter(0.1f, ACTION_OF(c, A));
    c->CallAfter(0.1f, ACTION_OF(c, B));
    c->CallAfter(0.1f, ACTION_OF(c, A));  // one operation may be pending twice
    EXPECT_TRUE(c->IsCallPending(ACTION_OF(c, A)));
    // One cancel removes both pending calls of A. B remains, as the query without an argument
    // shows.
    c->CancelCalls(ACTION_OF(c, A));
    EXPECT_FALSE(c->IsCallPending(ACTION_OF(c, A)));
    EXPECT_TRUE(c->IsCallPending());
    Frames(10);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:B"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:A"), 0);
    c->CallAfter(0.1f, ACTION_OF(c, A));
    c->CancelCalls();
    Frames(10);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:A"), 0);
}

TEST_F(Scheduling, ZeroDelayRunsNextFrameAndCallsDieWithTheirComponent) {
    Object* o = world().CreateObject("c");
    auto* c = o->AddComponent<Caller>();
    c->CallAfter(0, ACTION_OF(c, Again));
    Frames(3);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:again"), 3);
    Destroy(o);  // takes effect at the end of the next frame, which still runs its call
    Frames(3);
    // Three earlier runs plus one in the frame that ends the component. The call scheduled by that
    // last run is dropped, so the other two frames add nothing.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:again"), 4);
}

TEST_F(Scheduling, CallDueInOneSecondNeverRunsBeforeATimerReadsOne) {
    // A call and a clock mark taken together: the call never sees less than its delay.
    auto* c = world().CreateObject("c")->AddComponent<Caller>();
    // Moves the clock off zero to an uneven value, so that rounding can show up in the comparison.
    Frames(7, 0.0133f);
    double mark = Time::time;
    c->CallAfter(1, ACTION_OF(c, A));
    // The call is due around the 141st step, as 141 times 0.0071 is 1.0011. The 200 steps leave
    // room, and the loop ends at the first frame that ran it.
    for (int i = 0; i < 200; ++i) {
        Frames(1, 0.0071f);
        bool ran = std::count(Journal().begin(), Journal().end(), "r:A") > 0;
        if (ran) {
            EXPECT_GE(static_cast<float>(Time::time - mark), 1.0f);
            return;
        }
    }
    FAIL() << "the call never ran";
}

TEST_F(Scheduling, RoutinesRunAtOnceThenWaitOnScaledTime) {
    Object* o = world().CreateObject("c");
    auto* c = o->AddComponent<Caller>();
    c->StartRoutine(c->Walk());
    // No frame has passed, so the first note was written inside StartRoutine.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r:create", "r:enable", "r:walk 1"}));
    Journal().clear();
    Time::timeScale = 0.5f;
    Frames(19, 0.1f);  // 0.95 s of game time
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:walk 2"), 0);
    // The twentieth frame completes 20 times 0.1 times 0.5, one second of game time.
    Frames(1, 0.1f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:walk 2"), 1);
    // The one-frame wait began in this very frame, so it can't end before the next.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:walk 3"), 0);
    Frames(1, 0.1f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:walk 3"), 1);
}

TEST_F(Scheduling, RoutinesDieWithTheirComponent) {
    Object* o = world().CreateObject("c");
    auto* c = o->AddComponent<Caller>();
    c->StartRoutine(c->Walk());
    o->SetActive(false);  // routines go on while inactive...
    // 60 frames of 0.02 s make 1.2 s, past the routine's one-second wait.
    Frames(60, 0.02f);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:walk 2"), 1);
    auto* d = world().CreateObject("d")->AddComponent<Caller>();
    d->StartRoutine(d->Walk());
    Destroy(d->GetObject());  // ...but not past their component's end
    Frames(60, 0.02f);
    // Both components share the label r. The single entry is from the first one; a surviving
    // routine of d would make it two.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r:walk 2"), 1);
}

TEST_F(Scheduling, ClassWideStateResetsInOneCall) {
    // A nonzero value stands in for state left by earlier play, which Reset has to bring back to
    // 0.
    probes::Holder::instances = 7;
    world().Reset();
    EXPECT_EQ(probes::Holder::instances.get(), 0);
}
