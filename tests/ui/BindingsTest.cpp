// Scene bindings of controls: order, constants, the control's value, reports.
#include "engine/scene/Prefab.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

using namespace eng;
using ui_testing::UiTest;

namespace {

// Stands in for a menu: records each call with its argument.
class MenuProbe : public Component {
public:
    // Points at the running test's list. It is static because the scene loader creates the probes,
    // which leaves no moment to hand each one a list before it can be called.
    static inline std::vector<std::string>* calls = nullptr;
    std::string label = "menu";

    void Close() { Record("Close"); }
    void ShowPanel(int index) { Record("ShowPanel " + std::to_string(index)); }
    void SetVolume(float v) { Record("SetVolume " + fmt::format("{}", v)); }
    void SetFlag(bool on) { Record(std::string("SetFlag ") + (on ? "on" : "off")); }
    void Say(const std::string& text) { Record("Say " + text); }

private:
    // Puts the label first so that two probes writing to one list can be told apart; without a
    // list the call is dropped.
    void Record(const std::string& what) {
        if (calls) calls->push_back(label + ": " + what);
    }
};

class Bindings : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        MenuProbe::calls = &calls;
    }
    // Detaches the list before the base class tears down, because the static pointer would
    // otherwise outlive this fixture's vector.
    void TearDown() override {
        MenuProbe::calls = nullptr;
        UiTest::TearDown();
    }
    std::vector<std::string> calls;
};

// Reads a handler's bindings in its creation step: they must already be there.
class BindingCounter : public Component {
public:
    static inline size_t seen = 0;

protected:
    void OnCreate() override {
        if (auto* b = GetComponent<Button>()) seen = b->onClick.bindings.size();
    }
};

}  // namespace

// Registers the names that scene files use: "MenuProbe: {label: other}" sets the field, and "call:
// MenuProbe.ShowPanel" finds the message.
COMPONENT(MenuProbe, Component) {
    FIELD(label);
    MESSAGE(Close);
    MESSAGE(ShowPanel);
    MESSAGE(SetVolume);
    MESSAGE(SetFlag);
    MESSAGE(Say);
}
COMPONENT(BindingCounter, Component) { CREATE_ORDER(-5000); }

TEST_F(Bindings, SceneBindingsRunInOrderWithConstantsOrTheControlsValueBeforeCodeHandlers) {
    WriteResource("Scenes/Menu.yaml", R"(
- name: Menu
  MenuProbe: {label: menu}
- name: Other
  MenuProbe: {label: other}
- name: Canvas
  Canvas: {}
  children:
    - name: Close
      BindingCounter: {}
      Button:
        onClick:
          - {target: /Menu, call: MenuProbe.ShowPanel, int: 2}
          - {target: /Other, call: MenuProbe.Say, text: "Quarry — 2 km"}
          - {target: /Menu, call: MenuProbe.Close}
    - name: Volume
      Slider:
        maxValue: 2
        onValueChanged:
          - {target: /Menu, call: MenuProbe.SetVolume}
          - {target: /Other, call: MenuProbe.SetFlag, bool: true}
          - {target: /Other, call: MenuProbe.SetVolume, float: 0.25}
    - name: Invert
      Toggle:
        isOn: false
        onValueChanged: [{target: /Menu, call: MenuProbe.SetFlag}]
    - name: Difficulty
      Dropdown:
        options: [{text: Easy}, {text: Normal}, {text: Hard}]
        onValueChanged: [{target: /Menu, call: MenuProbe.ShowPanel}]
)");
    ASSERT_TRUE(world().LoadSceneNow("Menu"));
    // All three onClick bindings were in place when OnCreate ran, although the scene lists
    // BindingCounter ahead of the Button.
    EXPECT_EQ(BindingCounter::seen, 3u);
    auto* button = Find("/Canvas/Close")->GetComponent<Button>();
    // A handler added in code runs after the bindings from the scene, so "code" comes fourth in
    // the list.
    button->onClick.AddListener([&] { calls.emplace_back("code"); });
    EventSystem::ExecuteClick(&button->object());
    // The first slider binding names no constant and so receives the slider's own 1.5, which
    // maxValue 2 leaves in range. The other two pass their constants instead, true and 0.25.
    Find("/Canvas/Volume")->GetComponent<Slider>()->SetValue(1.5f);
    Find("/Canvas/Invert")->GetComponent<Toggle>()->SetIsOn(true);
    // Index 2 is Hard; the binding names no constant, so ShowPanel gets the index as its argument.
    Find("/Canvas/Difficulty")->GetComponent<Dropdown>()->SetValue(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"menu: ShowPanel 2", "other: Say Quarry — 2 km", "menu: Close", "code",
                                               "menu: SetVolume 1.5", "other: SetFlag on", "other: SetVolume 0.25",
                                               "menu: SetFlag on", "menu: ShowPanel 2"}));
}

TEST_F(Bindings, ACopiedTemplateCallsIntoItsOwnCopy) {
    WriteResource("Prefabs/Row.yaml", R"(
name: Row
MenuProbe: {label: row}
children:
  - name: Pick
    Button:
      onClick: [{target: .., call: MenuProbe.Close}]
)");
    MakeCanvas();
    Prefab row = Prefab::Load("Prefabs/Row");
    ASSERT_TRUE(row);
    Object* copy = world().Instantiate(*row);
    // The target ".." leads from Pick to its parent. Relabelling the copy alone shows which Row
    // was called: a binding still tied to the template would record "row: Close".
    copy->GetComponent<MenuProbe>()->label = "copy";
    EventSystem::ExecuteClick(copy->Find("Pick"));
    EXPECT_EQ(calls, std::vector<std::string>{"copy: Close"});
}

TEST_F(Bindings, MistakesAreReportedWithTheirPlaceAndTheRestStillLoads) {
    // Keeps TearDown from failing the test over the errors that the broken bindings log.
    expectErrors = true;
    WriteResource("Scenes/Broken.yaml", R"(
- name: Menu
  MenuProbe: {}
- name: Canvas
  Canvas: {}
  children:
    - name: A
      Button:
        onClick:
          - {target: /Menu, call: MenuPorbe.Close}
          - {target: /Menu, call: MenuProbe.Closse}
          - {target: /Nowhere, call: MenuProbe.Close}
          - {target: /Canvas, call: MenuProbe.Close}
          - {target: /Menu, call: MenuProbe.Close}
)");
    world().LoadSceneNow("Broken");
    EXPECT_TRUE(ErrorMentions("Broken.yaml:10: unknown class 'MenuPorbe' (did you mean 'MenuProbe'?)"));
    EXPECT_TRUE(ErrorMentions("Broken.yaml:11: MenuProbe has no operation 'Closse' (did you mean 'Close'?)"));
    EXPECT_TRUE(ErrorMentions("Broken.yaml:12: no object at '/Nowhere'"));
    EXPECT_TRUE(ErrorMentions("Broken.yaml:13: '/Canvas' has no MenuProbe"));
    // The fifth binding is sound and has to survive its four broken neighbours, so one click gives
    // exactly one call.
    EventSystem::ExecuteClick(Find("/Canvas/A"));
    EXPECT_EQ(calls, std::vector<std::string>{"menu: Close"});
}
