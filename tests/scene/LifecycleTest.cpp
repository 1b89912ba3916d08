// The order in which the world runs component steps.
#include "engine/scene/Reflection.h"
#include "engine/scene/Time.h"
#include "tests/scene/Probes.h"
#include "tests/support/WorldFixture.h"

using namespace eng;
using probes::Journal;
using probes::Recorder;

namespace {

// The journal is one static list for the whole program, so SetUp empties it or a test would see
// the steps of the one before.
class Lifecycle : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Journal().clear();
    }
    // On an active object the create and enable steps run inside AddComponent and are noted under
    // the default label "r". On an inactive object they come later and carry the given label.
    Recorder* Add(Object* o, const std::string& label) {
        auto* r = o->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
    // Hands over the steps noted since the last call and empties the journal, so each check sees
    // only what happened in between. Tests also call it just to drop the setup steps.
    std::vector<std::string> Take() {
        auto j = Journal();
        Journal().clear();
        return j;
    }
};

/// Spawns a newcomer from its frame step.
class Spawner : public Recorder {
public:
    bool spawned = false;

protected:
    void OnFrame() override {
        // The base step goes first, so the spawner's own frame entry stands before the newcomer's
        // create and enable.
        Recorder::OnFrame();
        if (spawned) return;
        // Set before the object is made, so that there is one newcomer however many frames run.
        spawned = true;
        auto* r = World::Get().CreateObject("new")->AddComponent<Recorder>();
        r->label = "new";
    }
};

/// Uses a reference that was never set.
class Faulty : public Recorder {
public:
    Ref<Object> gone;

protected:
    // The reference is empty, so the arrow fails here each frame. The world has to report it and
    // go on.
    void OnFrame() override { gone->SetActive(true); }
};

}  // namespace

COMPONENT(Spawner, Recorder) {}
COMPONENT(Faulty, Recorder) {}

TEST_F(Lifecycle, SceneStepsRunInFrameOrder) {
    WriteResource("Scenes/Order.yaml", R"(
- name: A
  Recorder: {label: a}
- name: B
  Recorder: {label: b}
)");
    ASSERT_TRUE(world().LoadSceneNow("Order"));
    // Each object is created and enabled before the next one is created. The labels are already
    // right in the create step, so the scene's fields are filled in before it runs.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
    Frames(1);
    // Each phase finishes for all components before the next begins: both starts, then both frame
    // steps, then both late steps.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:start", "b:start", "a:frame", "b:frame", "a:late", "b:late"}));
}

TEST_F(Lifecycle, ClassOrderBeatsSceneOrder) {
    WriteResource("Scenes/Birds.yaml", R"(
- name: Late
  LateBird: {label: late}
- name: Plain
  Recorder: {label: plain}
- name: Early
  EarlyBird: {label: early}
)");
    ASSERT_TRUE(world().LoadSceneNow("Birds"));
    Frames(1);
    auto j = Take();
    // Only creates and starts are compared, the two steps for which the birds declare an order.
    // With -10, none and 10 the result is the reverse of the scene file.
    std::vector<std::string> creates, starts;
    for (auto& e : j) {
        if (e.ends_with(":create")) creates.push_back(e);
        if (e.ends_with(":start")) starts.push_back(e);
    }
    EXPECT_EQ(creates, (std::vector<std::string>{"early:create", "plain:create", "late:create"}));
    EXPECT_EQ(starts, (std::vector<std::string>{"early:start", "plain:start", "late:start"}));
}

TEST_F(Lifecycle, NewcomerStartsBeforeItsFirstFrameStep) {
    auto* spawner = world().CreateObject("spawner")->AddComponent<Spawner>();
    spawner->label = "s";
    Frames(1);
    auto first = Take();
    // The newcomer was created inside the spawner's frame step, and waits.
    // Labels are set after AddComponent, which already ran the creation steps.
    EXPECT_EQ(first, (std::vector<std::string>{"r:create", "r:enable", "s:start", "s:frame", "r:create", "r:enable",
                                               "s:late"}));
    Frames(1);
    auto second = Take();
    // The start that waited runs at the head of the second frame, before the spawner's frame step
    // as well.
    EXPECT_EQ(second.front(), "new:start");
}

