#include "tests/playtest/checks/Places.h"

#include "engine/scene/Object.h"
#include "engine/yaml/Yaml.h"

namespace playtest::checks {

namespace {
// The keys of an object that are not components.
const std::set<std::string, std::less<>> kObjectKeys{"name",  "template", "model", "position", "rotation",
                                                     "scale", "tag",      "layer", "active",   "children"};
}  // namespace

Places::Places(std::string file, std::string_view text) : file_(std::move(file)) {
    std::string error;
    auto root = eng::yaml::Parse(text, file_, error);
    // A file that does not parse has been reported by loading it.
    if (!root) return;
    if (root->IsSequence()) {
        for (auto& item : root->items) ReadObject(item, "");
    } else if (root->IsMapping()) {
        ReadObject(*root, "");
    }
}

void Places::ReadObject(const eng::yaml::Node& node, const std::string& parentPath) {
    if (!node.IsMapping()) return;
    const eng::yaml::Node* name = node.Find("name");
    const std::string path = (parentPath.empty() ? "" : parentPath + "/") + (name ? name->scalar : "");
    ObjectPlace& place = objects_[path];
    // Siblings with the same name share one path, so the first one's line stands and their
    // components gather in the same entry; 0 means not yet set.
    if (place.line == 0) place.line = node.line;
    if (const eng::yaml::Node* made = node.Find("template"); made && made->IsScalar())
        templatesUsed_.insert(made->scalar);
    for (auto& [key, value] : node.entries) {
        if (kObjectKeys.contains(key.scalar)) continue;
        ComponentPlace& component = place.components[key.scalar];
        component.line = key.line;
        // Several components of one class are a list: the first one's fields stand for all.
        const eng::yaml::Node* fields = value.IsSequence() && !value.items.empty() ? &value.items.front() : &value;
        // A field met again under the same path and component keeps its first line, as emplace
        // doesn't overwrite.
        for (auto& [fieldKey, fieldValue] : fields->entries) component.fields.emplace(fieldKey.scalar, fieldKey.line);
    }
    if (const eng::yaml::Node* children = node.Find("children"))
        for (auto& child : children->items) ReadObject(child, path);
}

std::string Places::PathOf(const eng::Object& object) {
    std::string path = object.name;
    for (const eng::Object* up = object.parent(); up; up = up->parent()) {
        path.insert(0, 1, '/');
        path.insert(0, up->name);
    }
    return path;
}

std::string Places::Where(const eng::Object& object, std::string_view component, std::string_view field) const {
    int line = 1;
    for (const eng::Object* at = &object; at; at = at->parent(), component = {}, field = {}) {
        auto found = objects_.find(PathOf(*at));
        if (found == objects_.end()) continue;
        line = found->second.line;
        auto c = found->second.components.find(component);
        if (c != found->second.components.end()) {
            line = c->second.line;
            auto f = c->second.fields.find(field);
            if (f != c->second.fields.end()) line = f->second;
        }
        break;
    }
    return file_ + ":" + std::to_string(line);
}

bool Places::Declares(const eng::Object& object, std::string_view component) const {
    auto found = objects_.find(PathOf(object));
    return found != objects_.end() && found->second.components.contains(component);
}

}  // namespace playtest::checks
