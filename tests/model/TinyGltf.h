/*
 * Builds a complete small glTF model in memory from plain vectors and JSON fragments. Lay packs
 * the vectors into one byte buffer and records where each part landed; Json turns those records
 * into buffer views and accessors and splices in the fragments. Text and Binary wrap that same
 * result, one with the buffer as a base64 URI, the other as a chunked file. Nothing is cached: the
 * buffer is packed again on every call, so a change to a field shows up in the next output.
 */
#pragma once
// A small glTF written by the tests themselves: one arm on a root node, a
// triangle, and a clip with events. Tests change the parts they need (bad
// indices, NaN, short buffers) before writing it out as .gltf or .glb.
#include <fmt/format.h>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testing_support {

// The fragments refer to accessors by number, and those numbers are the order of the Add calls in
// Lay: 0 to 3 are the mesh, 4 and 5 the rotation keys, 6 and 7 the move keys. Reordering Lay means
// renumbering the samplers and the mesh.
struct TinyGltf {
    // Binary parts, each one accessor.
    std::vector<float> positions{0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::vector<float> normals{0, 0, 1, 0, 0, 1, 0, 0, 1};
    std::vector<float> tangents{1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1};
    std::vector<uint16_t> indices{0, 1, 2};
    std::vector<float> rotationTimes{0, 0.5f, 1.25f};
    // Quaternions in x, y, z, w order: no turn, 90 degrees about y, then 180 degrees about y, one
    // for each of the three times above.
    std::vector<float> rotationValues{0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f, 0, 1, 0, 0};
    std::vector<float> moveTimes{0, 0.75f};
    std::vector<float> moveValues{0, 0, 0, 2, 0, 1};

    // JSON parts.
    std::string nodes = R"([
        {"name": "root", "children": [1], "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068]},
        {"name": "Arm", "mesh": 0, "translation": [0.5, 0, 0]}])";
    std::string scenes = R"("scene": 0, "scenes": [{"nodes": [0]}])";
    std::string samplers = R"([{"input": 4, "output": 5, "interpolation": "LINEAR"},
                                {"input": 6, "output": 7, "interpolation": "STEP"}])";
    std::string channels = R"([{"sampler": 0, "target": {"node": 1, "path": "rotation"}},
                                {"sampler": 1, "target": {"node": 0, "path": "translation"}}])";
    // The events are listed out of time order, 1.0 before 0.4.
    std::string extras = R"({"wrap": "loop", "events": [
        {"time": 1.0, "function": "Hit", "float": 0.5},
        {"time": 0.4, "function": "Step", "int": 2}]})";
    /// Bytes of the buffer past its end that a view claims (for short-buffer tests).
    size_t viewOverrun = 0;

    std::string Json(const std::string& bufferUri) const {
        Layout layout = Lay();
        std::string views, accessors;
        for (size_t i = 0; i < layout.parts.size(); ++i) {
            const Part& p = layout.parts[i];
            // The overrun lengthens only the first view, and its accessor count stays the same.
            // With the default data that view covers bytes 0 to 36 of 220, so the overrun must
            // exceed 184 to reach past the buffer.
            views += fmt::format(R"({}{{"buffer": 0, "byteOffset": {}, "byteLength": {}}})", i ? "," : "", p.offset,
                                 p.bytes + (i == 0 ? viewOverrun : 0));
            accessors += fmt::format(R"({}{{"bufferView": {}, "componentType": {}, "count": {}, "type": "{}"}})",
                                     i ? "," : "", i, p.componentType, p.count, p.type);
        }
        // Doubled braces print as single ones. The fragments go in as arguments, so their own
        // braces are not read as format fields.
        return fmt::format(R"({{
  "asset": {{"version": "2.0"}},
  {},
  "nodes": {},
  "meshes": [{{"name": "Arm", "primitives": [{{"attributes": {{"POSITION": 0, "NORMAL": 1, "TANGENT": 2}}, "indices": 3}}]}}],
  "animations": [{{"name": "Wave", "samplers": {}, "channels": {}, "extras": {}}}],
  "buffers": [{{"byteLength": {}{}}}],
  "bufferViews": [{}],
  "accessors": [{}]
}})",
                           scenes, nodes, samplers, channels, extras, layout.bytes.size(),
                           bufferUri.empty() ? "" : R"(, "uri": ")" + bufferUri + "\"", views, accessors);
    }

    /// A .gltf text with the buffer inline as base64.
    std::string Text() const { return Json("data:application/octet-stream;base64," + Base64(Lay().bytes)); }

    /// The same model as a binary .glb file.
    std::string Binary() const {
        // An empty URI leaves the key out, which is how a .glb points its first buffer at the
        // binary chunk. Both chunks are padded to four bytes before any length is written, JSON
        // with spaces so that it still parses.
        std::string json = Json("");
        while (json.size() % 4) json += ' ';
        std::string bin = Lay().bytes;
        while (bin.size() % 4) bin += '\0';
        std::string out = "glTF";
        auto word = [&out](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
        word(2);
        // The total counts the 12-byte file header and an 8-byte header for each of the two
        // chunks.
        word(static_cast<uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
        word(static_cast<uint32_t>(json.size()));
        out += "JSON";
        out += json;
        word(static_cast<uint32_t>(bin.size()));
        // The explicit length keeps the trailing zero, which a plain C string would drop.
        out += std::string("BIN\0", 4);
        out += bin;
        return out;
    }

private:
    struct Part {
        size_t offset, bytes, count;
        int componentType;
        const char* type;
    };
    struct Layout {
        std::string bytes;
        std::vector<Part> parts;
    };

    // Pads to four bytes before appending, so every part starts aligned. With the default data the
    // indices fill bytes 120 to 126 and the rotation times start at 128.
    template <class T>
    static void Add(Layout& layout, const std::vector<T>& data, int components, int componentType, const char* type) {
        while (layout.bytes.size() % 4) layout.bytes += '\0';
        size_t offset = layout.bytes.size();
        layout.bytes.append(reinterpret_cast<const char*>(data.data()), data.size() * sizeof(T));
        // The count is in whole elements, so 9 floats of a VEC3 give 3; leftover values still add
        // to the byte length but not to the count.
        layout.parts.push_back({offset, data.size() * sizeof(T), data.size() / components, componentType, type});
    }

    Layout Lay() const {
        constexpr int kFloat = 5126, kUnsignedShort = 5123;
        Layout layout;
        Add(layout, positions, 3, kFloat, "VEC3");
        Add(layout, normals, 3, kFloat, "VEC3");
        Add(layout, tangents, 4, kFloat, "VEC4");
        Add(layout, indices, 1, kUnsignedShort, "SCALAR");
        Add(layout, rotationTimes, 1, kFloat, "SCALAR");
        Add(layout, rotationValues, 4, kFloat, "VEC4");
        Add(layout, moveTimes, 1, kFloat, "SCALAR");
        Add(layout, moveValues, 3, kFloat, "VEC3");
        return layout;
    }

    // Turns three bytes into four digits and fills up a short last group with '='. The single byte
    // 77 becomes "TQ==": 77 >> 2 is 19, T, and its low two bits shifted up by four give 16, Q.
    static std::string Base64(const std::string& bytes) {
        static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        for (size_t i = 0; i < bytes.size(); i += 3) {
            uint32_t chunk = 0;
            size_t n = std::min<size_t>(3, bytes.size() - i);
            // Bytes past the end count as zero. The unsigned cast keeps a byte of 0x80 or more
            // from sign-extending over the bytes already in the chunk.
            for (size_t k = 0; k < 3; ++k)
                chunk = (chunk << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
            for (size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(chunk >> (18 - 6 * k)) & 63] : '=';
        }
        return out;
    }
};

}  // namespace testing_support
