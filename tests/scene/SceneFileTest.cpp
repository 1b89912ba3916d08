// Scene and template files: building, overrides, references and mistakes.
#include "engine/scene/Prefab.h"
#include "engine/scene/Reflection.h"
#include "tests/scene/Probes.h"
#include "tests/support/WorldFixture.h"

using namespace eng;
using probes::Holder;
using probes::Recorder;

namespace {

// Writes small YAML templates and scenes as test resources, loads them through Prefab::Load,
// LoadSceneNow or SceneFiles::Build, and checks the objects that come out. SetUp stores templates
// shared by the tests: Lamp holds a Holder whose references point at its child Bulb, and Post
// nests Lamp under another name. A test that needs a scene writes it first and then loads it by
// its bare name. Tests with deliberate mistakes set expectErrors before loading, then look for the
// place and wording of the report or for what was still built.
class SceneFile : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        WriteResource("Prefabs/Lamp.yaml", R"(
name: Lamp
tag: Light
layer: Level
children:
  - name: Bulb
    position: [0, 2, 0]
    Recorder: {label: bulb}
Holder:
  speed: 2.5
  target: Bulb
  recorder: Bulb
  points: [Bulb, .]
  payloads:
    - {amount: 1.5, code: "A:1"}
)");
        WriteResource("Prefabs/Counter.yaml", "name: Counter\nStepCounter: {}\n");
        // Post renames its nested Lamp to Top and overrides speed alone, so the tag, layer, points
        // and payloads written in Lamp have to come through this extra level.
        WriteResource("Prefabs/Post.yaml", R"(
name: Post
children:
  - name: Top
    template: Prefabs/Lamp
    position: [0, 3, 0]
    Holder: {speed: 4}
)");
    }
};

/// Binds its step to itself in its constructor, as the game's brains do.
class StepCounter : public Component {
public:
    StepCounter() { step = ACTION(Count); }
    void Count() { ++count; }
    Action step;
    // An action inside a container has to follow the copy just as a plain field does; the test
    // calls it right after step.
    std::vector<Action> queued{ACTION(Count)};
    int count = 0;
};

}  // namespace

COMPONENT(StepCounter, Component) {}

TEST_F(SceneFile, ActionsBoundInTheConstructorFollowEachCopy) {
    Prefab counter = Prefab::Load("Prefabs/Counter");
    ASSERT_TRUE(counter);
    auto* original = counter->GetComponent<StepCounter>();
    Object* first = Instantiate(*counter);
    // Both copies are made before any action runs, so each starts with a count of 0.
    Object* second = Instantiate(*first);  // a copy of a live copy as well
    for (Object* o : {first, second}) {
        auto* copy = o->GetComponent<StepCounter>();
        EXPECT_EQ(copy->step, ACTION_OF(copy, Count));
        copy->step();
        copy->queued[0]();
        // One call came through step and one through queued[0]. An action still bound to the
        // source would leave this below 2.
        EXPECT_EQ(copy->count, 2);
    }
    // Checked again after second has run: second was copied from first, so a leftover binding
    // would have pushed this to 3 or 4.
    EXPECT_EQ(first->GetComponent<StepCounter>()->count, 2);
    EXPECT_EQ(original->count, 0);
    // Outside a copy of its owner an action is copied exactly.
    Action kept = original->step;
    // The plain assignment kept the binding to the template's component, so its count goes from 0
    // to 1.
    kept();
    EXPECT_EQ(original->count, 1);
}

