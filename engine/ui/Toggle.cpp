/*
 * Keeps a toggle's state, its mark and its group in step. State changes go through Apply, which
 * has the group turn the others off when a toggle comes on. Those calls re-enter Apply with false,
 * which does not go back to the group, so the chain ends there.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Reflection.h"
#include "engine/ui/Graphic.h"

namespace eng {

COMPONENT(Toggle, Selectable) {
    FIELD(isOn);
    FIELD(graphic);
    FIELD(group);
    FIELD(onValueChanged);
}

COMPONENT(ToggleGroup, Component) { FIELD(allowSwitchOff); }

void Toggle::OnCreate() {
    Selectable::OnCreate();
    if (ToggleGroup* g = group.Get()) {
        g->Register(this);
        registered_ = true;
    }
    ShowState();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group.Get(); g && registered_) g->Unregister(this);
}

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Must come before the field changes, while it still names the old group.
    if (ToggleGroup* old = group.Get(); old && registered_) old->Unregister(this);
    group = newGroup;
    registered_ = false;
    if (newGroup) {
        newGroup->Register(this);
        registered_ = true;
        if (isOn) newGroup->TurnOthersOff(this);
    }
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    ToggleGroup* g = group.Get();
    // Only clicks are held back here; SetIsOn(false) still turns the toggle off.
    if (isOn && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::Apply(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    ToggleGroup* g = group.Get();
    // Covers a group field assigned after OnCreate: the toggle joins at its first change.
    if (g && !registered_) {
        g->Register(this);
        registered_ = true;
    }
    // The others switch off, and raise their events, before this toggle raises its own.
    if (on && g) g->TurnOthersOff(this);
    ShowState();
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::ShowState() {
    if (Graphic* mark = graphic.Get()) mark->SetEnabled(isOn);
}

void ToggleGroup::Register(Toggle* toggle) {
    for (auto& t : toggles_)
        if (t.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::TurnOthersOff(Toggle* keep) {
    // toggles() returns a copy, so a listener that registers or unregisters does not disturb this
    // loop.
    for (Toggle* t : toggles())
        if (t != keep) t->SetIsOn(false);
}

bool ToggleGroup::AnyOn() const {
    for (Toggle* t : toggles())
        if (t->isOn) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (Toggle* live = t.Get()) out.push_back(live);
    return out;
}

}  // namespace eng
