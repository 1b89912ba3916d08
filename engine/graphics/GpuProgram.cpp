/*
 * Turns shader passes into linked GL programs, one per kind of draw, and feeds them material
 * values. ProgramFor reduces the kind to what the pass reads, looks in the pass's slot for it and,
 * when that is empty, has Build compile, link and introspect a program. BindProperties then sends
 * values through the locations Introspect recorded, so the program has to be the one in use by
 * then. The list of live programs and the scene count are shared: draws stamp programs with the
 * count, and each scene load frees the GL side of those whose stamp is too old.
 */
#include "engine/graphics/GpuProgram.h"

#include "engine/core/Log.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/ShaderValues.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace eng {

namespace {

/// Every program alive, so that a scene change finds the ones it no longer draws.
/// Never destroyed: the built-in shaders' programs go at exit after it would.
std::vector<GpuProgram*>& LivePrograms() {
    // Built on first call, so a program made during static initialisation already finds the list.
    static auto* live = new std::vector<GpuProgram*>();
    return *live;
}

/// Scenes loaded so far: a draw stamps its program with the count.
uint64_t gScenesLoaded = 0;

// The comma expression exists for its side effect: initialising this constant during static
// initialisation registers the callback, and its value is always true.
const bool kReleaseInstalled = (World::Get().OnSceneLoaded([] { ReleaseProgramsTheLastSceneLeftUndrawn(); }), true);

// LightsCompiledFor caps at this number, and Preamble hands it to the shader code as
// KV_MAX_POINT_LIGHTS.
constexpr int kMaxPointLightsInShader = 4;
// ProgramFor indexes the pass's slots with ProgramKind::Index, so a kind added on one side alone
// would run past the arrays or waste slots.
static_assert(ShaderPass::kVariants == ProgramKind::kCount);

/// Attribute slots match the mesh upload's.
constexpr const char* kAttributes[] = {"kv_Position", "kv_Normal", "kv_UV0",    "kv_UV1",
                                       "kv_Color",    "kv_Joints", "kv_Weights"};

// Introspect matches a program's uniforms against these names. A kv_ uniform that is absent here
// gets neither an engine location nor a material property.
constexpr std::pair<std::string_view, EngineUniform> kEngineUniforms[] = {
    {"kv_ObjectToWorld", EngineUniform::ObjectToWorld},
    {"kv_NormalMatrix", EngineUniform::NormalMatrix},
    {"kv_MatrixVP", EngineUniform::MatrixVP},
    {"kv_MatrixV", EngineUniform::MatrixV},
    {"kv_MatrixP", EngineUniform::MatrixP},
    {"kv_CameraPos", EngineUniform::CameraPos},
    {"kv_Time", EngineUniform::Time},
    {"kv_ScreenParams", EngineUniform::ScreenParams},
    {"kv_ZBufferParams", EngineUniform::ZBufferParams},
    {"kv_SunDirection", EngineUniform::SunDirection},
    {"kv_SunColor", EngineUniform::SunColor},
    {"kv_Ambient", EngineUniform::Ambient},
    {"kv_Baked", EngineUniform::Baked},
    {"kv_FogColor", EngineUniform::FogColor},
    {"kv_FogParams", EngineUniform::FogParams},
    {"kv_PointCount", EngineUniform::PointCount},
    {"kv_PointPosRange", EngineUniform::PointPosRange},
    {"kv_PointColor", EngineUniform::PointColor},
    {"kv_Bones", EngineUniform::Bones},
    {"kv_SrgbOutput", EngineUniform::SrgbOutput},
};

// Both stages compile the same pass source, which tells them apart by VERTEX and FRAGMENT. The
// version has to be the very first line, and the closing #line makes the driver's messages count
// from the start of the pass's own text rather than from these defines.
std::string Preamble(const ShaderPass& pass, const ProgramKind& kind, bool vertex) {
    std::string out = "#version 300 es\n";
    out += vertex ? "#define VERTEX 1\n" : "#define FRAGMENT 1\n";
    out += fmt::format("#define KV_MAX_BONES {}\n#define KV_MAX_POINT_LIGHTS {}\n", kMaxBones, kMaxPointLightsInShader);
    out += fmt::format("#define KV_POINT_LIGHTS {}\n#define KV_FOG_MODE {}\n", kind.pointLights, kind.fogMode);
    if (kind.baked) out += "#define KV_BAKED 1\n";
    if (kind.skinned) out += "#define SKINNED 1\n";
    for (auto& d : pass.defines) out += "#define " + d + " 1\n";
    // Medium precision halves the speed of a software rasteriser and bands the fog.
    out += "precision highp float;\nprecision highp int;\n#line 1\n";
    return out;
}

// Returns 0 on failure with the driver's words in log, cut to what fits the buffer; the failed
// shader object is already deleted then.
GLuint Compile(GLenum stage, const std::string& text, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof buffer, nullptr, buffer);
        log = buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D; }

