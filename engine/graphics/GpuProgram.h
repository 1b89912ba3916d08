#pragma once
// A compiled shader pass: the GL program, where its engine uniforms live and
// which material properties it reads. Internal to the renderer.
#include "engine/core/Maths.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct ShaderPass;
class ShaderValues;
class Texture;

/// Uniforms that the engine sets itself (named kv_... in the sources).
enum class EngineUniform {
    ObjectToWorld,
    NormalMatrix,
    MatrixVP,
    MatrixV,
    MatrixP,
    CameraPos,
    Time,
    ScreenParams,
    ZBufferParams,
    SunDirection,
    SunColor,
    Ambient,
    Baked,
    FogColor,
    FogParams,
    PointCount,
    PointPosRange,
    PointColor,
    Bones,
    SrgbOutput,
    Count
};

/// The limits the engine's shader code is written for.
inline constexpr int kMaxBones = 64;

class GpuProgram {
public:
    /// Compiles and links; on failure logs the shader's name, pass and the
    /// driver's words, and returns nullptr.
    static std::shared_ptr<GpuProgram> Build(const std::string& shaderName, int passIndex, const ShaderPass& pass,
                                             bool skinned);
    ~GpuProgram();

    unsigned name = 0;
    unsigned context = 0;
    std::array<int, int(EngineUniform::Count)> engine{};

    struct Property {
        int id = 0;
        int location = -1;
        unsigned glType = 0;
        int unit = -1;  // samplers
    };
    std::vector<Property> properties;

    int Location(EngineUniform u) const { return engine[size_t(u)]; }
    bool Has(EngineUniform u) const { return Location(u) >= 0; }

    /// Sends material values (then global ones, then the shader's defaults)
    /// for every property the program reads. `mainTexture` replaces "_MainTex"
    /// (blits). Skips the work when nothing changed since the last call.
    void BindProperties(const struct ShaderPass& pass, const class Shader* shader, const ShaderValues* material,
                        Texture* mainTexture);

    /// The camera whose uniforms it holds, so they are sent once per camera.
    uint64_t cameraStamp = 0;

private:
    const ShaderValues* lastMaterial_ = nullptr;
    uint64_t lastMaterialVersion_ = 0;
    uint64_t lastGlobalVersion_ = 0;
    Texture* lastMainTexture_ = nullptr;
};

/// The magenta program drawn in place of a pass that did not compile.
GpuProgram* ErrorProgram(bool skinned);
/// The program of a pass, built on first use; the error program when it failed.
GpuProgram* ProgramFor(const class Shader& shader, int passIndex, const ShaderPass& pass, bool skinned);

/// The global shader values, with a version that rises at each change.
ShaderValues& GlobalShaderValues();

/// Linear value of an sRGB colour channel; values above 1 keep rising.
float SrgbToLinear(float c);
Color SrgbToLinear(const Color& c);

}  // namespace eng
