#pragma once
// A one-line picture of a tree for the tests: plain text as it is, quoted
// text in double quotes, Null as ~, lists in [], mappings in {}.
#include "engine/yaml/Yaml.h"

#include <string>

namespace eng::yaml::testing {

inline std::string TreeText(const Node& node) {
    switch (node.kind) {
        case Node::Kind::Null: return "~";
        case Node::Kind::Scalar: return node.quoted ? "\"" + node.scalar + "\"" : node.scalar;
        case Node::Kind::Sequence: {
            std::string out = "[";
            for (auto& item : node.items) out += (out.size() > 1 ? ", " : "") + TreeText(item);
            return out + "]";
        }
        case Node::Kind::Mapping: {
            std::string out = "{";
            for (auto& [key, value] : node.entries)
                out += (out.size() > 1 ? ", " : "") + TreeText(key) + ": " + TreeText(value);
            return out + "}";
        }
    }
    return "?";
}

/// Parses or fails the test with the error.
inline Node MustParse(std::string_view text, std::string_view file = "test.yaml") {
    std::string error;
    auto node = Parse(text, file, error);
    if (!node) ADD_FAILURE() << "parse failed: " << error << "\n" << text;
    return node ? *node : Node{};
}

}  // namespace eng::yaml::testing
