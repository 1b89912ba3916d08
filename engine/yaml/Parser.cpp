/*
 * Builds a Node tree from libyaml's event stream without recursion. Parse makes a TreeBuilder,
 * whose Run pulls events until the stream ends or one is refused. A collection's start pushes an
 * Open entry, and its end pops that entry. Scalars, aliases and closed collections all pass
 * through Finish, which stores anchored copies and hands the value to the innermost open
 * collection, or makes it the root. A failure writes error_ and returns false, which stops the
 * loop.
 */
#include <yaml.h>

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "engine/yaml/NullText.h"
#include "engine/yaml/ProblemText.h"
#include "engine/yaml/TextPlaces.h"
#include "engine/yaml/Yaml.h"

namespace eng::yaml {

namespace {

// Deeper nests are mistakes, and every walk over a tree is recursive.
constexpr size_t kMaxDepth = 200;
// An alias copies its anchored value, so a few nested aliases could turn a
// small file into millions of nodes; real files stay far below this.
constexpr size_t kMaxAliasNodes = 100000;

constexpr std::string_view kUnnamedFile = "(text)";

// Counts the node itself, its items, and both keys and values: {a: 1, b: 2} counts as 5.
size_t CountNodes(const Node& node) {
    size_t count = 1;
    for (auto& item : node.items) count += CountNodes(item);
    for (auto& [key, value] : node.entries) count += CountNodes(key) + CountNodes(value);
    return count;
}

// Owns one libyaml event, so each way out of the reading loop frees it. Copying is deleted because
// two copies would free the same memory.
struct Event {
    yaml_event_t event{};
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { yaml_event_delete(&event); }
};

// An empty result means "no anchor"; Finish relies on that.
std::string AnchorOf(const yaml_char_t* anchor) { return anchor ? reinterpret_cast<const char*>(anchor) : ""; }

// Reads libyaml's events into one tree, checking what libyaml leaves to its
// callers: repeated keys, aliases, keys that are collections, a second document.
class TreeBuilder {
public:
    // The text is not copied: the parser, text_ and places_ all point into the caller's buffer,
    // which must outlive the builder.
    TreeBuilder(std::string_view text, std::string_view fileName)
        : text_(text),
          places_(text),
          file_(std::make_shared<const std::string>(fileName.empty() ? kUnnamedFile : fileName)) {
        yaml_parser_initialize(&parser_);
        // An empty string_view may hold a null pointer, which libyaml's input function does not
        // accept, so it gets a real address with length 0.
        static const unsigned char kNoText = 0;
        auto* data = text.empty() ? &kNoText : reinterpret_cast<const unsigned char*>(text.data());
        yaml_parser_set_input_string(&parser_, data, text.size());
    }
    ~TreeBuilder() { yaml_parser_delete(&parser_); }
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;

    std::optional<Node> Run(std::string& error) {
        bool ok = ReadEvents();
        if (!ok) {
            error = error_;
            return std::nullopt;
        }
        if (!root_) root_ = MakeNode(Node::Kind::Null, yaml_mark_t{});
        return std::move(root_);
    }

private:
    // A collection whose end has not been read yet.
    struct Open {
        Node node;
        std::string anchor;
        // The key still waiting for its value. While it is empty, the next finished node in a
        // mapping is taken as a key.
        std::optional<Node> key;
        // Line of each key by its text, to find repeats without searching the entries.
        std::unordered_map<std::string, int> keyLines;
    };

    bool ReadEvents() {
        for (;;) {
            Event e;
            if (!yaml_parser_parse(&parser_, &e.event)) return SyntaxError();
            if (e.event.type == YAML_STREAM_END_EVENT) return true;
            if (!Handle(e.event)) return false;
        }
    }

