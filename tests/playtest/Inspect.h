#pragma once
// How a route reads the world: "/_global/LevelControl.currentSector" names an
// object path, a component class and a field (records nest with more dots).
#include <optional>
#include <string>

namespace eng {
class Object;
class Component;
}  // namespace eng

namespace playtest {

struct FieldPath {
    std::string objectPath;
    std::string className;
    std::string field;  // may be "a.b" for a record inside
};

std::optional<FieldPath> ParseFieldPath(const std::string& text);
eng::Object* FindObject(const std::string& path);
eng::Component* FindComponent(eng::Object* object, const std::string& className);
/// The field's value as text, or an explanation of what is missing.
std::optional<std::string> ReadField(const FieldPath& path, std::string& problem);
/// Sets the field from text (set-up steps).
bool WriteField(const FieldPath& path, const std::string& value, std::string& problem);
/// A key of the save as text (a number as written), or nullopt when it is not stored.
std::optional<std::string> StoredText(const std::string& key);
/// Compares as numbers when both sides are numbers, else as texts.
bool Compare(const std::string& actual, const std::string& op, const std::string& expected, bool& known);
/// Whether "PATH.Class.field OP VALUE" holds now; nullopt, with the reason
/// in `problem`, when it can't be read or compared.
std::optional<bool> Holds(const std::string& field, const std::string& op, const std::string& expected,
                          std::string& problem);

}  // namespace playtest
