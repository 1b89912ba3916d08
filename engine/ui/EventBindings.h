#pragma once
// What a control calls when it is used: bindings written in scene data, then
// handlers added by code. A binding names a target object and an operation by
// class, and passes either a constant or the control's value:
//
//     onValueChanged:
//       - {target: ../Menu, call: MainMenu.SetVolume}          # the slider's value
//       - {target: ../Menu, call: MainMenu.ShowPanel, int: 2}  # a constant
//
// The operation is found through the class's declaration block and runs on
// the first component of that class on the target. Bindings exist as soon as
// the scene is read, before any creation step.
#include "engine/scene/FieldType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

struct ClassInfo;
struct MessageHandler;

struct UiBinding {
    Ref<Object> target;
    const ClassInfo* targetClass = nullptr;
    const MessageHandler* operation = nullptr;
    /// Passed instead of the control's value when set.
    bool hasConstant = false;
    Value constant;
    std::string call;   // "Class.Operation", as written
    std::string where;  // "file:line", for reports

    /// Runs the operation; false (logged) when the target or its component is gone.
    bool Run(const Value& controlValue) const;
};

class EventBindings {
public:
    EventBindings() = default;
    /// A copy (of a template) keeps its scene bindings but not code handlers,
    /// which belong to the original's owners.
    EventBindings(const EventBindings& other) : bindings(other.bindings) {}
    EventBindings& operator=(const EventBindings& other) {
        bindings = other.bindings;
        return *this;
    }

    std::vector<UiBinding> bindings;

    /// Code handlers run after every scene binding, in the order added.
    int AddListener(std::function<void(const Value&)> handler);
    int AddListener(std::function<void()> handler);
    void RemoveListener(int id);
    void RemoveAllListeners();
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(const Value& controlValue = {}) const;

private:
    std::vector<std::pair<int, std::function<void(const Value&)>>> listeners_;
    int nextId_ = 1;
};

template <>
struct FieldTypeFor<EventBindings> : FieldType {
    std::string Name() const override { return "event bindings"; }
    void Read(void* value, const yaml::Node& node, ReadContext& context) const override;
    std::string Describe(const void* value) const override;
    void Remap(void* value, const RemapTable& table) const override;
};

}  // namespace eng