TEST_F(Lifecycle, DisabledComponentLosesOnlyItsFrameSteps) {
    Object* o = world().CreateObject("o");
    Recorder* r = Add(o, "r");
    Frames(1);
    Take();
    r->SetEnabled(false);
    o->SendMessage("Hit");
    Frames(2);
    // Two frames passed and left neither a frame nor a late entry. The disable entry comes from
    // SetEnabled itself.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r:disable"}));
    EXPECT_EQ(r->hits, 1);  // messages still arrive
    r->SetEnabled(true);
    // No frame runs in between, so the enable step happens inside the call, and create does not
    // run a second time.
    EXPECT_EQ(Take(), (std::vector<std::string>{"r:enable"}));
}

TEST_F(Lifecycle, DeactivationCoversSubtreeAndKeepsChildFlags) {
    Object* parent = world().CreateObject("parent");
    Object* child = world().CreateObject("child", parent);
    Object* hidden = world().CreateObject("hidden", parent);
    hidden->SetActive(false);
    Add(child, "child");
    Add(hidden, "hidden");  // never created: its object is inactive
    Frames(1);
    Take();
    parent->SetActive(false);
    // The child's own flag stays true while its state in the hierarchy turns false, which is how
    // the parent can later bring it back.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(Take(), (std::vector<std::string>{"child:disable"}));
    parent->SetActive(true);
    // The parent's return does not wake an object that was switched off by its own flag, so only
    // the child is enabled again.
    EXPECT_FALSE(hidden->activeInHierarchy());
    EXPECT_EQ(Take(), (std::vector<std::string>{"child:enable"}));
    hidden->SetActive(true);  // first activation creates it, inside the call
    EXPECT_EQ(Take(), (std::vector<std::string>{"hidden:create", "hidden:enable"}));
}

TEST_F(Lifecycle, DestructionWaitsForFrameEndAndRefsDie) {
    Object* o = world().CreateObject("doomed");
    Ref<Recorder> r = Add(o, "d");
    Ref<Object> ref = o;
    Frames(1);
    Take();
    Destroy(o);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    Destroy(o);        // twice is harmless
    Frames(1);
    EXPECT_FALSE(ref);
    // The reference to the component dies together with the one to its object.
    EXPECT_FALSE(r);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(Find("doomed"), nullptr);
    auto j = Take();
    // Only the last entry is checked, as the object's remaining steps of that frame come before
    // it.
    EXPECT_EQ(j.back(), "d:destroy");
}

TEST_F(Lifecycle, DelayedDestructionUsesScaledTime) {
    Object* o = world().CreateObject("slow");
    Ref<Object> ref = o;
    Destroy(o, 1.0f);
    Time::timeScale = 0.5f;
    Frames(25, 0.05f);  // 0.625 s of game time
    EXPECT_TRUE(ref);
    // The count reaches 45 frames of 0.05 s at half speed, 1.125 s of game time, which is past the
    // delay of 1 s. By unscaled time the object would have gone during the first 25 frames.
    Frames(20, 0.05f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DeadReferenceAbandonsOneStepOnly) {
    world().CreateObject("faulty")->AddComponent<Faulty>();
    // Added after the faulty one, so its frame step would be lost if the failure ended the whole
    // round of steps.
    Recorder* other = Add(world().CreateObject("other"), "other");
    (void)other;
    expectErrors = true;
    Frames(1);
    // The report must name the object by its path and, in the next check, the step that was
    // abandoned.
    EXPECT_TRUE(ErrorMentions("/faulty"));
    EXPECT_TRUE(ErrorMentions("per-frame"));
    auto j = Take();
    EXPECT_NE(std::find(j.begin(), j.end(), "other:frame"), j.end());
}

TEST_F(Lifecycle, FrameTimeIsCappedAndNeverZero) {
    Frames(1, 5.0f);
    // A frame of 5 s, as after a long stall, is cut to the limit, so game code does not see the
    // full jump.
    EXPECT_FLOAT_EQ(Time::unscaledDelta, Time::kMaxFrame);
    Frames(1, 0.0f);
    // A frame of no length still gets a positive time, so code may divide by it.
    EXPECT_GT(Time::unscaledDelta, 0.0f);
    Time::timeScale = 0.01f;
    Frames(1, 0.05f);
    // The scale applies to delta: 0.05 * 0.01 = 0.0005.
    EXPECT_FLOAT_EQ(Time::delta, 0.0005f);
}
