#pragma once
// The YAML that scenes, templates and tables are written in, read into a
// plain tree that remembers where every value stood, so that each mistake in
// a file can be reported as "file:line: what is wrong".
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::yaml {

/// One value of a document: nothing, a text, a list or a mapping.
struct Node {
    enum class Kind { Null, Scalar, Sequence, Mapping };

    // Defined where Node is complete: a vector of pairs of Nodes cannot be
    // destroyed or copied inside Node's own definition on every compiler.
    Node();
    ~Node();
    Node(const Node&);
    Node(Node&&) noexcept;
    Node& operator=(const Node&);
    Node& operator=(Node&&) noexcept;

    Kind kind = Kind::Null;
    /// The text of a scalar as written, quotes and escapes resolved. Empty for Null.
    std::string scalar;
    /// Written in quotes or as a block (| or >). Only plain text can mean
    /// nothing: "~", "null" and an empty value are Null, "null" in quotes is text.
    bool quoted = false;
    std::vector<Node> items;
    /// In file order; each key keeps its own line.
    std::vector<std::pair<Node, Node>> entries;
    /// 1-based place of the value's first character.
    int line = 0;
    int column = 0;
    /// The file's name, shared by every node of a document.
    std::shared_ptr<const std::string> file;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsMapping() const { return kind == Kind::Mapping; }

    /// The value under a key; nullptr if absent or if this is not a mapping.
    const Node* Find(std::string_view key) const;
    /// "file:line", to start an error text with.
    std::string Where() const;

    // Typed reads of a plain or quoted scalar. On failure they leave `out`
    // alone and, when `error` is given, set it to "file:line: what is wrong".
    /// A decimal number with a point, an optional exponent, or .inf / -.inf.
    bool AsFloat(float& out, std::string* error = nullptr) const;
    /// A whole decimal number, or hexadecimal written 0x...
    bool AsInt(int& out, std::string* error = nullptr) const;
    /// Exactly "true" or "false".
    bool AsBool(bool& out, std::string* error = nullptr) const;

    /// Same kinds, texts and structure; places and file names are not compared.
    bool SameContent(const Node& other) const;
};

/// Reads the first document of a text. On a syntax error returns nothing and
/// sets `error` to "file:line: what is wrong". An empty text is a Null node.
std::optional<Node> Parse(std::string_view text, std::string_view fileName, std::string& error);

/// Writes a node as block YAML; Parse(Emit(n)) has the same content as n,
/// except that plain text which cannot stand unquoted (such as "---" or
/// "a: b") is written in quotes and so reads back quoted.
std::string Emit(const Node& node);

}  // namespace eng::yaml
