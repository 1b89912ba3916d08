#pragma once
// An on/off control with a checkmark graphic. Within a group at most one is
// on. Every change, by a click or by code, also while hidden, raises
// onValueChanged at once with the new state; setting the same state raises nothing.
#include "engine/scene/Ref.h"
#include "engine/ui/EventBindings.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace eng {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
public:
    bool isOn = true;
    /// Shown while on.
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    EventBindings onValueChanged;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    /// Joins a group (or none); scene data sets the group field instead.
    void SetGroup(ToggleGroup* newGroup);

    uint32_t HandledUiEvents() const override { return Selectable::HandledUiEvents() | kUiPointerClick; }
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Apply(bool on, bool notify);
    void ShowState();
    bool registered_ = false;
};

/// Keeps at most one of its toggles on; with allowSwitchOff false, clicking the
/// one that is on leaves it on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void TurnOthersOff(Toggle* keep);
    bool AnyOn() const;
    std::vector<Toggle*> toggles() const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