// Sorts the active uniforms into engine locations and material properties. Runs once after linking
// and leaves the program in use, which glUniform1i needs below.
void Introspect(GpuProgram& program) {
    // 0 is a valid location, so the array's zero default would make Has() true for uniforms the
    // program lacks.
    program.engine.fill(-1);
    GLint count = 0;
    glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
    glUseProgram(program.name);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.name, GLuint(i), sizeof name, nullptr, &size, &type, name);
        std::string_view uniform(name);
        // GL reports an array by its first element: "kv_Bones[0]" has to become "kv_Bones" to
        // match the table.
        if (uniform.ends_with("[0]")) uniform.remove_suffix(3);
        GLint location = glGetUniformLocation(program.name, name);
        bool engineOwned = false;
        for (auto& [n, u] : kEngineUniforms) {
            if (n == uniform) {
                program.engine[size_t(u)] = location;
                engineOwned = true;
            }
        }
        if (engineOwned || uniform.starts_with("kv_")) continue;
        GpuProgram::Property p{ShaderIds::Of(uniform), location, type, -1};
        if (IsSampler(type)) {
            // Samplers get units 0, 1, 2 and so on in the order GL lists them. The unit number
            // stays stored in the program, so later binds only have to put a texture on that unit.
            p.unit = unit++;
            glUniform1i(location, p.unit);
        }
        program.properties.push_back(p);
    }
}

}  // namespace

int ProgramKind::LightsCompiledFor(int lights) {
    // 1 and 2 lights have code of their own; 3 and everything above get the four-light code, so 7
    // gives 4.
    if (lights <= 0) return 0;
    if (lights <= 2) return lights;
    return kMaxPointLightsInShader;
}

int ProgramKind::Index() const {
    // Mixed-radix number with skinned as the lowest digit, then lights, fog and baked. Skinned
    // with 2 lights, fog mode 1 and no baking is 1 + 2 * (2 + 4 * 1) = 13; the highest digits give
    // 1 + 2 * (3 + 4 * (3 + 4)) = 63, the last slot.
    int lightStep = pointLights <= 0 ? 0 : pointLights == 1 ? 1 : pointLights == 2 ? 2 : 3;
    int fog = std::clamp(fogMode, 0, kFogModes - 1);
    return int(skinned) + 2 * (lightStep + kLightSteps * (fog + kFogModes * int(baked)));
}

