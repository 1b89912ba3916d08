/*
 * Writes a Node tree as YAML text. Emit makes a TreeWriter for one document; Write opens the
 * stream and document, WriteNode walks the tree depth first, and each step becomes a libyaml
 * event. libyaml hands the finished bytes to Append, which collects them in out_. The style chosen
 * for each scalar decides whether it reads back as the same kind of value.
 */
#include <yaml.h>

#include "engine/core/Log.h"
#include "engine/yaml/NullText.h"
#include "engine/yaml/Yaml.h"

namespace eng::yaml {

namespace {

// libyaml wraps long lines at this width unless told otherwise; -1 is "never".
constexpr int kNoLineWidth = -1;
constexpr int kIndent = 2;

// libyaml's parameter type is its own unsigned character; the event gets a copy of the text, so
// the node is not changed.
auto* Chars(const std::string& text) { return reinterpret_cast<yaml_char_t*>(const_cast<char*>(text.data())); }

// Writes a tree through libyaml's emitter, which knows when text needs quotes.
class TreeWriter {
public:
    TreeWriter() {
        yaml_emitter_initialize(&emitter_);
        // The emitter keeps the address of out_, which is why the writer must not be copied.
        yaml_emitter_set_output(&emitter_, &TreeWriter::Append, &out_);
        // Without this, characters outside ASCII would be written as escapes.
        yaml_emitter_set_unicode(&emitter_, 1);
        yaml_emitter_set_width(&emitter_, kNoLineWidth);
        yaml_emitter_set_indent(&emitter_, kIndent);
    }
    ~TreeWriter() { yaml_emitter_delete(&emitter_); }
    TreeWriter(const TreeWriter&) = delete;
    TreeWriter& operator=(const TreeWriter&) = delete;

    // Good for one call, since the stream end finishes the emitter and out_ is not cleared. The
    // chain stops at the first step that fails; the problem is logged and the text collected so
    // far is returned.
    std::string Write(const Node& root) {
        yaml_event_t e;
        bool ok = yaml_stream_start_event_initialize(&e, YAML_UTF8_ENCODING) && Emit(e) &&
                  yaml_document_start_event_initialize(&e, nullptr, nullptr, nullptr, 1) && Emit(e) &&
                  WriteNode(root) && yaml_document_end_event_initialize(&e, 1) && Emit(e) &&
                  yaml_stream_end_event_initialize(&e) && Emit(e);
        if (!ok) Log::Error("YAML could not be written: {}", emitter_.problem ? emitter_.problem : "unknown problem");
        return out_;
    }

private:
    // Returning 1 tells libyaml that the bytes were taken.
    static int Append(void* data, unsigned char* buffer, size_t size) {
        static_cast<std::string*>(data)->append(reinterpret_cast<const char*>(buffer), size);
        return 1;
    }

    // The emitter takes over the event's contents even when it fails, so callers reuse `e` without
    // deleting it.
    bool Emit(yaml_event_t& e) { return yaml_emitter_emit(&emitter_, &e) != 0; }

    bool WriteNode(const Node& node) {
        yaml_event_t e;
        switch (node.kind) {
            case Node::Kind::Null: return WriteScalar("~", YAML_PLAIN_SCALAR_STYLE);
            case Node::Kind::Scalar: return WriteScalar(node.scalar, StyleFor(node));
            case Node::Kind::Sequence:
                // Block style puts one item on a line, but libyaml writes an empty sequence as [].
                if (!yaml_sequence_start_event_initialize(&e, nullptr, nullptr, 1, YAML_BLOCK_SEQUENCE_STYLE) ||
                    !Emit(e))
                    return false;
                for (auto& item : node.items) {
                    if (!WriteNode(item)) return false;
                }
                return yaml_sequence_end_event_initialize(&e) && Emit(e);
            case Node::Kind::Mapping:
                if (!yaml_mapping_start_event_initialize(&e, nullptr, nullptr, 1, YAML_BLOCK_MAPPING_STYLE) || !Emit(e))
                    return false;
                for (auto& [key, value] : node.entries) {
                    // Keys take the same path as values, so they get the same quoting. Each key
                    // must come directly before its value, because libyaml pairs them by order
                    // alone.
                    if (!WriteNode(key) || !WriteNode(value)) return false;
                }
                return yaml_mapping_end_event_initialize(&e) && Emit(e);
        }
        return false;
    }

    // Quoted text stays quoted so that it reads back the same; lines of text
    // read best as a literal block, which libyaml quotes instead where it cannot.
    static yaml_scalar_style_t StyleFor(const Node& node) {
        bool multiline = node.scalar.find('\n') != std::string::npos;
        if (node.quoted && multiline) return YAML_LITERAL_SCALAR_STYLE;
        // Text that would read back as Null goes in quotes too.
        if (node.quoted || PlainTextMeansNull(node.scalar)) return YAML_DOUBLE_QUOTED_SCALAR_STYLE;
        // Leaves the choice to libyaml: plain where the text allows it, quoted otherwise.
        return YAML_ANY_SCALAR_STYLE;
    }

    bool WriteScalar(const std::string& text, yaml_scalar_style_t style) {
        yaml_event_t e;
        int size = static_cast<int>(text.size());
        // The two ones mark the tag as implied for plain and quoted text, so none is written. The
        // length goes along, so the text need not end at a zero byte.
        return yaml_scalar_event_initialize(&e, nullptr, nullptr, Chars(text), size, 1, 1, style) && Emit(e);
    }

    yaml_emitter_t emitter_{};
    std::string out_;
};

}  // namespace

std::string Emit(const Node& node) { return TreeWriter().Write(node); }

}  // namespace eng::yaml