    bool Handle(const yaml_event_t& e) {
        switch (e.type) {
            case YAML_DOCUMENT_START_EVENT:
                // Refused at its start, before its content could replace root_.
                if (documentSeen_) return Fail(Line(e.start_mark), "a second document starts here; a file holds one");
                documentSeen_ = true;
                return true;
            case YAML_SCALAR_EVENT: return Finish(Scalar(e), AnchorOf(e.data.scalar.anchor));
            case YAML_ALIAS_EVENT: return Alias(e);
            case YAML_SEQUENCE_START_EVENT:
                return Start(Node::Kind::Sequence, e.start_mark, AnchorOf(e.data.sequence_start.anchor));
            case YAML_MAPPING_START_EVENT:
                return Start(Node::Kind::Mapping, e.start_mark, AnchorOf(e.data.mapping_start.anchor));
            case YAML_SEQUENCE_END_EVENT:
            case YAML_MAPPING_END_EVENT: {
                // Popped before Finish runs, so that open_.back() is the parent and not the
                // collection that just ended.
                Open done = std::move(open_.back());
                open_.pop_back();
                return Finish(std::move(done.node), done.anchor);
            }
            default: return true;
        }
    }

    Node MakeNode(Node::Kind kind, const yaml_mark_t& mark) {
        Node node;
        node.kind = kind;
        node.line = Line(mark);
        node.column = static_cast<int>(mark.column) + 1;
        node.file = file_;
        return node;
    }

    Node Scalar(const yaml_event_t& e) {
        auto& s = e.data.scalar;
        std::string_view text(reinterpret_cast<const char*>(s.value), s.length);
        // Block styles (| and >) count as quoted too, so a block holding "null" stays a text.
        bool quoted = s.style != YAML_PLAIN_SCALAR_STYLE;
        Node node = MakeNode(!quoted && PlainTextMeansNull(text) ? Node::Kind::Null : Node::Kind::Scalar, e.start_mark);
        node.quoted = quoted;
        // Null nodes keep an empty scalar, so "~", "null" and an empty key all count as the same
        // key.
        if (node.IsScalar()) node.scalar = text;
        return node;
    }

    bool Alias(const yaml_event_t& e) {
        std::string name = AnchorOf(e.data.alias.anchor);
        int line = Line(e.start_mark);
        // An unfinished value is not in anchors_ yet. Without this check the alias would be
        // reported as unknown, or would pick up an earlier value with the same anchor name.
        bool inside = std::any_of(open_.begin(), open_.end(), [&](const Open& o) { return o.anchor == name; });
        if (inside) return Fail(line, fmt::format("'*{}' stands inside the value it names", name));
        auto found = anchors_.find(name);
        if (found == anchors_.end()) return Fail(line, fmt::format("'*{}' names no '&{}' above it", name, name));
        // The total runs over all aliases of the text and is checked before copying. With an
        // anchored list of 1000 scalars (1001 nodes), 99 aliases reach 99099 and pass; the next
        // one makes 100100 and is refused.
        aliasNodes_ += found->second.size;
        if (aliasNodes_ > kMaxAliasNodes)
            return Fail(line, fmt::format("aliases copy more than {} values; the file is too large", kMaxAliasNodes));
        Node copy = found->second.node;
        // Only the top node takes the alias's place; the nodes below it keep their places in the
        // anchored value.
        copy.line = line;
        copy.column = static_cast<int>(e.start_mark.column) + 1;
        return Finish(std::move(copy), "");
    }

    bool Start(Node::Kind kind, const yaml_mark_t& mark, std::string anchor) {
        // The size is the depth before the push, so 200 open collections are allowed and the next
        // is refused.
        if (open_.size() >= kMaxDepth)
            return Fail(Line(mark), fmt::format("values nest deeper than {} levels", kMaxDepth));
        open_.push_back(Open{MakeNode(kind, mark), std::move(anchor), std::nullopt, {}});
        return true;
    }

