/*
 * Reads glTF accessors into flat vectors of floats or unsigned integers, with the components of
 * one element side by side. ReadFloats and ReadUnsigned both go through LayoutOf, which checks the
 * accessor against its buffer view and buffer and works out where the elements lie; only then are
 * bytes loaded. Whatever does not fit ends in Refuse, whose exception carries the caller's "what"
 * text to say which part of the model was at fault.
 */
#include "engine/model/GltfReader.h"

#include <tiny_gltf.h>

#include <fmt/format.h>
#include <cmath>
#include <cstring>

namespace eng::gltf {

// Does not return, so code after a failed check may rely on the condition having held.
void Refuse(const std::string& what) { throw BadModel(what); }

namespace {

/// Where an accessor's bytes lie, checked against its view and buffer.
struct Layout {
    const unsigned char* first = nullptr;  // nullptr: no view, every element is zero
    size_t stride = 0;
    size_t componentSize = 0;
    size_t count = 0;
    int components = 0;
    int componentType = 0;
    bool normalized = false;
};

const tinygltf::Accessor& AccessorAt(const tinygltf::Model& file, int accessor, std::string_view what) {
    if (accessor < 0 || accessor >= static_cast<int>(file.accessors.size()))
        Refuse(fmt::format("{}: accessor {} does not exist", what, accessor));
    return file.accessors[accessor];
}

// Checks run from the outside in: accessor, component type, element shape, view, buffer, then the
// byte ranges. Callers pass the component count they expect, so they can size their output and
// step through elements with that number.
Layout LayoutOf(const tinygltf::Model& file, int index, int components, std::string_view what) {
    const auto& accessor = AccessorAt(file, index, what);
    if (accessor.sparse.isSparse) Refuse(fmt::format("{}: sparse accessors are not supported", what));
    Layout layout;
    layout.count = accessor.count;
    layout.components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
    layout.componentType = accessor.componentType;
    layout.normalized = accessor.normalized;
    int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
    if (size <= 0 || layout.components <= 0) Refuse(fmt::format("{}: accessor {} has an unknown type", what, index));
    if (layout.components != components)
        Refuse(fmt::format("{}: accessor {} has {} components to an element, expected {}", what, index,
                           layout.components, components));
    layout.componentSize = static_cast<size_t>(size);
    // An accessor without a view is valid glTF and means all zeros. Count and components are
    // already set here, which is all the readers need to size their zero-filled result.
    if (accessor.bufferView < 0) return layout;
    if (accessor.bufferView >= static_cast<int>(file.bufferViews.size()))
        Refuse(fmt::format("{}: buffer view {} does not exist", what, accessor.bufferView));
    const auto& view = file.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(file.buffers.size()))
        Refuse(fmt::format("{}: buffer {} does not exist", what, view.buffer));
    const auto& buffer = file.buffers[view.buffer];
    size_t elementSize = layout.componentSize * static_cast<size_t>(components);
    // A stride of 0 in the file means the elements are tightly packed; otherwise the view
    // interleaves several attributes and the stride is the distance from one element to the next.
    layout.stride = view.byteStride ? view.byteStride : elementSize;
    if (view.byteOffset + view.byteLength > buffer.data.size())
        Refuse(fmt::format("{}: buffer view {} runs past the end of its buffer", what, accessor.bufferView));
    if (layout.count > 0) {
        // The last element needs only its own size, not a full stride. Three elements of 12 bytes
        // at stride 16 end at 2 * 16 + 12 = 44, so a 44-byte view is enough. With a count of 0,
        // count - 1 would wrap around, hence the test above.
        size_t end = accessor.byteOffset + (layout.count - 1) * layout.stride + elementSize;
        if (end > view.byteLength)
            Refuse(fmt::format("{}: accessor {} runs past the end of its buffer view", what, index));
    }
    layout.first = buffer.data.data() + view.byteOffset + accessor.byteOffset;
    return layout;
}

template <class T>
T Load(const unsigned char* p) {
    // Copied byte by byte because an element may start at an address that is not aligned for T.
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// Normalized integers map to 0..1 when unsigned and -1..1 when signed; others keep their numeric
// value, so a byte of 255 gives 1.0 or 255.0.
float ComponentAsFloat(const Layout& layout, const unsigned char* p) {
    switch (layout.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
            float v = Load<uint8_t>(p);
            return layout.normalized ? v / 255.0f : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            float v = Load<uint16_t>(p);
            return layout.normalized ? v / 65535.0f : v;
        }
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            float v = Load<int8_t>(p);
            // The signed range has one more step below zero than above: -128 / 127 is about
            // -1.008, so it is clamped to -1. Shorts do the same with -32768.
            return layout.normalized ? std::max(v / 127.0f, -1.0f) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            float v = Load<int16_t>(p);
            return layout.normalized ? std::max(v / 32767.0f, -1.0f) : v;
        }
        // NaN is the signal for a kind that cannot be read; the finite check in ReadFloats turns
        // it into a refusal.
        default: return NAN;  // int and double kinds are not vertex data
    }
}

}  // namespace

size_t ElementCount(const tinygltf::Model& file, int accessor, std::string_view what) {
    return AccessorAt(file, accessor, what).count;
}

int ComponentsOf(const tinygltf::Model& file, int accessor, std::string_view what) {
    return tinygltf::GetNumComponentsInType(static_cast<uint32_t>(AccessorAt(file, accessor, what).type));
}

std::vector<float> ReadFloats(const tinygltf::Model& file, int accessor, int components, std::string_view what) {
    Layout layout = LayoutOf(file, accessor, components, what);
    std::vector<float> out(layout.count * static_cast<size_t>(components), 0.0f);
    if (!layout.first) return out;
    for (size_t i = 0; i < layout.count; ++i) {
        const unsigned char* element = layout.first + i * layout.stride;
        for (int c = 0; c < components; ++c) {
            float v = ComponentAsFloat(layout, element + static_cast<size_t>(c) * layout.componentSize);
            if (!std::isfinite(v))
                Refuse(fmt::format("{}: element {} of accessor {} is not a finite number", what, i, accessor));
            // Output is packed whatever the input stride: component 1 of element 2 in a
            // three-component accessor lands at index 7.
            out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] = v;
        }
    }
    return out;
}

std::vector<uint32_t> ReadUnsigned(const tinygltf::Model& file, int accessor, int components, std::string_view what) {
    Layout layout = LayoutOf(file, accessor, components, what);
    std::vector<uint32_t> out(layout.count * static_cast<size_t>(components), 0u);
    if (!layout.first) return out;
    for (size_t i = 0; i < layout.count; ++i) {
        const unsigned char* element = layout.first + i * layout.stride;
        for (int c = 0; c < components; ++c) {
            const unsigned char* p = element + static_cast<size_t>(c) * layout.componentSize;
            uint32_t v = 0;
            switch (layout.componentType) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = Load<uint8_t>(p); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: v = Load<uint16_t>(p); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: v = Load<uint32_t>(p); break;
                // Signed and float components are refused rather than converted, so a negative or
                // fractional index cannot slip through as a different number.
                default: Refuse(fmt::format("{}: accessor {} must hold unsigned whole numbers", what, accessor));
            }
            out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] = v;
        }
    }
    return out;
}

}  // namespace eng::gltf
