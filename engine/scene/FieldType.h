#pragma once
// What the engine can do with a field of one C++ type: read it from scene
// data, describe it as text (for tests and the test driver), write it from
// text, and remap references after a template copy.
#include "engine/core/Maths.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace eng {

namespace yaml {
struct Node;
}
class Object;
class Component;

/// Collects problems and deferred reference lookups while a file is read.
class ReadContext {
public:
    /// Reports "file:line: message" for the node; the read goes on.
    void Error(const yaml::Node& where, std::string_view message);
    /// Reports a message that already names its place.
    void Report(std::string text);
    bool HasErrors() const { return errors_ > 0; }
    int ErrorCount() const { return errors_; }
    const std::vector<std::string>& Messages() const { return messages_; }

    /// The object that owns the field being read; references are relative to it.
    Object* base = nullptr;
    /// Lookups that need every object of the file to exist first.
    void Defer(std::function<void()> resolve) { deferred_.push_back(std::move(resolve)); }
    void RunDeferred();

private:
    int errors_ = 0;
    std::vector<std::string> messages_;
    std::vector<std::function<void()>> deferred_;
};

/// Maps entities of a template to their copies.
using RemapTable = std::unordered_map<uint64_t, Entity*>;

class FieldType {
public:
    virtual ~FieldType() = default;
    virtual std::string Name() const = 0;
    /// Reads the value from scene data; reports problems to the context.
    virtual void Read(void* value, const yaml::Node& node, ReadContext& context) const = 0;
    virtual std::string Describe(const void* value) const = 0;
    /// Sets the value from text as a route or test writes it; false if it does not parse.
    virtual bool Parse(void* value, std::string_view text) const;
    /// After a template copy: references into the template move to the copy.
    virtual void Remap(void* /*value*/, const RemapTable& /*table*/) const {}
};

/// The field type of T; specialised per supported type (FieldTypes.h).
template <class T>
struct FieldTypeFor;

template <class T>
const FieldType& FieldTypeOf() {
    static const FieldTypeFor<T> instance;
    return instance;
}

template <class T>
std::string FieldTypeName();

}  // namespace eng

#include "engine/scene/FieldTypes.h"

template <class T>
std::string eng::FieldTypeName() {
    if constexpr (std::is_class_v<T> || std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return FieldTypeOf<T>().Name();
    } else {
        return TypeName(typeid(T));
    }
}