TEST_F(SceneFile, TemplatesNestWithOverridesAndReferencesPointIntoTheCopy) {
    // Top under Corner names a child that Post already brings, so its entry adds overrides to that
    // child. Sign's path starts with .. to reach Corner, which sits beside it at the root.
    WriteResource("Scenes/Street.yaml", R"(
- name: Corner
  template: Prefabs/Post
  position: [10, 0, 0]
  children:
    - name: Top
      Holder: {count: 3, mood: angry}
- name: Sign
  Holder: {target: ../Corner/Top/Bulb, text: "Quarry — 2 km"}
)");
    ASSERT_TRUE(world().LoadSceneNow("Street"));
    Object* top = Find("/Corner/Top");
    ASSERT_NE(top, nullptr);
    auto* holder = top->GetComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    // Lamp says 2.5, Post says 4 and the scene says nothing about speed, so the value from Post
    // holds.
    EXPECT_FLOAT_EQ(holder->speed, 4);  // the nested override
    EXPECT_EQ(holder->count, 3);        // the scene's override
    EXPECT_EQ(holder->mood, probes::Mood::angry);
    EXPECT_EQ(top->tag, "Light");
    // Lamp gives the layer by name, Level, and it comes out as the index 9.
    EXPECT_EQ(top->layer, 9);
    Object* bulb = top->Find("Bulb");
    EXPECT_EQ(holder->target.Get(), bulb);  // not the template's own bulb
    // The file gives an object path, but the field wants a Recorder, so the reference resolves to
    // that component on the object.
    EXPECT_EQ(holder->recorder.Get(), bulb->GetComponent<Recorder>());
    ASSERT_EQ(holder->points.size(), 2u);
    // The path "." stands for the object that carries the Holder.
    EXPECT_EQ(holder->points[1].Get(), top);
    ASSERT_EQ(holder->payloads.size(), 1u);
    EXPECT_EQ(holder->payloads[0].code, "A:1");
    // Positions add up along the parents: Corner 0, Top 3 and Bulb 2 make a height of 5, while x
    // comes from Corner alone.
    EXPECT_FLOAT_EQ(bulb->position().y, 5);
    EXPECT_FLOAT_EQ(bulb->position().x, 10);
    auto* sign = Find("Sign")->GetComponent<Holder>();
    EXPECT_EQ(sign->target.Get(), bulb);
    EXPECT_EQ(sign->text, "Quarry — 2 km");
}