std::shared_ptr<GpuProgram> GpuProgram::Build(const std::string& shaderName, int passIndex, const ShaderPass& pass,
                                              const ProgramKind& kind) {
    if (!gpu::Context()) return nullptr;
    std::string log;
    auto compile = [&](GLenum stage, bool vertex) -> GLuint {
        GLuint shader = Compile(stage, Preamble(pass, kind, vertex) + pass.source, log);
        if (!shader)
            Log::Error("Shader '{}' pass {} ({}): the {} stage does not compile: {}", shaderName, passIndex,
                       pass.sourceName, vertex ? "vertex" : "fragment", log);
        return shader;
    };
    GLuint vs = compile(GL_VERTEX_SHADER, true);
    if (!vs) return nullptr;
    GLuint fs = compile(GL_FRAGMENT_SHADER, false);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    GLuint name = glCreateProgram();
    glAttachShader(name, vs);
    glAttachShader(name, fs);
    // Attribute locations take effect only at the link that follows, so this has to come before
    // glLinkProgram.
    for (GLuint i = 0; i < std::size(kAttributes); ++i) glBindAttribLocation(name, i, kAttributes[i]);
    glLinkProgram(name);
    // The shaders are still attached, so GL merely marks them and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetProgramInfoLog(name, sizeof buffer, nullptr, buffer);
        glDeleteProgram(name);
        Log::Error("Shader '{}' pass {} ({}) does not link: {}", shaderName, passIndex, pass.sourceName, buffer);
        return nullptr;
    }
    auto program = std::make_shared<GpuProgram>();
    program->name = name;
    program->context = gpu::Context();
    // Stamped at birth too, so that a program built in this scene counts as used in it.
    program->lastDrawnScene = gScenesLoaded;
    LivePrograms().push_back(program.get());
    Introspect(*program);
    return program;
}

GpuProgram::~GpuProgram() {
    // The list holds bare pointers, so the entry has to go before the object does.
    std::erase(LivePrograms(), this);
    // A name means something only in the context that made it; in a later one the same number may
    // belong to another program. A released program has name 0 and is not deleted twice.
    if (name && context == gpu::Context() && context) glDeleteProgram(name);
}

int ReleaseProgramsTheLastSceneLeftUndrawn() {
    // Draws of the scene just left stamped gScenesLoaded; the new one's stamp the next count.
    uint64_t lastScene = gScenesLoaded++;
    int released = 0;
    for (GpuProgram* program : LivePrograms()) {
        // If the count was 3 on entry, programs stamped 3 stay and those stamped 2 or less go.
        // Programs already released are passed over and not counted again.
        if (!program->IsCompiled() || program->lastDrawnScene >= lastScene) continue;
        if (program->context && program->context == gpu::Context()) glDeleteProgram(program->name);
        // Only the GL program goes. The object stays in its pass's slot, and with name 0 its
        // destructor leaves GL alone.
        program->name = 0;
        program->context = 0;  // what ProgramFor takes for a program to build again
        ++released;
    }
    return released;
}

namespace {

const Vec4 kZero{0};

/// Material first, then global, then the shader's default.
const ShaderValue* Lookup(int id, const ShaderValues* material) {
    if (material)
        if (const ShaderValue* v = material->Find(id)) return v;
    return GlobalShaderValues().Find(id);
}

// Colours are held as sRGB and sent as linear values; alpha is coverage, not light, and passes
// unchanged.
Vec4 Decoded(PropertyType type, const Vec4& v) {
    if (type != PropertyType::Color) return v;
    return {SrgbToLinear(v.x), SrgbToLinear(v.y), SrgbToLinear(v.z), v.w};
}

void SendValue(const GpuProgram::Property& p, const Vec4& v) {
    switch (p.glType) {
        case GL_FLOAT: glUniform1f(p.location, v.x); break;
        case GL_FLOAT_VEC2: glUniform2f(p.location, v.x, v.y); break;
        case GL_FLOAT_VEC3: glUniform3f(p.location, v.x, v.y, v.z); break;
        case GL_FLOAT_VEC4: glUniform4f(p.location, v.x, v.y, v.z, v.w); break;
        case GL_INT:
        // Rounded rather than cut off, so 2.9999 from float arithmetic still arrives as 3.
        case GL_BOOL: glUniform1i(p.location, int(std::lround(v.x))); break;
        default: break;
    }
}

}  // namespace

