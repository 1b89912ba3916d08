#pragma once
// The one value a message, UI binding or animation event carries: nothing, a
// number, bool, text, vector, rotation, object, component or a record.
// Numbers convert between int, float and bool; objects and components convert
// along their class tree; records must match their type.
#include "engine/core/Maths.h"
#include "engine/scene/Ref.h"

#include <any>
#include <optional>
#include <string>

namespace eng {

class Object;
class Component;

class Value {
public:
    Value() = default;
    Value(bool v) : any_(v) {}
    Value(int v) : any_(v) {}
    Value(float v) : any_(v) {}
    Value(double v) : any_(static_cast<float>(v)) {}
    Value(const char* v) : any_(std::string(v)) {}
    Value(std::string v) : any_(std::move(v)) {}
    Value(Vec3 v) : any_(v) {}
    Value(Quat v) : any_(v) {}
    Value(Object* v);
    Value(Component* v);
    template <class T>
    Value(const Ref<T>& ref) : Value(ref.Get()) {}
    /// Any other record, by value.
    template <class T>
    static Value Record(T record) {
        Value v;
        v.any_ = std::move(record);
        return v;
    }

    bool IsEmpty() const { return !any_.has_value(); }

    /// The value as T, if it converts.
    template <class T>
    std::optional<T> As() const;

    std::string Describe() const;

private:
    std::optional<double> Number() const;
    Object* AsObject() const;
    Component* AsComponent() const;

    std::any any_;
};

template <class T>
std::optional<T> Value::As() const {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool> || std::is_same_v<U, int> || std::is_same_v<U, float> ||
                  std::is_same_v<U, double>) {
        if (auto n = Number()) return static_cast<U>(*n);
        return std::nullopt;
    } else if constexpr (std::is_same_v<U, Object*>) {
        if (auto* o = AsObject()) return o;
        return std::nullopt;
    } else if constexpr (std::is_pointer_v<U> && std::is_base_of_v<Component, std::remove_pointer_t<U>>) {
        if (auto* c = dynamic_cast<U>(AsComponent())) return c;
        return std::nullopt;
    } else if constexpr (requires(U u) {
                             u.Get();
                             typename U::element_type;
                         }) {
        if (auto p = As<typename U::element_type*>()) return U(*p);
        return std::nullopt;
    } else {
        if (auto* p = std::any_cast<U>(&any_)) return *p;
        return std::nullopt;
    }
}

}  // namespace eng
