/*
 * Converts key codes to and from their written names for scene data, with Read adding error
 * reports on top of Parse.
 */
#include "characters/controls/KeyCodeField.h"

#include "engine/yaml/Yaml.h"

namespace eng {

void FieldTypeFor<KeyCode>::Read(void* value, const yaml::Node& node, ReadContext& context) const {
    if (node.kind != yaml::Node::Kind::Scalar) return context.Error(node, "a key is written by name");
    if (!Parse(value, node.scalar)) context.Error(node, "no key is named '" + node.scalar + "'");
}

std::string FieldTypeFor<KeyCode>::Describe(const void* value) const {
    return KeyName(*static_cast<const KeyCode*>(value));
}

// An unknown name returns false and leaves the value as it was.
bool FieldTypeFor<KeyCode>::Parse(void* value, std::string_view text) const {
    auto key = FindKey(text);
    if (!key) return false;
    *static_cast<KeyCode*>(value) = *key;
    return true;
}

}  // namespace eng