TEST_F(SceneFile, ColoursRectanglesCurvesAndTemplatesReadAsWritten) {
    WriteResource("Scenes/Values.yaml", R"(
- name: V
  Holder:
    tint: "#FF800040"
    area: [10, 20, 300, 40]
    fade: [[0, 1], [2, 0], [3, 0.5, 0, 0]]
    spawn: Prefabs/Lamp
- name: W
  Holder: {tint: [2, 0.5, 0]}
)");
    ASSERT_TRUE(world().LoadSceneNow("Values"));
    auto* h = Find("V")->GetComponent<Holder>();
    // Hex colours are read as red, green, blue, alpha: the second pair, 80, is 128 and the last,
    // 40, is 64.
    EXPECT_FLOAT_EQ(h->tint.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(h->tint.a, 64 / 255.0f);
    // A rectangle is written x, y, width, height, so the third number is the width.
    EXPECT_FLOAT_EQ(h->area.width, 300);
    // Time 1 lies halfway between the keys (0, 1) and (2, 0), which gives 0.5.
    EXPECT_FLOAT_EQ(h->fade.Evaluate(1), 0.5f);  // two-number keys join in straight lines
    EXPECT_FLOAT_EQ(h->fade.Evaluate(9), 0.5f);  // held beyond the last key
    ASSERT_TRUE(h->spawn);
    EXPECT_EQ(h->spawn->name, "Lamp");
    auto* w = Find("W")->GetComponent<Holder>();
    EXPECT_FLOAT_EQ(w->tint.r, 2);  // colours are unclamped
    // The list has three numbers, so alpha falls back to opaque.
    EXPECT_FLOAT_EQ(w->tint.a, 1);
}

TEST_F(SceneFile, InstantiatedCopiesAreSeparateAndCreatedAtOnce) {
    Prefab lamp = Prefab::Load("Prefabs/Lamp");
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(lamp->IsTemplate());
    EXPECT_EQ(Find("Lamp"), nullptr);  // templates are never found by name
    Object* a = World::Get().Instantiate(*lamp, Vec3(1, 0, 0), Quat(1, 0, 0, 0));
    Object* b = Instantiate(*lamp);
    // Changing an element inside a vector shows whether its contents were copied or shared; the
    // other copy and the template must both keep 1.5.
    a->GetComponent<Holder>()->payloads[0].amount = 9;
    EXPECT_FLOAT_EQ(b->GetComponent<Holder>()->payloads[0].amount, 1.5f);
    EXPECT_FLOAT_EQ(lamp->GetComponent<Holder>()->payloads[0].amount, 1.5f);
    // No frame has been stepped yet, so the creation step must have run inside Instantiate, for
    // children too.
    EXPECT_TRUE(a->Find("Bulb")->GetComponent<Recorder>()->lifecycle().created);
    EXPECT_EQ(b->GetComponent<Holder>()->target.Get(), b->Find("Bulb"));
    EXPECT_FLOAT_EQ(a->position().x, 1);
}

struct BadCase {
    const char* name;
    const char* scene;
    // Counted from 1 within the scene text, at the spot where the mistake is noticed. In the
    // syntax case the brace opens on the second line but is found unclosed on the third.
    int line;
    const char* fragment;
};

class SceneFileErrors : public SceneFile, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SceneFileErrors, ReportFileLineAndWhatIsWrong) {
    expectErrors = true;
    const BadCase& c = GetParam();
    WriteResource("Scenes/Bad.yaml", c.scene);
    std::vector<std::string> found;
    SceneFiles::Build(world(), "Bad", &found);
    // Stops the test here on an empty list, since the failure message below reads found.front().
    ASSERT_FALSE(found.empty()) << c.name;
    std::string expected = "resources/Scenes/Bad.yaml:" + std::to_string(c.line) + ":";
    bool match = false;
    // One message must carry both the place and the wording; further messages caused by the same
    // mistake are tolerated.
    for (auto& e : found) match |= e.find(expected) != std::string::npos && e.find(c.fragment) != std::string::npos;
    EXPECT_TRUE(match) << c.name << ": got " << found.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFileErrors,
    ::testing::Values(
        BadCase{"syntax", "- name: A\n  Holder: {speed: 1\n- name: B\n", 3, ""},
        BadCase{"unknown class", "- name: A\n  Holdr: {}\n", 2, "did you mean 'Holder'"},
        BadCase{"unknown field", "- name: A\n  Holder:\n    sped: 2\n", 3, "did you mean 'speed'"},
        BadCase{"repeated field", "- name: A\n  Holder:\n    speed: 2\n    speed: 3\n", 4, "repeated key 'speed'"},
        BadCase{"wrong type", "- name: A\n  Holder:\n    count: many\n", 3, "'many' is not a whole number"},
        BadCase{"wrong enum", "- name: A\n  Holder: {mood: angy}\n", 2, "did you mean 'angry'"},
        BadCase{"dangling reference", "- name: A\n  Holder:\n    target: ../Nowhere\n", 3, "no object at '../Nowhere'"},
        BadCase{"missing component", "- name: A\n  Holder: {recorder: ../B}\n- name: B\n", 2, "has no Recorder"},
        BadCase{"missing template", "- name: A\n  template: Prefabs/Gone\n", 2, "no template 'Prefabs/Gone'"},
        BadCase{"abstract base", "- name: A\n  Component: {}\n", 2, "unknown component class"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "wrong type"
        // becomes wrong_type.
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(SceneFile, TemplateThatContainsItselfIsRefused) {
    expectErrors = true;
    WriteResource("Prefabs/Loop.yaml", "name: Loop\nchildren:\n  - template: Prefabs/Loop\n");
    Prefab loop = Prefab::Load("Prefabs/Loop");
    // Only the inner use is refused; the outer template still loads.
    ASSERT_TRUE(loop);
    EXPECT_TRUE(ErrorMentions("resources/Prefabs/Loop.yaml:3: template 'Prefabs/Loop' contains itself"));
}

TEST_F(SceneFile, BrokenSceneStillBuildsWhatItCan) {
    expectErrors = true;
    WriteResource("Scenes/Half.yaml", "- name: Good\n  Holder: {speed: 3}\n- name: Bad\n  Nonsense: {}\n");
    // The unknown component makes the load report failure, yet Good is built with its values and
    // the scene still becomes the active one.
    EXPECT_FALSE(world().LoadSceneNow("Half"));
    ASSERT_NE(Find("Good"), nullptr);
    EXPECT_FLOAT_EQ(Find("Good")->GetComponent<Holder>()->speed, 3);
    EXPECT_EQ(world().activeSceneName(), "Half");
}
