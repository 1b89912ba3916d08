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

/// What a draw decides about its pass's code. Each choice is compiled as a
/// kind of the pass of its own (defines), not left to a uniform: the software
/// rasteriser runs both sides of a branch and every turn of a loop that any
/// pixel of a block still needs, so an object with no light in range would
/// pay for the lights' code, and a scene without fog for the fog's.
struct ProgramKind {
    bool skinned = false;
    /// Point lights the code adds: 0, 1, 2 or 4 (three use the four's code, the last one dark).
    int pointLights = 0;
    /// 0 off, 1 linear, 2 exponential, 3 exponential squared.
    int fogMode = 0;
    /// The vertex colour is the light (level geometry), in place of ambient and sun.
    bool baked = false;

    static constexpr int kLightSteps = 4;  // 0, 1, 2, 4 lights
    static constexpr int kFogModes = 4;
    static constexpr int kCount = 2 * kLightSteps * kFogModes * 2;

    /// The smallest count with code of its own that holds `lights` (at most 4).
    static int LightsCompiledFor(int lights);
    /// A slot in 0..kCount-1.
    int Index() const;
};

class GpuProgram {
public:
    /// Compiles and links; on failure logs the shader's name, pass and the
    /// driver's words, and returns nullptr.
    static std::shared_ptr<GpuProgram> Build(const std::string& shaderName, int passIndex, const ShaderPass& pass,
                                             const ProgramKind& kind);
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
    /// Scene loads before the last draw that used it (see ReleaseProgramsTheLastSceneLeftUndrawn).
    uint64_t lastDrawnScene = 0;
    /// False once released: the next draw of its kind builds it again.
    bool IsCompiled() const { return name != 0; }

private:
    const ShaderValues* lastMaterial_ = nullptr;
    uint64_t lastMaterialVersion_ = 0;
    uint64_t lastGlobalVersion_ = 0;
    Texture* lastMainTexture_ = nullptr;
};

/// The magenta program drawn in place of a pass that did not compile.
GpuProgram* ErrorProgram(bool skinned);
/// The program of a pass for a kind of draw, built on first use; the error
/// program when it failed. Choices the pass's code does not read (lights and
/// fog in a blit) share one program.
GpuProgram* ProgramFor(const class Shader& shader, int passIndex, const ShaderPass& pass, ProgramKind kind);

/// Once a scene is in, before its first frame: deletes the compiled kinds that
/// no draw used while the scene before it ran, each with the software
/// rasteriser's compiled code (about a megabyte). The shaders stay; a draw that
/// needs a released kind again builds it then. Kinds the old scene drew stay
/// for one more scene, since the next one most often draws them too. Returns
/// how many went. Installed as a scene-loaded callback.
int ReleaseProgramsTheLastSceneLeftUndrawn();

/// The global shader values, with a version that rises at each change.
ShaderValues& GlobalShaderValues();

/// Linear value of an sRGB colour channel; values above 1 keep rising.
float SrgbToLinear(float c);
Color SrgbToLinear(const Color& c);

}  // namespace eng
