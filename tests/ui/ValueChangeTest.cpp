// Controls raise their change event once per real change, also from code or
// while hidden, and never for an unchanged value.
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

#include <functional>

using namespace eng;

namespace {

class ValueChanges : public ui_testing::UiTest {
protected:
    // Each event's value as text, in the order raised, so one comparison checks count, order and
    // values together.
    std::vector<std::string> heard;
    void Listen(EventBindings& event) {
        // The listener holds a plain pointer to this fixture, so it must not be called once the
        // fixture is gone.
        event.AddListener([this](const Value& v) { heard.push_back(v.Describe()); });
    }
};

}  // namespace

TEST_F(ValueChanges, EachControlRaisesOnceForAChangeAndNeverForTheSameValue) {
    Canvas* canvas = MakeCanvas();
    Object& hidden = Element(canvas->object(), "Hidden", {0, 0}, {10, 10}).object();
    auto* slider = Element(hidden, "Slider", {0, 0}, {100, 10}).object().AddComponent<Slider>();
    auto* toggle = Element(hidden, "Toggle", {0, 0}, {10, 10}).object().AddComponent<Toggle>();
    auto* dropdown = Element(hidden, "Dropdown", {0, 0}, {100, 10}).object().AddComponent<Dropdown>();
    dropdown->AddOptions({"Easy", "Normal", "Hard"});
    // Switched off before the first change, so every case below runs on hidden controls.
    hidden.SetActive(false);
    struct Case {
        const char* what;
        EventBindings* event;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // The cases share the controls and build on each other, so their order matters. The slider is
    // left at 0.5, then 7 clamps to 1 and raises "1", and setting 1 again is silent. The toggle
    // starts on, so just the switch to false is heard. The dropdown starts at 0, and 9 clamps to
    // 2, the last of its three options.
    const Case cases[] = {
        {"slider",
         &slider->onValueChanged,
         [&] {
             slider->SetValue(0.5f);
             slider->SetValue(0.5f);
         },
         {"0.5"}},
        {"slider clamps",
         &slider->onValueChanged,
         [&] {
             slider->SetValue(7);
             slider->SetValue(1);
         },
         {"1"}},
        {"toggle",
         &toggle->onValueChanged,
         [&] {
             toggle->SetIsOn(true);
             toggle->SetIsOn(false);
         },
         {"false"}},
        {"dropdown",
         &dropdown->onValueChanged,
         [&] {
             dropdown->SetValue(0);
             dropdown->SetValue(9);
         },
         {"2"}},
        {"without notify", &slider->onValueChanged, [&] { slider->SetValueWithoutNotify(0.2f); }, {}},
    };
    for (const Case& c : cases) {
        // The slider's event serves three cases; without this the earlier listeners would stay and
        // each change would be recorded more than once.
        c.event->RemoveAllListeners();
        heard.clear();
        Listen(*c.event);
        c.change();
        EXPECT_EQ(heard, c.expected) << c.what;
    }
    // The final values show that the clamped and the silent writes were really stored.
    EXPECT_EQ(dropdown->value, 2);
    EXPECT_FLOAT_EQ(slider->value, 0.2f);
}

TEST_F(ValueChanges, WholeNumberSlidersRoundAndRangesClampTheValue) {
    Canvas* canvas = MakeCanvas();
    auto* slider = Element(canvas->object(), "Quality", {0, 0}, {100, 10}).object().AddComponent<Slider>();
    slider->wholeNumbers = true;
    slider->SetRange(4, 6);
    // The new range lifts the value to its lower end. Listening begins after that, so this change
    // is not in `heard`.
    EXPECT_FLOAT_EQ(slider->value, 4);
    Listen(slider->onValueChanged);
    slider->SetValue(5.4f);
    slider->SetValue(4.6f);  // rounds to 5: unchanged
    // The normalised value 1 maps to the top of the range: 4 + 1 * (6 - 4) = 6.
    slider->SetNormalizedValue(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"5", "6"}));
}
