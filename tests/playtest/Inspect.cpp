/*
 * Lets a route name a component's field as text, then read it, write it or check it against an
 * expected value. ReadField and WriteField both resolve the path through Locate, which works on
 * the live component by reflection. Holds chains ParseFieldPath, ReadField and Compare, and keeps
 * "does not hold" (false) apart from "could not be checked" (nullopt with a reason in `problem`).
 * StoredText reads the settings store instead of the world.
 */
#include "tests/playtest/Inspect.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"

#include <cmath>

#include <vector>

namespace playtest {

// Splits at the first two dots after the last slash: "/a/Door.Lock.state.open" gives "/a/Door",
// "Lock" and "state.open". Fewer than two dots there gives nullopt; empty parts are let through.
std::optional<FieldPath> ParseFieldPath(const std::string& text) {
    size_t slash = text.rfind('/');
    // Starting at the last slash keeps dots in parent names out of it, as in
    // "/v1.2/Door.Lock.open". The last object's own name can't hold a dot.
    size_t dot = text.find('.', slash == std::string::npos ? 0 : slash);
    if (dot == std::string::npos) return std::nullopt;
    FieldPath path;
    path.objectPath = text.substr(0, dot);
    std::string rest = text.substr(dot + 1);
    size_t second = rest.find('.');
    if (second == std::string::npos) return std::nullopt;
    path.className = rest.substr(0, second);
    path.field = rest.substr(second + 1);
    return path;
}

eng::Object* FindObject(const std::string& path) {
    std::string p = path;
    // "Hud/Bar" becomes "/Hud/Bar", so the paths of child objects that TraceWorld prints can be
    // used as they are. A bare name such as "Bar" is passed on unchanged.
    if (!p.empty() && p.front() != '/' && p.find('/') != std::string::npos) p = "/" + p;
    return eng::World::Get().Find(p);
}

eng::Component* FindComponent(eng::Object* object, const std::string& className) {
    if (!object) return nullptr;
    const eng::ClassInfo* wanted = eng::Reflection::FindClass(className);
    // IsA lets a base class name match a derived component; the first match in component order
    // wins. An unknown class name matches nothing.
    for (auto& c : object->components())
        if (wanted && c->GetClass().IsA(*wanted)) return c.get();
    return nullptr;
}

namespace {

// Points into the live component, so it is to be used at once and not kept across frames.
struct Located {
    const eng::FieldInfo* field = nullptr;
    void* storage = nullptr;
};

std::optional<Located> Locate(const FieldPath& path, std::string& problem) {
    eng::Object* object = FindObject(path.objectPath);
    if (!object) {
        problem = "no object at '" + path.objectPath + "'";
        return std::nullopt;
    }
    eng::Component* component = FindComponent(object, path.className);
    if (!component) {
        problem = "'" + path.objectPath + "' has no " + path.className;
        return std::nullopt;
    }
    // The component's actual class, which may derive from the one named in the path.
    const eng::StructInfo* info = &component->GetClass();
    void* owner = component;
    Located found;
    for (auto& part : eng::text::Split(path.field, '.')) {
        if (!info) {
            problem = "'" + path.field + "' goes below a value that has no fields";
            return std::nullopt;
        }
        found.field = info->FindField(part);
        if (!found.field) {
            problem = path.className + " has no field '" + part + "'";
            return std::nullopt;
        }
        found.storage = found.field->access(owner);
        owner = found.storage;
        info = nullptr;  // records inside records: reached through their own info below
    }
    // Callers use the field without checking it, so a path that yields no parts must stop here.
    if (!found.field) {
        problem = "no field named in '" + path.field + "'";
        return std::nullopt;
    }
    return found;
}

}  // namespace

std::optional<std::string> ReadField(const FieldPath& path, std::string& problem) {
    auto found = Locate(path, problem);
    if (!found) return std::nullopt;
    // The same Describe that feeds the world's hash and trace, so a field's text in a trace is the
    // text compared here.
    return found->field->type->Describe(found->storage);
}

bool WriteField(const FieldPath& path, const std::string& value, std::string& problem) {
    auto found = Locate(path, problem);
    if (!found) return false;
    // Parses straight into the component's memory; nothing here tells the component that its value
    // changed.
    if (!found->field->type->Parse(found->storage, value)) {
        problem = "'" + value + "' can't be written to " + path.field;
        return false;
    }
    return true;
}

namespace {

std::optional<bool> Order(double a, const std::string& op, double b) {
    if (op == "<") return a < b;
    if (op == ">") return a > b;
    if (op == "<=") return a <= b;
    if (op == ">=") return a >= b;
    return std::nullopt;
}

// The cells of a ":"-joined list of numbers, such as a stored wallet.
std::optional<std::vector<double>> NumberCells(const std::string& text) {
    std::vector<double> cells;
    size_t start = 0;
    while (true) {
        size_t colon = text.find(':', start);
        double value = 0;
        // For the last cell colon is npos, and substr cuts the oversized count at the end of the
        // text. "1390:4:0" is read from positions 0, 5 and 7.
        if (!eng::text::ParseDouble(text.substr(start, colon - start), value)) return std::nullopt;
        cells.push_back(value);
        if (colon == std::string::npos) return cells;
        start = colon + 1;
    }
}

// Lists of the same length are ordered cell by cell: "1390:4:0 >= 1300:4:0"
// holds when every cell does, so a wallet can be checked for what it must
// at least hold.
std::optional<bool> OrderCells(const std::string& actual, const std::string& op, const std::string& expected) {
    auto a = NumberCells(actual);
    auto b = NumberCells(expected);
    // Lists of different lengths are not comparable, rather than unequal.
    if (!a || !b || a->size() != b->size() || a->size() < 2) return std::nullopt;
    for (size_t i = 0; i < a->size(); ++i) {
        auto holds = Order((*a)[i], op, (*b)[i]);
        if (!holds) return std::nullopt;
        // One failing cell decides, so `<` is not the opposite of `>=`: for 1390:3:0 against
        // 1300:4:0 both are false, the first cell failing `<` and the second failing `>=`.
        if (!*holds) return false;
    }
    return true;
}

}  // namespace

// Callers must look at `known` before trusting a false. Numbers are compared exactly, without
// tolerance, and "1.0" equals "1"; if either side is no number, `==` and `!=` compare the texts.
bool Compare(const std::string& actual, const std::string& op, const std::string& expected, bool& known) {
    known = true;
    double a = 0, b = 0;
    bool numbers = eng::text::ParseDouble(actual, a) && eng::text::ParseDouble(expected, b);
    if (op == "==") return numbers ? a == b : actual == expected;
    if (op == "!=") return numbers ? a != b : actual != expected;
    if (op == "contains") return actual.find(expected) != std::string::npos;
    auto holds = numbers ? Order(a, op, b) : OrderCells(actual, op, expected);
    known = holds.has_value();
    return holds.value_or(false);
}

std::optional<bool> Holds(const std::string& field, const std::string& op, const std::string& expected,
                          std::string& problem) {
    auto path = ParseFieldPath(field);
    if (!path) {
        problem = "expected PATH.Class.field, not '" + field + "'";
        return std::nullopt;
    }
    auto actual = ReadField(*path, problem);
    if (!actual) return std::nullopt;
    bool known = false;
    const bool holds = Compare(*actual, op, expected, known);
    if (!known) {
        problem = "can't compare '" + *actual + "' " + op + " '" + expected + "'";
        return std::nullopt;
    }
    return holds;
}

std::optional<std::string> StoredText(const std::string& key) {
    if (!eng::Settings::HasKey(key)) return std::nullopt;
    std::string text = eng::Settings::GetString(key, "");
    if (!text.empty()) return text;
    // The stored type is found by trying text, then float, then int, taking a returned default to
    // mean "not this type". NAN serves as the default because 0 could be a stored value.
    float f = eng::Settings::GetFloat(key, NAN);
    return std::isnan(f) ? std::to_string(eng::Settings::GetInt(key)) : eng::text::FormatFloat(f);
}

}  // namespace playtest
