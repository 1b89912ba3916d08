#pragma once
// A shader: named properties with defaults, a render queue, and passes of
// GLSL ES 3.00 source, in levels of detail (400 plain, 600 with the costly
// extras). Made from "Shaders/<Name>.yaml" and found by that name
// ("Hidden/DownscaleDepth"); the engine's own shaders answer the names that no
// file takes.
//
//     queue: 2000
//     properties:
//       _Color: {color: [1, 1, 1, 1]}
//       _MainTex: {texture: white}
//       _Glossiness: {float: 0.2}
//     lods:
//       - lod: 600
//         passes: [{source: Standard.glsl, defines: [SPECULAR]}]
//       - lod: 200
//         passes: [{source: Standard.glsl, blend: alpha, zwrite: false}]
//
// A pass source is one file holding both stages, split by `#ifdef VERTEX` and
// `#ifdef FRAGMENT`; `#include "Korvath.glsl"` brings the engine's uniforms,
// lighting and fog. Global values (SetGlobalFloat...) reach every shader that
// reads a uniform of that name, unless its material sets the name itself.
#include "engine/core/Maths.h"
#include "engine/graphics/AssetField.h"
#include "engine/resources/Resources.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Texture;
class GpuProgram;

enum class BlendMode { Opaque, Alpha, Additive, Multiply, Premultiplied };
enum class DepthTest { Less, LessEqual, Equal, GreaterEqual, Greater, Always };
enum class CullMode { Back, Front, Off };

/// Render queues: lower draws first. Opaque queues draw front to back, the
/// transparent ones (from kTransparentQueue) back to front.
namespace RenderQueue {
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
inline constexpr int kFirstTransparent = 2500;
}  // namespace RenderQueue

/// Shader property and uniform names as small numbers, so lookups at draw time compare ints.
namespace ShaderIds {
int Of(std::string_view name);
const std::string& NameOf(int id);
}  // namespace ShaderIds

enum class PropertyType { Float, Color, Vector, Texture };

struct ShaderProperty {
    int id = 0;
    std::string name;
    PropertyType type = PropertyType::Float;
    Vec4 value{0};        // floats in x; colours as authored (sRGB)
    std::string texture;  // a built-in texture name
};

struct ShaderPass {
    std::string name;
    std::string sourceName;
    std::string source;  // with includes expanded
    std::vector<std::string> defines;
    BlendMode blend = BlendMode::Opaque;
    bool zwrite = true;
    DepthTest ztest = DepthTest::LessEqual;
    CullMode cull = CullMode::Back;
    float offsetFactor = 0, offsetUnits = 0;

    /// The source calls the engine's lighting (kvLight) or fog (kvFog,
    /// kvFogFactor): only then does it have kinds per light count, baked
    /// light or fog mode.
    bool readsLight = false;
    bool readsFog = false;

    /// Compiled on first use, one per kind of draw (GpuProgram.h's ProgramKind).
    static constexpr int kVariants = 64;
    mutable std::array<std::shared_ptr<GpuProgram>, kVariants> programs;
    /// The context in which a kind failed to build, so it is not tried every frame.
    mutable std::array<unsigned, kVariants> failedIn{};
};

struct ShaderLevel {
    int lod = 0;
    std::vector<ShaderPass> passes;
};

class Shader {
public:
    static constexpr std::array<std::string_view, 1> kExtensions{".yaml"};
    static std::shared_ptr<Shader> LoadResource(const ResourceFile& file);
    /// Reads a shader description; problems are logged with the name and what
    /// can be read is kept (a shader with no passes draws nothing).
    static std::shared_ptr<Shader> Parse(std::string_view text, const std::string& name);

    /// By name below "Shaders/", then among the engine's own; nullptr (quietly) if neither has it.
    static std::shared_ptr<Shader> Find(std::string_view name);

    std::string name;
    int renderQueue = RenderQueue::kGeometry;
    std::vector<ShaderProperty> properties;
    std::vector<ShaderLevel> levels;  // highest level of detail first
    /// This shader's own cap (-1: none); the lower of it and the global one applies.
    int maximumLOD = -1;

    /// The cap on levels of detail for every shader: 600 draws everything,
    /// 400 drops the costly passes. Survives scene loads.
    static int globalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);

    /// The passes of the highest level within the caps (the lowest level when none is).
    const std::vector<ShaderPass>& passes() const;
    const ShaderProperty* FindProperty(int id) const;
    bool HasProperty(std::string_view name) const;
    /// False when a pass failed to compile (it then draws as the error shader).
    bool isSupported() const;

    // --- Global values, read by every shader that has a uniform of that name.
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalVector(std::string_view name, const Vec4& value);
    static void SetGlobalColor(std::string_view name, const Color& value);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
    static float GetGlobalFloat(std::string_view name);
    static Vec4 GetGlobalVector(std::string_view name);
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);
};

}  // namespace eng

KV_ASSET_FIELD(eng::Shader);
