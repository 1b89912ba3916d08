/*
 * Resolves the name of an animated value to its accessors and to the component of a target object
 * that holds it. Names starting with "float:" are answered from class reflection, with accessors
 * built on first use; other names are searched in the order they were registered. Entries are
 * never removed and their addresses stay stable, so a Bound's property pointer stays valid, while
 * its component pointer lasts only as long as the component.
 */
#include "engine/animation/AnimatedProperties.h"

#include "engine/scene/Reflection.h"

#include <deque>
#include <map>

namespace eng::AnimatedProperties {

namespace {

constexpr std::string_view kFloatFieldPrefix = "float:";

// The list is built on first call, so static initialisers in other source files can register
// before this file's own statics are set up.
std::deque<AnimatedProperty>& Registered() {
    static std::deque<AnimatedProperty> properties;  // a deque keeps addresses stable
    return properties;
}

/// "float:<field>" on one class, made once and kept.
const AnimatedProperty& FloatField(const ClassInfo& info, const FieldInfo& field) {
    static std::map<std::pair<const ClassInfo*, std::string>, AnimatedProperty> made;
    auto key = std::make_pair(&info, field.name);
    auto it = made.find(key);
    if (it != made.end()) return it->second;
    AnimatedProperty property;
    property.name = std::string(kFloatFieldPrefix) + field.name;
    // Find never asks this entry, since it branches on the prefix and FindFloatField already knows
    // the component.
    property.find = [](Object&) -> Component* { return nullptr; };
    auto access = field.access;
    property.get = [access](Component& c) { return Vec4(*static_cast<float*>(access(&c)), 0, 0, 0); };
    property.set = [access](Component& c, const Vec4& v) { *static_cast<float*>(access(&c)) = v.x; };
    return made.emplace(key, std::move(property)).first->second;
}

Bound FindFloatField(std::string_view fieldName, Object& target) {
    for (auto& component : target.components()) {
        const ClassInfo& info = component->GetClass();
        const FieldInfo* field = info.FindField(fieldName);
        // A field of the right name but another type is passed over, and the search goes on with
        // the next component.
        if (field && field->type == &FieldTypeOf<float>()) return {&FloatField(info, *field), component.get()};
    }
    return {};
}

}  // namespace

void Register(AnimatedProperty property) { Registered().push_back(std::move(property)); }

int ComponentsOf(std::string_view name) {
    // There is no target to check here, so "float:speed" counts as 1 even if no class has such a
    // field; a bare "float:" counts as 0.
    if (name.starts_with(kFloatFieldPrefix)) return name.size() > kFloatFieldPrefix.size() ? 1 : 0;
    for (auto& p : Registered())
        if (p.name == name) return p.components;
    return 0;
}

Bound Find(std::string_view name, Object& target) {
    if (name.starts_with(kFloatFieldPrefix)) return FindFloatField(name.substr(kFloatFieldPrefix.size()), target);
    for (auto& p : Registered()) {
        if (p.name != name) continue;
        if (Component* c = p.find(target)) return {&p, c};
    }
    return {};
}

}  // namespace eng::AnimatedProperties
