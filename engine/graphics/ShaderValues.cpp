#include "engine/graphics/ShaderValues.h"

#include <atomic>

namespace eng {

namespace {
/// Versions are unique across all value sets, so a set that reuses a freed
/// one's address never passes for it.
uint64_t NextVersion() {
    static std::atomic<uint64_t> counter{1};
    return ++counter;
}
}  // namespace

const ShaderValue* ShaderValues::Find(int id) const {
    for (auto& v : values_)
        if (v.id == id) return &v;
    return nullptr;
}

ShaderValue& ShaderValues::Slot(int id) {
    version_ = NextVersion();
    for (auto& v : values_)
        if (v.id == id) return v;
    values_.push_back({.id = id});
    return values_.back();
}

void ShaderValues::Set(int id, PropertyType type, const Vec4& value) {
    ShaderValue& slot = Slot(id);
    slot.type = type;
    slot.value = value;
    slot.texture.reset();
}

void ShaderValues::SetTexture(int id, std::shared_ptr<Texture> texture) {
    ShaderValue& slot = Slot(id);
    slot.type = PropertyType::Texture;
    slot.texture = std::move(texture);
}

}  // namespace eng
