#pragma once
// Named shader inputs: floats, colours, vectors and textures by property id.
// Materials hold one set each; the global set feeds every shader.
#include "engine/core/Maths.h"
#include "engine/graphics/Shader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

struct ShaderValue {
    int id = 0;
    PropertyType type = PropertyType::Float;
    Vec4 value{0};  // colours as authored (sRGB); the renderer decodes them
    std::shared_ptr<Texture> texture;
};

class ShaderValues {
public:
    const ShaderValue* Find(int id) const;
    void Set(int id, PropertyType type, const Vec4& value);
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    const std::vector<ShaderValue>& all() const { return values_; }
    /// Rises with every change, so the renderer knows when to send values again.
    uint64_t version() const { return version_; }

private:
    ShaderValue& Slot(int id);
    std::vector<ShaderValue> values_;
    uint64_t version_ = 1;
};

}  // namespace eng
