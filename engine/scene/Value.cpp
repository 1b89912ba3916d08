/*
 * Stores a payload in a std::any and converts it on request for As and Describe. Objects and
 * components are held as Ref, so a destroyed target can be told from a live one when the value is
 * read.
 */
#include "engine/scene/Value.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

#include <fmt/format.h>

namespace eng {

Value::Value(Object* v) : any_(Ref<Object>(v)) {}
Value::Value(Component* v) : any_(Ref<Component>(v)) {}

// Needs no branch for double, because that constructor stores a float.
std::optional<double> Value::Number() const {
    if (auto* f = std::any_cast<float>(&any_)) return *f;
    if (auto* i = std::any_cast<int>(&any_)) return *i;
    if (auto* b = std::any_cast<bool>(&any_)) return *b ? 1.0 : 0.0;
    return std::nullopt;
}

Object* Value::AsObject() const {
    if (auto* o = std::any_cast<Ref<Object>>(&any_)) return o->Get();
    // A component converts to the object that carries it; AsComponent offers no way back from an
    // object.
    if (auto* c = std::any_cast<Ref<Component>>(&any_)) return c->Get() ? c->Get()->GetObject() : nullptr;
    return nullptr;
}

Component* Value::AsComponent() const {
    if (auto* c = std::any_cast<Ref<Component>>(&any_)) return c->Get();
    return nullptr;
}

std::string Value::Describe() const {
    if (!any_.has_value()) return "nothing";
    if (auto* f = std::any_cast<float>(&any_)) return fmt::format("{}", *f);
    if (auto* i = std::any_cast<int>(&any_)) return fmt::format("{}", *i);
    if (auto* b = std::any_cast<bool>(&any_)) return *b ? "true" : "false";
    if (auto* s = std::any_cast<std::string>(&any_)) return "\"" + *s + "\"";
    if (auto* o = std::any_cast<Ref<Object>>(&any_)) return o->Get() ? o->Get()->Path() : "a destroyed object";
    if (auto* c = std::any_cast<Ref<Component>>(&any_))
        return c->Get() ? c->Get()->GetClass().name : "a destroyed component";
    // Reached by vectors, rotations and records, which show the implementation's name for their
    // type.
    return any_.type().name();
}

}  // namespace eng
