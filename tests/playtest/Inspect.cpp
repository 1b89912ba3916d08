#include "tests/playtest/Inspect.h"

#include "engine/core/Text.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"

#include <cmath>

namespace playtest {

std::optional<FieldPath> ParseFieldPath(const std::string& text) {
    size_t slash = text.rfind('/');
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
    if (!p.empty() && p.front() != '/' && p.find('/') != std::string::npos) p = "/" + p;
    return eng::World::Get().Find(p);
}

eng::Component* FindComponent(eng::Object* object, const std::string& className) {
    if (!object) return nullptr;
    const eng::ClassInfo* wanted = eng::Reflection::FindClass(className);
    for (auto& c : object->components())
        if (wanted && c->GetClass().IsA(*wanted)) return c.get();
    return nullptr;
}

namespace {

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
    return found;
}

}  // namespace

std::optional<std::string> ReadField(const FieldPath& path, std::string& problem) {
    auto found = Locate(path, problem);
    if (!found) return std::nullopt;
    return found->field->type->Describe(found->storage);
}

bool WriteField(const FieldPath& path, const std::string& value, std::string& problem) {
    auto found = Locate(path, problem);
    if (!found) return false;
    if (!found->field->type->Parse(found->storage, value)) {
        problem = "'" + value + "' can't be written to " + path.field;
        return false;
    }
    return true;
}

bool Compare(const std::string& actual, const std::string& op, const std::string& expected, bool& known) {
    known = true;
    double a = 0, b = 0;
    bool numbers = eng::text::ParseDouble(actual, a) && eng::text::ParseDouble(expected, b);
    if (op == "==") return numbers ? a == b : actual == expected;
    if (op == "!=") return numbers ? a != b : actual != expected;
    if (op == "contains") return actual.find(expected) != std::string::npos;
    if (!numbers) {
        known = false;
        return false;
    }
    if (op == "<") return a < b;
    if (op == ">") return a > b;
    if (op == "<=") return a <= b;
    if (op == ">=") return a >= b;
    known = false;
    return false;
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
    float f = eng::Settings::GetFloat(key, NAN);
    return std::isnan(f) ? std::to_string(eng::Settings::GetInt(key)) : eng::text::FormatFloat(f);
}

}  // namespace playtest
