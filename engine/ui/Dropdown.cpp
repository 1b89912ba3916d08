#include "engine/ui/Dropdown.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace eng {

RECORD(DropdownOption) {
    FIELD(text);
    FIELD(image);
}

COMPONENT(Dropdown, Selectable) {
    FIELD(options);
    FIELD(value);
    FIELD(captionText);
    FIELD(onValueChanged);
    FIELD(itemHeight);
    FIELD(itemFontSize);
    FIELD(itemFont);
    FIELD(listColor);
    FIELD(itemTextColor);
    // Another control can set the shown option; the change is raised as a pick's.
    MESSAGE(SetValue);
}

namespace {

// The list's canvas keeps it above the other canvases while it is open.
constexpr int kOpenListOrder = 30000;
constexpr float kItemTextInset = 10;

/// One row of an open list: picks its option.
class DropdownItem : public Component, public PointerHandler {
public:
    Ref<Dropdown> owner;
    int index = 0;

    uint32_t HandledUiEvents() const override { return kUiPointerClick; }
    void OnPointerClick(const PointerEvent&) override {
        Dropdown* d = owner.Get();
        if (!d) return;
        d->SetValue(index);
        d->Hide();
    }
};

/// Covers the screen below an open list; a click beside the list closes it.
class DropdownBlocker : public Component, public PointerHandler {
public:
    Ref<Dropdown> owner;

    uint32_t HandledUiEvents() const override { return kUiPointerClick; }
    void OnPointerClick(const PointerEvent&) override {
        if (Dropdown* d = owner.Get()) d->Hide();
    }
};

}  // namespace

COMPONENT(DropdownItem, Component) {}
COMPONENT(DropdownBlocker, Component) {}

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    value = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::OnDisable() { Hide(); }

void Dropdown::SetValue(int index) { Apply(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Apply(index, false); }

void Dropdown::Apply(int index, bool notify) {
    index = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (index == value) return;
    value = index;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (!caption) return;
    caption->text = value >= 0 && value < static_cast<int>(options.size()) ? options[value].text : std::string();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled()) return;
    Canvas* canvas = object().GetComponentInParent<Canvas>();
    if (!canvas) return;
    Object& root = canvas->rootCanvas()->object();
    World& world = World::Get();

    // The list gets its own canvas so it draws and hits above everything else.
    Object* list = world.CreateObject("Dropdown List", &root);
    list->AddComponent<Canvas>()->sortingOrder = kOpenListOrder;
    RectTransform::Of(*list).Stretch();
    Object* blocker = world.CreateObject("Blocker", list);
    RectTransform::Of(*blocker).Stretch();
    blocker->AddComponent<Image>()->color = Color::Clear();
    blocker->AddComponent<DropdownBlocker>()->owner = this;

    // Hung below the control, as wide as it.
    Object* panel = world.CreateObject("Options", list);
    RectTransform& panelRect = RectTransform::Of(*panel);
    Rect own = RectTransform::Of(object()).ScreenRect();
    float scale = root.lossyScale().x;
    Vec2 size(own.width / scale, itemHeight * static_cast<float>(options.size()));
    panelRect.anchorMin = panelRect.anchorMax = Vec2(0.5f);
    panelRect.pivot = {0, 1};
    panelRect.sizeDelta = size;
    panelRect.Sync();
    panel->SetPosition({own.x, own.y, 0});
    panel->AddComponent<Image>()->color = listColor;
    for (size_t i = 0; i < options.size(); ++i) {
        Object* item = world.CreateObject("Item " + std::to_string(i), panel);
        RectTransform& itemRect = RectTransform::Of(*item);
        itemRect.anchorMin = {0, 1};
        itemRect.anchorMax = {1, 1};
        itemRect.pivot = {0.5f, 1};
        itemRect.sizeDelta = {0, itemHeight};
        itemRect.anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
        auto* background = item->AddComponent<Image>();
        background->color = static_cast<int>(i) == value ? Color{1, 1, 1, 0.18f} : Color::Clear();
        auto* pick = item->AddComponent<DropdownItem>();
        pick->owner = this;
        pick->index = static_cast<int>(i);
        // Each row is also a toggle, on for the current option, so that the
        // pointers that click only buttons, toggles and lists (the gamepad's
        // menu cursor) can pick it too.
        item->AddComponent<Toggle>()->SetIsOnWithoutNotify(static_cast<int>(i) == value);
        Object* label = world.CreateObject("Item Label", item);
        RectTransform& labelRect = RectTransform::Of(*label);
        labelRect.Stretch();
        labelRect.SetOffsetMin({kItemTextInset, 0});
        labelRect.SetOffsetMax({-kItemTextInset, 0});
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        text->font = itemFont;
        text->fontSize = itemFontSize;
        text->color = itemTextColor;
        text->alignment = TextAnchor::MiddleLeft;
        text->raycastTarget = false;
    }
    list_ = list;
}

void Dropdown::Hide() {
    if (Object* list = list_.Get()) {
        // Gone at once for pointers, destroyed at the frame's end.
        list->SetActive(false);
        World::Get().Destroy(list);
    }
    list_ = nullptr;
}

}  // namespace eng
