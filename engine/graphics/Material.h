#pragma once
// What a surface looks like: a shader and the values of its properties, with
// a main colour ("_Color") and a main texture ("_MainTex"). Renderers share a
// material, so a change shows on all of them; Copy makes a separate one.
// Values of names the shader does not read are kept and ignored.
//
// "Materials/Crate.yaml":
//     shader: Standard
//     color: [0.8, 0.6, 0.4, 1]
//     textures: {_MainTex: Textures/Crate}
//     floats: {_Glossiness: 0.1}
//     colors: {_EmissionColor: [0, 0, 0, 1]}
//     vectors: {Size: [1, 2, 0, 0]}
//     renderQueue: 3000        # optional; `transparent: true` means 3000
#include "engine/core/Maths.h"
#include "engine/graphics/AssetField.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/ShaderValues.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Texture;

class Material {
public:
    static constexpr std::array<std::string_view, 1> kExtensions{".yaml"};
    static std::shared_ptr<Material> LoadResource(const ResourceFile& file);
    /// Reads a material description; what is wrong is logged with the name and skipped.
    static std::shared_ptr<Material> Parse(std::string_view text, const std::string& name);

    /// A material of the shader; a missing shader falls back to "Standard".
    explicit Material(std::shared_ptr<Shader> shader);
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    /// A separate material with the same shader and values.
    std::shared_ptr<Material> Copy() const;

    std::string name;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, const Color& value);
    void SetVector(std::string_view property, const Vec4& value);
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    /// The material's own value, else the shader's default, else 0 (or white).
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    /// The material or its shader names the property.
    bool HasProperty(std::string_view property) const;

    /// The queue this material draws in: its own when set, else the shader's.
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : (shader_ ? shader_->renderQueue : 2000); }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool IsTransparent() const { return renderQueue() >= RenderQueue::kFirstTransparent; }

    const ShaderValues& values() const { return values_; }

private:
    Vec4 ValueOf(std::string_view property, PropertyType type) const;
    std::shared_ptr<Shader> shader_;
    ShaderValues values_;
    int renderQueue_ = -1;
};

}  // namespace eng

KV_ASSET_FIELD(eng::Material);