void GpuProgram::BindProperties(const ShaderPass&, const Shader* shader, const ShaderValues* material,
                                Texture* mainTexture) {
    static const int kMainTex = ShaderIds::Of("_MainTex");
    // Uniform values stay in the program between draws, so the same material and global values, by
    // pointer and version, need no second sending.
    bool same = material == lastMaterial_ && (!material || material->version() == lastMaterialVersion_) &&
                GlobalShaderValues().version() == lastGlobalVersion_ && mainTexture == lastMainTexture_;
    for (const Property& p : properties) {
        const ShaderValue* value = Lookup(p.id, material);
        const ShaderProperty* fallback = shader ? shader->FindProperty(p.id) : nullptr;
        // Textures are bound even when nothing changed: units belong to the context, and another
        // program may have put its own textures there since. The order is the main texture for
        // "_MainTex", the material's or global one, then the built-in the shader names, or white.
        if (p.unit >= 0) {
            Texture* texture = (p.id == kMainTex && mainTexture) ? mainTexture : nullptr;
            if (!texture && value && value->texture) texture = value->texture.get();
            if (!texture) texture = Texture::Builtin(fallback ? fallback->texture : "white").get();
            gpu::BindTexture(p.unit, texture);
            continue;
        }
        if (same) continue;
        // A texture stored under the id of a numeric uniform is no use here, so the shader's
        // default stands in for it.
        if (value && value->type != PropertyType::Texture) {
            SendValue(p, Decoded(value->type, value->value));
        } else if (fallback) {
            SendValue(p, Decoded(fallback->type, fallback->value));
        } else {
            SendValue(p, kZero);
        }
    }
    lastMaterial_ = material;
    lastMaterialVersion_ = material ? material->version() : 0;
    lastGlobalVersion_ = GlobalShaderValues().version();
    lastMainTexture_ = mainTexture;
}

GpuProgram* ProgramFor(const Shader& shader, int passIndex, const ShaderPass& pass, ProgramKind kind) {
    // Cleared before the slot is chosen, so draws that differ only in what the pass ignores land
    // in the same slot. A pass that reads no light uses one program whether 0 or 4 lights are in
    // range.
    if (!pass.readsLight) {
        kind.pointLights = 0;
        kind.baked = false;
    } else {
        kind.pointLights = ProgramKind::LightsCompiledFor(kind.pointLights);
    }
    if (!pass.readsFog) kind.fogMode = 0;
    size_t variant = size_t(kind.Index());
    auto& slot = pass.programs[variant];
    unsigned context = gpu::Context();
    // Catches both a program from an earlier context and a released one, whose context is 0.
    if (slot && slot->context != context) slot.reset();
    // failedIn remembers the context a kind failed in, so broken code is compiled and logged once
    // instead of at every draw, and gets another try in a new context.
    if (!slot && pass.failedIn[variant] != context) {
        slot = GpuProgram::Build(shader.name, passIndex, pass, kind);
        pass.failedIn[variant] = slot ? 0 : context;
    }
    if (!slot) return ErrorProgram(kind.skinned);
    slot->lastDrawnScene = gScenesLoaded;
    return slot.get();
}

GpuProgram* ErrorProgram(bool skinned) {
    // Kept for the life of the process, since the pass reference below points into this shader.
    static std::shared_ptr<Shader> error = Shader::Find("Hidden/Error");
    const ShaderPass& pass = error->passes().front();
    ProgramKind kind;
    kind.skinned = skinned;
    auto& slot = pass.programs[size_t(kind.Index())];
    if (!slot || slot->context != gpu::Context()) slot = GpuProgram::Build(error->name, 0, pass, kind);
    // The result is null when even this program cannot be built, and ProgramFor passes that on to
    // its caller.
    if (slot) slot->lastDrawnScene = gScenesLoaded;
    return slot.get();
}

ShaderValues& GlobalShaderValues() {
    static ShaderValues values;
    return values;
}

float SrgbToLinear(float c) {
    // The sRGB curve is a straight line near black and a power above it: 0.5 gives about 0.214 and
    // 1 gives 1. Nothing is clamped, so 2 gives about 4.95.
    if (c <= 0.04045f) return c / 12.92f;
    return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

Color SrgbToLinear(const Color& c) { return {SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b), c.a}; }

}  // namespace eng
