#pragma once
// Values other than transforms that clips may animate, registered by name per
// component class, so that a service (UI: "uiPosition", "uiScale", "alpha")
// opens its components to clips from its own source file:
//
//     static const bool kAlpha = (AnimatedProperties::Register<Image>(
//         "alpha", [](Image& i) { return i.color.a; }, [](Image& i, float a) { i.color.a = a; }), true);
//
// Several classes may register one name; a track binds to the first of them
// that its target object holds. "float:<field>" needs no registration: it is
// a float field, by its content name, of any component on the target.
#include "engine/core/Maths.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

struct AnimatedProperty {
    std::string name;
    int components = 1;  // 1 to 4 floats
    /// The component of the target object that holds the value, or nullptr.
    std::function<Component*(Object&)> find;
    std::function<Vec4(Component&)> get;
    std::function<void(Component&, const Vec4&)> set;
};

namespace AnimatedProperties {

void Register(AnimatedProperty property);

/// A property of component class T held as float, Vec2, Vec3 or Vec4.
template <class T, class Get, class Set>
void Register(std::string name, Get get, Set set);

/// Float components a property of that name has (0: no such property).
int ComponentsOf(std::string_view name);

struct Bound {
    const AnimatedProperty* property = nullptr;
    Component* component = nullptr;
};
/// The property as the target object holds it; empty when it holds none.
Bound Find(std::string_view name, Object& target);

}  // namespace AnimatedProperties

// ----------------------------------------------------------------- templates

namespace detail {
template <class V>
constexpr int VectorSize() {
    if constexpr (std::is_same_v<V, float>) {
        return 1;
    } else {
        return V::length();
    }
}
template <class V>
Vec4 ToVec4(const V& v) {
    if constexpr (std::is_same_v<V, float>) {
        return Vec4(v, 0, 0, 0);
    } else {
        Vec4 out(0);
        for (int i = 0; i < V::length(); ++i) out[i] = v[i];
        return out;
    }
}
template <class V>
V FromVec4(const Vec4& v) {
    if constexpr (std::is_same_v<V, float>) {
        return v.x;
    } else {
        V out;
        for (int i = 0; i < V::length(); ++i) out[i] = v[i];
        return out;
    }
}
}  // namespace detail

template <class T, class Get, class Set>
void AnimatedProperties::Register(std::string name, Get get, Set set) {
    using V = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
    AnimatedProperty property;
    property.name = std::move(name);
    property.components = detail::VectorSize<V>();
    property.find = [](Object& o) -> Component* { return o.GetComponent<T>(); };
    property.get = [get](Component& c) { return detail::ToVec4<V>(get(static_cast<T&>(c))); };
    property.set = [set](Component& c, const Vec4& v) { set(static_cast<T&>(c), detail::FromVec4<V>(v)); };
    Register(std::move(property));
}

}  // namespace eng
