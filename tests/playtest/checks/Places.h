#pragma once
// Where each object, component and field of one scene or template file was
// written, so that a problem found on the built objects can be reported as
// "Scenes/Works.yaml:123: ...".
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace eng {
class Object;
namespace yaml {
struct Node;
}
}  // namespace eng

namespace playtest::checks {

class Places {
public:
    /// Reads the file's text; `file` is its resource path with extension ("Scenes/Works.yaml").
    Places(std::string file, std::string_view text);

    const std::string& file() const { return file_; }
    /// "file:line" of the field, else of the component, else of the object or
    /// its nearest ancestor written in this file.
    std::string Where(const eng::Object& object, std::string_view component = {}, std::string_view field = {}) const;
    /// This file writes a component of that class on the object (not only its template).
    bool Declares(const eng::Object& object, std::string_view component) const;

    /// The templates that the file's objects are made from ("Prefabs/Enemies/Bodies/GunmanFrame").
    const std::set<std::string>& templatesUsed() const { return templatesUsed_; }

    /// The object's names from the file's top level down: "Mission/Step".
    static std::string PathOf(const eng::Object& object);

private:
    struct ComponentPlace {
        int line = 0;
        std::map<std::string, int, std::less<>> fields;
    };
    struct ObjectPlace {
        int line = 0;
        std::map<std::string, ComponentPlace, std::less<>> components;
    };

    void ReadObject(const eng::yaml::Node& node, const std::string& parentPath);

    std::string file_;
    std::map<std::string, ObjectPlace, std::less<>> objects_;
    std::set<std::string> templatesUsed_;
};

}  // namespace playtest::checks
