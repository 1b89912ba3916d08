/*
 * Reads YAML by recursive descent over libyaml's events and writes trees back as block YAML.
 * Reader holds one current event: Next replaces it, and ReadNode starts at a value's first event
 * and leaves its last one current. Checks made here set problem_, and Fail falls back to libyaml's
 * own message when it is empty. On the writing side EmitNode lays out a collection and EmitValue
 * decides whether a child fits on its parent's line.
 */
#include "engine/yaml/Yaml.h"

#include <fmt/format.h>
#include <yaml.h>

#include <map>

namespace eng::yaml {

const Node* Node::Find(std::string_view key) const {
    if (kind != Kind::Mapping) return nullptr;
    for (auto& [k, v] : entries)
        if (k.scalar == key) return &v;
    return nullptr;
}

// A node without a file is reported as "?", for example "?:0" for a default one.
std::string Node::Where() const { return fmt::format("{}:{}", file ? *file : std::string("?"), line); }

namespace {

class Reader {
public:
    Reader(std::string_view text, std::string_view fileName) : file_(std::make_shared<const std::string>(fileName)) {
        yaml_parser_initialize(&parser_);
        // libyaml reads from the caller's buffer without copying, so the text must stay alive
        // until Run has returned.
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    ~Reader() {
        // An event is held only if the last parse succeeded; otherwise there is nothing to free.
        if (hasEvent_) yaml_event_delete(&event_);
        yaml_parser_delete(&parser_);
    }

    std::optional<Node> Run(std::string& error) {
        if (!Next() || event_.type != YAML_STREAM_START_EVENT) return Fail(error);
        if (!Next()) return Fail(error);
        if (event_.type == YAML_STREAM_END_EVENT) return Node{.line = 1, .file = file_};
        if (event_.type != YAML_DOCUMENT_START_EVENT) return Fail(error);
        if (!Next()) return Fail(error);
        Node root;
        if (!ReadNode(root)) return Fail(error);
        if (!Next() || event_.type != YAML_DOCUMENT_END_EVENT) return Fail(error);
        // Reads one event past the document's end, which is the only way to see whether another
        // document follows.
        if (!Next()) return Fail(error);
        if (event_.type == YAML_DOCUMENT_START_EVENT) {
            problem_ = fmt::format("{}:{}: only one document is read; remove the second '---'", *file_,
                                   event_.start_mark.line + 1);
            return Fail(error);
        }
        return root;
    }

private:
    std::optional<Node> Fail(std::string& error) {
        // A message set by this class is more exact than the parser's state, so it is kept.
        // Otherwise libyaml's 0-based line is raised by one and its context, if any, is added in
        // brackets.
        if (problem_.empty()) {
            int line = static_cast<int>(parser_.problem_mark.line) + 1;
            const char* what = parser_.problem ? parser_.problem : "malformed YAML";
            problem_ = fmt::format("{}:{}: {}", *file_, line, what);
            if (parser_.context) problem_ += fmt::format(" ({})", parser_.context);
        }
        error = problem_;
        return std::nullopt;
    }

    bool Next() {
        // Frees the previous event first, so pointers into event_ are dead after this call;
        // whatever is needed later must be copied out before.
        if (hasEvent_) yaml_event_delete(&event_);
        hasEvent_ = yaml_parser_parse(&parser_, &event_) != 0;
        return hasEvent_;
    }

    // Takes the place from the current event, so it has to run before Next moves on.
    void Place(Node& node) const {
        node.file = file_;
        node.line = static_cast<int>(event_.start_mark.line) + 1;
        node.column = static_cast<int>(event_.start_mark.column) + 1;
    }

    // Returns true in each case, so the scalar branch can end with this call.
    bool Anchor(const yaml_char_t* anchor, const Node& node) {
        if (anchor) anchors_[reinterpret_cast<const char*>(anchor)] = node;
        return true;
    }

    // Reads the node whose first event is current; leaves its last event current.
    bool ReadNode(Node& node) {
        Place(node);
        switch (event_.type) {
            case YAML_ALIAS_EVENT: {
                std::string name = reinterpret_cast<const char*>(event_.data.alias.anchor);
                auto it = anchors_.find(name);
                if (it == anchors_.end()) {
                    problem_ = fmt::format("{}:{}: unknown alias '*{}'", *file_, node.line, name);
                    return false;
                }
                // The assignment below overwrites the place, so the alias's own is saved and put
                // back. Nodes inside the copy keep the places of the anchored value.
                int line = node.line, column = node.column;
                node = it->second;
                node.line = line;
                node.column = column;
                return true;
            }
            case YAML_SCALAR_EVENT: {
                auto& s = event_.data.scalar;
                node.scalar.assign(reinterpret_cast<const char*>(s.value), s.length);
                node.quoted = s.style == YAML_SINGLE_QUOTED_SCALAR_STYLE ||
                              s.style == YAML_DOUBLE_QUOTED_SCALAR_STYLE || s.style == YAML_LITERAL_SCALAR_STYLE ||
                              s.style == YAML_FOLDED_SCALAR_STYLE;
                bool null = !node.quoted && (node.scalar.empty() || node.scalar == "~" || node.scalar == "null");
                node.kind = null ? Node::Kind::Null : Node::Kind::Scalar;
                return Anchor(s.anchor, node);
            }
            case YAML_SEQUENCE_START_EVENT: {
                const yaml_char_t* anchor = event_.data.sequence_start.anchor;
                // Copied now because the first Next in the loop frees the event that holds the
                // name.
                std::string anchorName = anchor ? reinterpret_cast<const char*>(anchor) : "";
                node.kind = Node::Kind::Sequence;
                while (true) {
                    // ReadNode stops on the item's last event, so each round has to step past it.
                    if (!Next()) return false;
                    if (event_.type == YAML_SEQUENCE_END_EVENT) break;
                    Node item;
                    if (!ReadNode(item)) return false;
                    node.items.push_back(std::move(item));
                }
                // Stored only once the list is complete, so the list itself cannot be found under
                // this name from inside.
                if (!anchorName.empty()) anchors_[anchorName] = node;
                return true;
            }
            case YAML_MAPPING_START_EVENT: {
                const yaml_char_t* anchor = event_.data.mapping_start.anchor;
                std::string anchorName = anchor ? reinterpret_cast<const char*>(anchor) : "";
                node.kind = Node::Kind::Mapping;
                while (true) {
                    if (!Next()) return false;
                    if (event_.type == YAML_MAPPING_END_EVENT) break;
                    Node key, value;
                    if (!ReadNode(key)) return false;
                    // An alias that stands for a list or a mapping is refused here as well, since
                    // ReadNode has already replaced it by its value.
                    if (key.kind == Node::Kind::Mapping || key.kind == Node::Kind::Sequence) {
                        problem_ = fmt::format("{}:{}: a key must be a plain name", *file_, key.line);
                        return false;
                    }
                    if (const Node* first = node.Find(key.scalar)) {
                        int firstLine = 0;
                        // Find returns the value, which may stand on a later line than its key, so
                        // the key's line is looked up here.
                        for (auto& [k, v] : node.entries)
                            if (k.scalar == key.scalar) firstLine = k.line;
                        (void)first;
                        problem_ = fmt::format("{}:{}: repeated key '{}' (first at line {})", *file_, key.line,
                                               key.scalar, firstLine);
                        return false;
                    }
                    // The key's last event is still current, so one step is needed before the
                    // value can be read.
                    if (!Next() || !ReadNode(value)) return false;
                    node.entries.emplace_back(std::move(key), std::move(value));
                }
                if (!anchorName.empty()) anchors_[anchorName] = node;
                return true;
            }
            default: problem_ = fmt::format("{}:{}: unexpected YAML structure", *file_, node.line); return false;
        }
    }

    yaml_parser_t parser_{};
    yaml_event_t event_{};
    // True while event_ holds memory that must be freed.
    bool hasEvent_ = false;
    std::shared_ptr<const std::string> file_;
    // Holds full copies, so later changes to the tree do not reach them. An anchor used again
    // replaces the earlier value.
    std::map<std::string, Node> anchors_;
    std::string problem_;
};

bool NeedsQuotes(const std::string& s) {
    // Without quotes the empty text, "~" and "null" would read back as Null.
    if (s.empty() || s == "~" || s == "null" || s == "true" || s == "false") return true;
    // Spaces at the ends of plain text are dropped when it is read.
    if (s.front() == ' ' || s.back() == ' ') return true;
    // Stricter than YAML requires: these characters force quotes wherever they stand, so "a:b" is
    // quoted although it could be plain.
    for (char c : s)
        if (std::string_view(":#{}[],&*!|>'\"%@`\n\t\r").find(c) != std::string_view::npos) return true;
    // '-' and '?' matter only in front: "---" is quoted, "a-b" is not.
    return s.front() == '-' || s.front() == '?';
}

// Uses double quotes because escapes work only there: a line break becomes \n and stays on one
// line, and a backslash is doubled so that it is not read as an escape.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

std::string ScalarText(const Node& n) {
    if (n.kind == Node::Kind::Null) return "~";
    // Text that was quoted stays quoted, so a quoted "null" does not turn into Null. Block text
    // also comes out in double quotes.
    return (n.quoted || NeedsQuotes(n.scalar)) ? Quote(n.scalar) : n.scalar;
}

// Declared ahead because EmitValue and EmitNode call each other.
void EmitNode(const Node& node, int indent, std::string& out);

// Expects `out` to end right after "-" or "key:", and adds either the value on the same line or a
// nested block below; both end with a line break.
void EmitValue(const Node& value, int indent, std::string& out) {
    // Empty collections need an explicit [] or {}: a bare "a:" would read back as Null.
    bool emptyCollection = (value.kind == Node::Kind::Sequence && value.items.empty()) ||
                           (value.kind == Node::Kind::Mapping && value.entries.empty());
    if (value.kind == Node::Kind::Scalar || value.kind == Node::Kind::Null || emptyCollection) {
        out += " " +
               (emptyCollection ? std::string(value.kind == Node::Kind::Sequence ? "[]" : "{}") : ScalarText(value)) +
               "\n";
        return;
    }
    out += "\n";
    // `indent` is the parent's, so the nested block goes two spaces deeper.
    EmitNode(value, indent + 2, out);
}

// For {a: [1, 2]} the mapping writes "a:" at indent 0, EmitValue breaks the line, and the list is
// written at indent 2 as "  - 1" and "  - 2".
void EmitNode(const Node& node, int indent, std::string& out) {
    std::string pad(indent, ' ');
    switch (node.kind) {
        case Node::Kind::Null:
        // Reached only for the root, as EmitValue writes nested scalars and empty collections
        // itself.
        case Node::Kind::Scalar: out += pad + ScalarText(node) + "\n"; break;
        case Node::Kind::Sequence:
            if (node.items.empty()) out += pad + "[]\n";
            for (auto& item : node.items) {
                out += pad + "-";
                EmitValue(item, indent, out);
            }
            break;
        case Node::Kind::Mapping:
            if (node.entries.empty()) out += pad + "{}\n";
            for (auto& [k, v] : node.entries) {
                // Keys follow the same quoting rules as values, so a key holding ": " is quoted
                // and a Null key is written as "~".
                out += pad + ScalarText(k) + ":";
                EmitValue(v, indent, out);
            }
            break;
    }
}

}  // namespace

std::optional<Node> Parse(std::string_view text, std::string_view fileName, std::string& error) {
    Reader reader(text, fileName);
    return reader.Run(error);
}

// The result ends with a line break for each kind of root; a Null root gives "~" on a line of its
// own.
std::string Emit(const Node& node) {
    std::string out;
    EmitNode(node, 0, out);
    return out;
}

}  // namespace eng::yaml
