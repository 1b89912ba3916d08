/*
 * Turns binding lists from scene data into calls on components, and runs them together with
 * handlers added by code. Reading has two stages: the class, operation and constant are resolved
 * at once, while the target path waits for a deferred step, so a binding has no target until that
 * step succeeds. Invoke later runs the bindings first and then a copy of the handler list,
 * offering both the control's value. Mistakes in the data are reported through the ReadContext; a
 * target lost afterwards is logged when its binding runs.
 */
#include "engine/ui/EventBindings.h"

#include "engine/core/Log.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/yaml/Yaml.h"

#include <fmt/format.h>

#include <algorithm>

namespace eng {

namespace {

// Accepts a component of a derived class as well, and takes the first match in the object's own
// order. Components marked destroyed can still be in the list, so they are passed over. Whether a
// component is enabled plays no part.
Component* FirstOfClass(Object& target, const ClassInfo& cls) {
    for (auto& c : target.components())
        if (!c->lifecycle().destroyed && c->GetClass().IsA(cls)) return c.get();
    return nullptr;
}

std::vector<std::string> ClassNames() {
    std::vector<std::string> names;
    for (const ClassInfo* c : Reflection::AllClasses()) names.push_back(c->name);
    return names;
}

// The result carries its own leading space and is empty when there is no suggestion, so callers
// can append it to a message without a check.
std::string Hint(std::string_view wrong, const std::vector<std::string>& names) {
    std::string best = Reflection::Suggest(wrong, names);
    return best.empty() ? "" : fmt::format(" (did you mean '{}'?)", best);
}

// Climbs from the class through its bases, so inherited operations are suggested too. A name
// declared at two levels appears twice.
std::vector<std::string> MessageNames(const ClassInfo& cls) {
    std::vector<std::string> names;
    for (const ClassInfo* c = &cls; c; c = c->base)
        for (auto& [name, handler] : c->messages) names.push_back(name);
    return names;
}

// The constant argument, from the one key of int, bool, text or float present.
bool ReadConstant(const yaml::Node& entry, UiBinding& binding, ReadContext& context) {
    static const char* const kKinds[] = {"int", "bool", "text", "float"};
    for (const char* kind : kKinds) {
        const yaml::Node* node = entry.Find(kind);
        if (!node) continue;
        // Keys are tried in the order of kKinds, not as written: for {text: a, int: 2} the int is
        // read first and the error points at the text.
        if (binding.hasConstant) {
            context.Error(*node, "a binding passes one constant at most");
            return false;
        }
        binding.hasConstant = true;
        std::string_view k = kind;
        // The key decides the type, not the look of the scalar: text: 5 passes the string "5",
        // while float: 5 passes 5.0.
        if (k == "int") {
            int v = 0;
            FieldTypeOf<int>().Read(&v, *node, context);
            binding.constant = v;
        } else if (k == "bool") {
            bool v = false;
            FieldTypeOf<bool>().Read(&v, *node, context);
            binding.constant = v;
        } else if (k == "float") {
            float v = 0;
            FieldTypeOf<float>().Read(&v, *node, context);
            binding.constant = v;
        } else {
            std::string v;
            FieldTypeOf<std::string>().Read(&v, *node, context);
            binding.constant = v;
        }
    }
    return true;
}

bool ResolveCall(const yaml::Node& callNode, UiBinding& binding, ReadContext& context) {
    const std::string& call = callNode.scalar;
    // Splits at the last dot, so a class name may itself contain dots: "a.B.Run" gives class "a.B"
    // and operation "Run". ".Run" and "Menu." are refused because one half would be empty.
    size_t dot = call.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) {
        context.Error(callNode, fmt::format("'{}' is not Class.Operation", call));
        return false;
    }
    std::string className = call.substr(0, dot), operation = call.substr(dot + 1);
    binding.targetClass = Reflection::FindClass(className);
    if (!binding.targetClass) {
        context.Error(callNode, fmt::format("unknown class '{}'{}", className, Hint(className, ClassNames())));
        return false;
    }
    binding.operation = binding.targetClass->FindMessage(operation);
    if (!binding.operation) {
        context.Error(callNode, fmt::format("{} has no operation '{}'{}", className, operation,
                                            Hint(operation, MessageNames(*binding.targetClass))));
        return false;
    }
    return true;
}

// Appends one binding, or reports an error and appends nothing when the shape, the call or the
// constants are wrong. The target is checked later, after the binding has its place in the list.
void ReadBinding(const yaml::Node& entry, std::vector<UiBinding>& out, ReadContext& context) {
    if (entry.kind != yaml::Node::Kind::Mapping)
        return context.Error(entry, "a binding is {target: path, call: Class.Operation}");
    const yaml::Node* targetNode = entry.Find("target");
    const yaml::Node* callNode = entry.Find("call");
    if (!targetNode || !callNode || targetNode->kind != yaml::Node::Kind::Scalar ||
        callNode->kind != yaml::Node::Kind::Scalar)
        return context.Error(entry, "a binding needs a target path and a call");
    // An unknown key is reported but does not drop the binding. With integer: 2 in place of int: 2
    // the error is raised, and the binding then passes the control's value because no constant was
    // found.
    for (auto& [key, value] : entry.entries) {
        static const char* const kKeys[] = {"target", "call", "int", "bool", "text", "float"};
        const std::string& name = key.scalar;
        if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return name == k; }) ==
            std::end(kKeys))
            context.Error(key, fmt::format("a binding has no '{}'", key.scalar));
    }
    UiBinding binding;
    binding.call = callNode->scalar;
    binding.where = callNode->Where();
    if (!ResolveCall(*callNode, binding, context) || !ReadConstant(entry, binding, context)) return;
    // The deferred step finds the binding by index, which stays right if the vector grows, where a
    // pointer to the element would not.
    size_t index = out.size();
    out.push_back(std::move(binding));
    // The base, path and node are copied now for use in the deferred step. The list and the
    // context are held by reference, so both must still exist at the same address, with this entry
    // in place, when that step runs.
    Object* base = context.base;
    std::string path = targetNode->scalar;
    yaml::Node where = *targetNode;
    context.Defer([&out, index, base, path, where, &context] {
        Object* target = ResolveObjectPath(base, path);
        UiBinding& b = out[index];
        // A binding that could not be resolved stays in place but does nothing (reported once, here).
        if (!target) {
            // Clearing the operation is what switches the binding off: Run returns false on it
            // before it reaches its own logging. Erasing the entry instead would shift the indices
            // held by other deferred steps.
            b.operation = nullptr;
            return context.Error(where, fmt::format("no object at '{}'", path));
        }
        if (!FirstOfClass(*target, *b.targetClass)) {
            b.operation = nullptr;
            return context.Error(where, fmt::format("'{}' has no {}", path, b.targetClass->name));
        }
        b.target = target;
    });
}

}  // namespace