    // Puts a complete value into the collection that holds it.
    bool Finish(Node node, const std::string& anchor) {
        // Copied before the node is moved away below. A later anchor with the same name replaces
        // the earlier one.
        if (!anchor.empty()) anchors_[anchor] = Anchored{node, CountNodes(node)};
        if (open_.empty()) {
            root_ = std::move(node);
            return true;
        }
        Open& parent = open_.back();
        if (parent.node.IsSequence()) {
            parent.node.items.push_back(std::move(node));
            return true;
        }
        if (!parent.key) {
            // Catches aliases of collections used as keys as well, since those also arrive through
            // Finish.
            if (node.IsSequence() || node.IsMapping())
                return Fail(node.line, "a key must be a single value, not a list or a mapping");
            parent.key = std::move(node);
            return true;
        }
        const Node& key = *parent.key;
        // Compares the text alone, so a plain 1 and a quoted "1" are the same key. The check runs
        // once the value is complete, so a mistake inside the value is reported first.
        auto [first, isNew] = parent.keyLines.try_emplace(key.scalar, key.line);
        if (!isNew) {
            std::string_view name = key.IsNull() ? "~" : std::string_view(key.scalar);
            return Fail(key.line, fmt::format("repeated key '{}' (first at line {})", name, first->second));
        }
        parent.node.entries.emplace_back(std::move(*parent.key), std::move(node));
        // A moved-from optional still holds a value; without the reset the next key would be taken
        // for a value.
        parent.key.reset();
        return true;
    }

    bool SyntaxError() {
        // Encoding problems are located by byte offset rather than by a line mark.
        if (parser_.error == YAML_READER_ERROR) {
            int line = places_.LineOfOffset(parser_.problem_offset);
            return Fail(line, ReadableEncodingProblem(Text(parser_.problem), parser_.problem_value));
        }
        SyntaxProblem p;
        p.problem = Text(parser_.problem);
        p.context = Text(parser_.context);
        p.problemLine = Line(parser_.problem_mark);
        p.contextLine = Line(parser_.context_mark);
        // Offset takes libyaml's raw 0-based mark, while the lines above are 1-based and clamped
        // for display.
        size_t offset = places_.Offset(parser_.problem_mark.line, parser_.problem_mark.column);
        p.atEnd = offset >= text_.size();
        p.found = p.atEnd ? '\0' : text_[offset];
        p.startsLine = places_.OnlySpacesBefore(offset);
        // libyaml may fail without a message; the fallback keeps the report from ending after the
        // line number.
        if (p.problem.empty()) p.problem = "the text cannot be read";
        Readable readable = ReadableProblem(p);
        return Fail(readable.line, readable.text);
    }

    static std::string_view Text(const char* text) { return text ? text : ""; }

    // libyaml counts lines from 0, and at the end of the text may name the
    // empty line after the last line break.
    int Line(const yaml_mark_t& mark) const { return places_.ClampLine(static_cast<int>(mark.line) + 1); }

    // Returns false so that callers can record the error and stop in one statement.
    bool Fail(int line, std::string_view what) {
        error_ = fmt::format("{}:{}: {}", *file_, line, what);
        return false;
    }

    struct Anchored {
        Node node;
        // Counted once when the anchor is stored, so an alias need not walk the value to know its
        // cost.
        size_t size = 0;
    };

    std::string_view text_;
    TextPlaces places_;
    std::shared_ptr<const std::string> file_;
    yaml_parser_t parser_{};
    std::vector<Open> open_;
    std::unordered_map<std::string, Anchored> anchors_;
    std::optional<Node> root_;
    std::string error_;
    size_t aliasNodes_ = 0;
    bool documentSeen_ = false;
};

}  // namespace

// `error` is written only on failure; on success the caller's string is left as it was.
std::optional<Node> Parse(std::string_view text, std::string_view fileName, std::string& error) {
    TreeBuilder builder(text, fileName);
    return builder.Run(error);
}

}  // namespace eng::yaml
