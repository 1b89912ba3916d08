#pragma once
// A small YAML tree that remembers where each node stood, so every mistake in
// a scene or table can be reported as "file:line: what is wrong".
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::yaml {

struct Node {
    enum class Kind { Null, Scalar, Sequence, Mapping };
    Kind kind = Kind::Null;
    std::string scalar;                          // a scalar's text as written
    bool quoted = false;                         // a quoted "null" is a text, a bare ~ or empty value is Null
    std::vector<Node> items;                     // Sequence
    std::vector<std::pair<Node, Node>> entries;  // Mapping, in file order
    int line = 0, column = 0;                    // 1-based
    std::shared_ptr<const std::string> file;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsMapping() const { return kind == Kind::Mapping; }
    /// A mapping's value for a key; nullptr when absent or not a mapping.
    const Node* Find(std::string_view key) const;
    /// "file:line".
    std::string Where() const;
};

/// Parses one document. On a mistake returns nothing and sets `error` to
/// "file:line: what is wrong". Repeated keys in one mapping are mistakes.
std::optional<Node> Parse(std::string_view text, std::string_view fileName, std::string& error);

/// Writes a tree back as block YAML.
std::string Emit(const Node& node);

}  // namespace eng::yaml