bool UiBinding::Run(const Value& controlValue) const {
    // Stays quiet, as a binding without an operation was already reported while reading.
    if (!operation || !targetClass) return false;
    Object* object = target.Get();
    if (!object) {
        Log::Error("{}: the target of '{}' is gone", where, call);
        return false;
    }
    // Looked up on each run rather than kept from reading, because the component may have been
    // destroyed or replaced while the object lives on.
    Component* component = FirstOfClass(*object, *targetClass);
    if (!component) {
        Log::Error("{}: {} has no {} for '{}'", where, object->Path(), targetClass->name, call);
        return false;
    }
    // A constant wins even when it is 0, false or an empty string, which is why a separate flag
    // marks its presence.
    const Value& argument = hasConstant ? constant : controlValue;
    bool ran = true;
    World::Get().Invoke(component, "UI binding", [&] { ran = operation->invoke(component, argument); });
    return ran;
}

// Returns the id that RemoveListener takes. Ids start at 1 and count up, and removing a handler
// does not free its id for reuse.
int EventBindings::AddListener(std::function<void(const Value&)> handler) {
    listeners_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
}

// Wraps the handler in one that drops the value. The wrapper needs an argument, so it can only
// match the other overload and this does not call itself.
int EventBindings::AddListener(std::function<void()> handler) {
    return AddListener([handler = std::move(handler)](const Value&) { handler(); });
}

// An id that is not in the list is ignored, so removing twice does nothing the second time.
void EventBindings::RemoveListener(int id) {
    std::erase_if(listeners_, [id](auto& entry) { return entry.first == id; });
}

void EventBindings::RemoveAllListeners() { listeners_.clear(); }

// Handlers get the control's value as it is, while a binding with a constant replaces it. A
// std::exception from one handler is logged and the next still runs.
void EventBindings::Invoke(const Value& controlValue) const {
    for (const UiBinding& binding : bindings) binding.Run(controlValue);
    // A handler may add or remove handlers; this call runs the ones present now.
    auto handlers = listeners_;
    for (auto& [id, handler] : handlers) {
        try {
            handler(controlValue);
        } catch (const std::exception& e) {
            Log::Error("UI handler failed: {}", e.what());
        }
    }
}

// Replaces the bindings and leaves code handlers alone. The list is emptied first, so a null node
// or one of the wrong kind ends with no bindings rather than the previous ones.
void FieldTypeFor<EventBindings>::Read(void* value, const yaml::Node& node, ReadContext& context) const {
    auto& bindings = static_cast<EventBindings*>(value)->bindings;
    bindings.clear();
    if (node.kind == yaml::Node::Kind::Null) return;
    if (node.kind != yaml::Node::Kind::Sequence) return context.Error(node, "expected a list of bindings");
    bindings.reserve(node.items.size());  // deferred lookups hold indices into it
    for (auto& entry : node.items) ReadBinding(entry, bindings, context);
}

// Gives text such as "[target: MainMenu.ShowPanel(2), target: MainMenu.SetVolume]", where target
// stands for what DescribeEntity returns; brackets after the call appear only for a constant.
std::string FieldTypeFor<EventBindings>::Describe(const void* value) const {
    auto& bindings = static_cast<const EventBindings*>(value)->bindings;
    std::string out = "[";
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (i) out += ", ";
        out += DescribeEntity(bindings[i].target.Get()) + ": " + bindings[i].call;
        if (bindings[i].hasConstant) out += "(" + bindings[i].constant.Describe() + ")";
    }
    return out + "]";
}

// Points bindings at the replacement objects listed by id in the table. A target without an entry
// is kept, so a binding to something outside the remapped set still reaches it.
void FieldTypeFor<EventBindings>::Remap(void* value, const RemapTable& table) const {
    for (auto& binding : static_cast<EventBindings*>(value)->bindings) {
        if (Object* target = binding.target.Get()) {
            auto it = table.find(target->Id());
            if (it != table.end()) binding.target = static_cast<Object*>(it->second);
        }
    }
}

}  // namespace eng
