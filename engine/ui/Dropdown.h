#pragma once
// A control that shows one of its options and, when clicked, opens a list of
// them on top of its canvas. Picking an option sets the value; picking the
// current one changes nothing. Every change, by a pick or by code, also while
// hidden, raises onValueChanged at once with the new index.
#include "engine/graphics/Texture.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventBindings.h"
#include "engine/ui/Selectable.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Text;

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;
};

class Dropdown : public Selectable {
public:
    std::vector<DropdownOption> options;
    int value = 0;
    /// Shows the current option's text.
    Ref<Text> captionText;
    EventBindings onValueChanged;
    /// The open list's look, canvas units.
    float itemHeight = 32;
    int itemFontSize = 16;
    std::string itemFont{"Play"};
    Color listColor{0.12f, 0.12f, 0.14f, 0.96f};
    Color itemTextColor{0.92f, 0.92f, 0.92f, 1};

    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    /// Writes the caption from the current option.
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Get() != nullptr; }
    /// The open list's root object, or null.
    Object* listObject() const { return list_.Get(); }

    uint32_t HandledUiEvents() const override { return Selectable::HandledUiEvents() | kUiPointerClick; }
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Apply(int index, bool notify);
    Ref<Object> list_;
};

}  // namespace eng
