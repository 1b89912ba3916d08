/*
 * Holds the engine's own shaders as text compiled into the program and hands them out by file
 * name. A GLSL source carries both stages, chosen by VERTEX or FRAGMENT; a YAML description names
 * the source of each pass with its blending, depth and culling state and its defines. Every source
 * pulls in Korvath.glsl, directly or through ParticleStages.glsl, so a uniform or helper changed
 * there reaches all of them. Several descriptions are joined from a shared property block and a
 * block of passes. Lookups go through one table, built on first use and unchanged afterwards.
 */
#include "engine/graphics/BuiltinShaders.h"

#include <map>

namespace eng {

namespace {

// The library every shader includes: what the engine sets, the vertex
// inputs, skinning, lighting and fog. Light values are linear.
constexpr std::string_view kLibrary = R"glsl(
uniform mat4 kv_ObjectToWorld;
uniform mat3 kv_NormalMatrix;
uniform mat4 kv_MatrixVP;
uniform mat4 kv_MatrixV;
uniform mat4 kv_MatrixP;
uniform vec3 kv_CameraPos;
uniform vec4 kv_Time;          // seconds / 20, seconds, seconds * 2, seconds * 3
uniform vec4 kv_ScreenParams;  // width, height, 1 / width, 1 / height (pixels)
uniform vec4 kv_ZBufferParams; // near, far (metres)
uniform vec3 kv_SunDirection;  // toward the sun
uniform vec3 kv_SunColor;
uniform vec3 kv_Ambient;
uniform float kv_Baked;        // 1: the vertex colour is the baked light
uniform vec3 kv_FogColor;
uniform vec4 kv_FogParams;     // start, end, density, mode (0 off, 1 linear, 2 exp, 3 exp squared)
uniform int kv_PointCount;
uniform vec4 kv_PointPosRange[KV_MAX_POINT_LIGHTS];  // position, range
uniform vec4 kv_PointColor[KV_MAX_POINT_LIGHTS];     // colour times intensity

vec3 kvLinearToSrgb(vec3 c) {
    c = max(c, vec3(0.0));
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}
vec3 kvSrgbToLinear(vec3 c) {
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(vec3(0.04045), c));
}

#ifdef VERTEX
in vec3 kv_Position;
in vec3 kv_Normal;
in vec2 kv_UV0;
in vec2 kv_UV1;
in vec4 kv_Color;
in vec4 kv_Joints;
in vec4 kv_Weights;

struct KvVertex {
    vec3 position;
    vec3 normal;
};

#ifdef SKINNED
uniform vec4 kv_Bones[KV_MAX_BONES * 3];  // rows of 3x4 matrices, bone to world
mat4 kvBone(float index) {
    int i = int(index) * 3;
    vec4 r0 = kv_Bones[i];
    vec4 r1 = kv_Bones[i + 1];
    vec4 r2 = kv_Bones[i + 2];
    return mat4(r0.x, r1.x, r2.x, 0.0, r0.y, r1.y, r2.y, 0.0, r0.z, r1.z, r2.z, 0.0, r0.w, r1.w, r2.w, 1.0);
}
#endif

KvVertex kvWorldVertex() {
    KvVertex v;
#ifdef SKINNED
    mat4 skin = kvBone(kv_Joints.x) * kv_Weights.x + kvBone(kv_Joints.y) * kv_Weights.y +
                kvBone(kv_Joints.z) * kv_Weights.z + kvBone(kv_Joints.w) * kv_Weights.w;
    v.position = (skin * vec4(kv_Position, 1.0)).xyz;
    v.normal = normalize(mat3(skin) * kv_Normal);
#else
    v.position = (kv_ObjectToWorld * vec4(kv_Position, 1.0)).xyz;
    v.normal = normalize(kv_NormalMatrix * kv_Normal);
#endif
    return v;
}

/// The lit surfaces' vertex stage: hands the world position, normal, first
/// UV and baked light (the vertex colour) on, and places the vertex.
void kvLitVertex(out vec3 worldPos, out vec3 normal, out vec2 uv, out vec3 baked) {
    KvVertex v = kvWorldVertex();
    worldPos = v.position;
    normal = v.normal;
    uv = kv_UV0;
    baked = kv_Color.rgb;
    gl_Position = kv_MatrixVP * vec4(v.position, 1.0);
}

/// Screen-covering triangle for blits and the sky, from the vertex number alone.
vec2 kvFullscreenCorner() {
    return vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
}
#endif

#ifdef FRAGMENT
out vec4 kv_FragColor;

// What a point light adds at a point. The light count, the fog mode and
// baked or not are kinds of the pass (KV_POINT_LIGHTS, KV_FOG_MODE,
// KV_BAKED, set per draw): a loop or a branch on a uniform would run every
// side of it for every pixel on the software rasteriser.
vec3 kvPointLight(vec4 posRange, vec4 color, vec3 worldPos, vec3 normal) {
    vec3 toLight = posRange.xyz - worldPos;
    float d2 = max(dot(toLight, toLight), 1e-6);
    float falloff = clamp(1.0 - d2 / (posRange.w * posRange.w), 0.0, 1.0);
    float facing = max(dot(normal, toLight * inversesqrt(d2)), 0.0);
    return color.rgb * (facing * falloff * falloff);
}

/// Diffuse light at a point: the baked light (or ambient and sun) and the point lights.
vec3 kvLight(vec3 worldPos, vec3 normal, vec3 baked) {
#ifdef KV_BAKED
    vec3 light = baked;
#else
    vec3 light = kv_Ambient + kv_SunColor * max(dot(normal, kv_SunDirection), 0.0);
#endif
#if KV_POINT_LIGHTS >= 1
    light += kvPointLight(kv_PointPosRange[0], kv_PointColor[0], worldPos, normal);
#endif
#if KV_POINT_LIGHTS >= 2
    light += kvPointLight(kv_PointPosRange[1], kv_PointColor[1], worldPos, normal);
#endif
#if KV_POINT_LIGHTS >= 4
    light += kvPointLight(kv_PointPosRange[2], kv_PointColor[2], worldPos, normal);
    light += kvPointLight(kv_PointPosRange[3], kv_PointColor[3], worldPos, normal);
#endif
    return light;
}

/// How much of the surface shows through the fog (1: all of it).
float kvFogFactor(vec3 worldPos) {
#if KV_FOG_MODE == 0
    return 1.0;
#else
    float d = distance(worldPos, kv_CameraPos);
#if KV_FOG_MODE == 1
    return clamp((kv_FogParams.y - d) / max(kv_FogParams.y - kv_FogParams.x, 1e-4), 0.0, 1.0);
#elif KV_FOG_MODE == 2
    return exp(-kv_FogParams.z * d);
#else
    float k = kv_FogParams.z * d;
    return exp(-k * k);
#endif
#endif
}
vec3 kvFog(vec3 color, vec3 worldPos) {
#if KV_FOG_MODE == 0
    return color;
#else
    return mix(kv_FogColor, color, kvFogFactor(worldPos));
#endif
}
#endif
)glsl";

// Picture times _Color, lit by kvLight, then highlight, emission and fog in that order, so fog
// also covers glowing parts. Interpolation shortens normals, hence the second normalize; back
// faces flip theirs to be lit from the side that is seen. _Glossiness drives both the size and the
// strength of the highlight: at 0.2 the exponent is 8 + 24 = 32 and the peak is a fifth of the
// sun's colour. The highlight is not multiplied by the albedo, so it keeps the sun's own tint.
constexpr std::string_view kStandard = R"glsl(
#include "Korvath.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _EmissionColor;
uniform float _Glossiness;

#ifdef VERTEX
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUV;
out vec3 vBaked;
void main() { kvLitVertex(vWorldPos, vNormal, vUV, vBaked); }
#endif

#ifdef FRAGMENT
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUV;
in vec3 vBaked;
void main() {
    vec4 albedo = texture(_MainTex, vUV) * _Color;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 color = albedo.rgb * kvLight(vWorldPos, n, vBaked);
#if defined(SPECULAR) && !defined(KV_BAKED)
    // The sun's highlight; baked light already holds the sun.
    vec3 toEye = normalize(kv_CameraPos - vWorldPos);
    vec3 h = normalize(kv_SunDirection + toEye);
    float shine = pow(max(dot(n, h), 0.0), 8.0 + 120.0 * _Glossiness) * _Glossiness;
    color += kv_SunColor * shine;
#endif
    color += _EmissionColor.rgb;
    kv_FragColor = vec4(kvFog(color, vWorldPos), albedo.a);
}
#endif
)glsl";

// Ignores lights and baked colour but still takes the fog, which changes the colour and leaves
// alpha alone. Going through kvWorldVertex lets the same source serve skinned meshes when SKINNED
// is defined.
constexpr std::string_view kUnlit = R"glsl(
#include "Korvath.glsl"
uniform vec4 _Color;
uniform sampler2D _MainTex;

#ifdef VERTEX
out vec3 vWorldPos;
out vec2 vUV;
void main() {
    KvVertex v = kvWorldVertex();
    vWorldPos = v.position;
    vUV = kv_UV0;
    gl_Position = kv_MatrixVP * vec4(v.position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 vWorldPos;
in vec2 vUV;
void main() {
    vec4 c = texture(_MainTex, vUV) * _Color;
    kv_FragColor = vec4(kvFog(c.rgb, vWorldPos), c.a);
}
#endif
)glsl";

// Particles arrive in world space with their colour (linear) per vertex.
// A particle shader includes these stages and writes its fragment's main.
constexpr std::string_view kParticleStages = R"glsl(
#include "Korvath.glsl"
uniform vec4 _TintColor;
uniform sampler2D _MainTex;

#ifdef VERTEX
out vec3 vWorldPos;
out vec2 vUV;
out vec4 vColor;
void main() {
    vWorldPos = (kv_ObjectToWorld * vec4(kv_Position, 1.0)).xyz;
    vUV = kv_UV0;
    vColor = kv_Color;
    gl_Position = kv_MatrixVP * vec4(vWorldPos, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 vWorldPos;
in vec2 vUV;
in vec4 vColor;
/// The particle's picture times its colour and the tint.
vec4 kvParticleColour() { return texture(_MainTex, vUV) * vColor * _TintColor; }
#endif
)glsl";

// With ADDITIVE the fog goes into alpha instead of the colour: an alpha of 0.8 at a fog factor of
// 0.25 becomes 0.2. That fades the particle only if the blend mode weights the colour by alpha, so
// the define and the pass's blend setting must change together.
constexpr std::string_view kParticles = R"glsl(
#include "ParticleStages.glsl"
#ifdef FRAGMENT
void main() {
    vec4 c = kvParticleColour();
#ifdef ADDITIVE
    // Added light fades into the fog rather than taking its colour.
    c.a *= kvFogFactor(vWorldPos);
    kv_FragColor = c;
#else
    kv_FragColor = vec4(kvFog(c.rgb, vWorldPos), c.a);
#endif
}
#endif
)glsl";

// Vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one triangle that
// covers the screen without any vertex data. Both colour ramps start from the horizon colour at y
// = 0, so no seam shows there. The ground colour is reached at y = -0.25, about 14 degrees below
// the horizon. The lower limit on the exponent matters because pow(0, 0) is undefined in GLSL.
constexpr std::string_view kSky = R"glsl(
#include "Korvath.glsl"
uniform vec4 _SkyColor;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
uniform float _Exponent;

#ifdef VERTEX
out vec3 vDirection;
void main() {
    vec2 ndc = kvFullscreenCorner() * 2.0 - 1.0;
    // The view direction through this corner; the camera's position drops out.
    mat4 toWorld = inverse(kv_MatrixVP);
    vec4 far = toWorld * vec4(ndc, 1.0, 1.0);
    vec4 near = toWorld * vec4(ndc, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 vDirection;
void main() {
    float y = normalize(vDirection).y;
    vec3 up = mix(_HorizonColor.rgb, _SkyColor.rgb, pow(clamp(y, 0.0, 1.0), max(_Exponent, 0.01)));
    vec3 down = mix(_HorizonColor.rgb, _GroundColor.rgb, clamp(-y * 4.0, 0.0, 1.0));
    kv_FragColor = vec4(y >= 0.0 ? up : down, 1.0);
}
#endif
)glsl";

// A copy of _MainTex over the viewport. SRGB_ENCODE encodes to sRGB (for a
// window that does not), SRGB_DECODE decodes (encoded bytes onto a window
// that encodes them again). They are kinds of their own rather than a
// uniform's choice: the software rasteriser flattens a short branch and runs
// both sides of it.
constexpr std::string_view kBlit = R"glsl(
#include "Korvath.glsl"
uniform sampler2D _MainTex;

#ifdef VERTEX
out vec2 vUV;
void main() {
    vUV = kvFullscreenCorner();
    gl_Position = vec4(vUV * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUV;
void main() {
    vec4 c = texture(_MainTex, vUV);
#if defined(SRGB_ENCODE)
    c.rgb = kvLinearToSrgb(c.rgb);
#elif defined(SRGB_DECODE)
    c.rgb = kvSrgbToLinear(c.rgb);
#endif
    kv_FragColor = c;
}
#endif
)glsl";

// Screen-space quads in pixels. Vertex colours are sRGB as the UI is
// designed; pictures decode to linear when sampled. PLAIN draws untextured
// triangles of one colour each: their colour goes out as it came, with no
// picture to sample and nothing to decode and encode again, which is most of
// a full-screen fade's cost on a software rasteriser.
constexpr std::string_view kDraw2D = R"glsl(
#include "Korvath.glsl"
uniform sampler2D _MainTex;
uniform float _CoverageOnly;  // 1: a single-channel glyph atlas tints its coverage
uniform float kv_SrgbOutput;

#ifdef VERTEX
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = kv_UV0;
#ifdef PLAIN
    vColor = kv_Color;
#else
    vColor = vec4(kvSrgbToLinear(kv_Color.rgb), kv_Color.a);
#endif
    gl_Position = kv_MatrixP * vec4(kv_Position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUV;
in vec4 vColor;
void main() {
#ifdef PLAIN
    kv_FragColor = vColor;
#else
    vec4 t = texture(_MainTex, vUV);
    vec4 c = _CoverageOnly > 0.5 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
    kv_FragColor = kv_SrgbOutput > 0.5 ? vec4(kvLinearToSrgb(c.rgb), c.a) : c;
#endif
}
#endif
)glsl";

// A soft dark disc on a unit quad placed by its pose.
constexpr std::string_view kBlobShadow = R"glsl(
#include "Korvath.glsl"
uniform float _Opacity;

#ifdef VERTEX
out vec3 vWorldPos;
out vec2 vUV;
void main() {
    vWorldPos = (kv_ObjectToWorld * vec4(kv_Position, 1.0)).xyz;
    vUV = kv_UV0 * 2.0 - 1.0;
    gl_Position = kv_MatrixVP * vec4(vWorldPos, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 vWorldPos;
in vec2 vUV;
void main() {
    float r = length(vUV);
    float dark = _Opacity * (1.0 - smoothstep(0.2, 1.0, r)) * kvFogFactor(vWorldPos);
    kv_FragColor = vec4(vec3(1.0 - dark), 1.0);
}
#endif
)glsl";

// Plain magenta without light or fog. It reads no material property and no picture, so it can
// stand in for any material, and kvWorldVertex keeps the mesh in its proper place and pose.
constexpr std::string_view kError = R"glsl(
#include "Korvath.glsl"
#ifdef VERTEX
void main() {
    KvVertex v = kvWorldVertex();
    gl_Position = kv_MatrixVP * vec4(v.position, 1.0);
}
#endif
#ifdef FRAGMENT
void main() { kv_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)glsl";

// Shader descriptions; the opaque and transparent kinds share their properties.
constexpr std::string_view kStandardProperties = R"yaml(
properties:
  _Color: {color: [1, 1, 1, 1]}
  _MainTex: {texture: white}
  _EmissionColor: {color: [0, 0, 0, 1]}
  _Glossiness: {float: 0.2}
)yaml";

// Both levels run the same source and differ only in SPECULAR. Since the highlight is compiled out
// under KV_BAKED, baked surfaces look the same at either level; only those lit by the sun lose
// their shine at the lower one.
constexpr std::string_view kStandardShader = R"yaml(
queue: geometry
lods:
  - lod: 600
    passes: [{source: Standard.glsl, defines: [SPECULAR]}]
  - lod: 100
    passes: [{source: Standard.glsl}]
)yaml";

// Depth stays unwritten because a blended surface must not hide what is drawn behind it later.
// SPECULAR is not defined, so these surfaces show no sun highlight.
constexpr std::string_view kStandardTransparentShader = R"yaml(
queue: transparent
passes: [{source: Standard.glsl, blend: alpha, zwrite: false}]
)yaml";

// The white default picture multiplies by one, so a material without a picture shows its plain
// _Color.
constexpr std::string_view kUnlitProperties = R"yaml(
properties:
  _Color: {color: [1, 1, 1, 1]}
  _MainTex: {texture: white}
)yaml";

// Names no blend or depth settings and so relies on the defaults for a pass.
constexpr std::string_view kUnlitShader = R"yaml(
queue: geometry
passes: [{source: Unlit.glsl}]
)yaml";

// Same source and properties as the opaque kind; only the queue and the pass state differ, so a
// change to Unlit.glsl shows in both.
constexpr std::string_view kUnlitTransparentShader = R"yaml(
queue: transparent
passes: [{source: Unlit.glsl, blend: alpha, zwrite: false}]
)yaml";

// The queue sits here because both particle shaders share it. The blocks joined after this one
// must not name queue or properties again, as YAML does not allow a key twice in one mapping.
constexpr std::string_view kParticleProperties = R"yaml(
queue: transparent
properties:
  _TintColor: {color: [1, 1, 1, 1]}
  _MainTex: {texture: white}
)yaml";

// Sums come out the same in any order, so additive particles need no sorting among themselves.
// With culling off a quad shows from both sides.
constexpr std::string_view kParticlesAdditiveShader = R"yaml(
passes: [{source: Particles.glsl, blend: additive, zwrite: false, cull: off, defines: [ADDITIVE]}]
)yaml";

// Unlike the additive kind, the result depends on drawing order: a later particle covers an
// earlier one. ADDITIVE is left out so that fog tints the colour and alpha stays as it was.
constexpr std::string_view kParticlesAlphaShader = R"yaml(
passes: [{source: Particles.glsl, blend: alpha, zwrite: false, cull: off}]
)yaml";

// The pass ignores depth and writes none, so it paints over whatever is already there and has to
// come before the scene; later surfaces then draw in front of it. An exponent below one brings the
// sky colour in early: halfway up, at y = 0.5, the mix is already about 0.66.
constexpr std::string_view kSkyShader = R"yaml(
queue: background
properties:
  _SkyColor: {color: [0.32, 0.42, 0.55, 1]}
  _HorizonColor: {color: [0.62, 0.64, 0.66, 1]}
  _GroundColor: {color: [0.22, 0.22, 0.23, 1]}
  _Exponent: {float: 0.6}
passes: [{source: Sky.glsl, zwrite: false, ztest: always, cull: off}]
)yaml";

// Shared by the three blits, which differ only in their defines.
constexpr std::string_view kBlitProperties = R"yaml(
properties:
  _MainTex: {texture: white}
)yaml";

// With neither define the sampled colour goes out untouched. The depth test is off in effect
// (always), since old depth in the target could otherwise reject parts of the copy.
constexpr std::string_view kBlitShader = R"yaml(
passes: [{source: Blit.glsl, zwrite: false, ztest: always, cull: off}]
)yaml";

// Linear 0.5 goes out as about 0.735, alpha unchanged. On a window that encodes by itself the
// picture would be encoded twice and look too bright.
constexpr std::string_view kBlitEncodeShader = R"yaml(
passes: [{source: Blit.glsl, zwrite: false, ztest: always, cull: off, defines: [SRGB_ENCODE]}]
)yaml";

// An encoded 0.5 becomes about 0.214, which the window's own encoding turns back into 0.5, so the
// bytes arrive as they were stored.
constexpr std::string_view kBlitDecodeShader = R"yaml(
passes: [{source: Blit.glsl, zwrite: false, ztest: always, cull: off, defines: [SRGB_DECODE]}]
)yaml";

// Without depth testing or writing, the order of the draws alone decides what lies on top.
// _CoverageOnly and kv_SrgbOutput are plain uniforms here, not properties, so the drawing code has
// to set them to suit each picture and target.
constexpr std::string_view kDraw2DShader = R"yaml(
properties:
  _MainTex: {texture: white}
passes: [{source: Draw2D.glsl, blend: alpha, zwrite: false, ztest: always, cull: off}]
)yaml";

// Lists no properties because the PLAIN branch samples nothing. It does not read kv_SrgbOutput
// either: the sRGB vertex colour is written as it is, so the target must take encoded values.
// Alpha blending stays on for translucent fills.
constexpr std::string_view kDraw2DPlainShader = R"yaml(
passes: [{source: Draw2D.glsl, blend: alpha, zwrite: false, ztest: always, cull: off, defines: [PLAIN]}]
)yaml";

// Multiplying darkens what is already drawn. At opacity 0.5 the centre outputs 0.5 and halves the
// ground, while from the rim outwards the output is 1 and changes nothing, so the quad's corners
// stay invisible. Fog weakens the darkening, otherwise distant blobs would stain the fog. The
// negative offset pulls the disc toward the viewer in the depth test, against flicker with the
// floor. BlobShadow sets _Opacity itself, so 0.5 is just the default.
constexpr std::string_view kBlobShadowShader = R"yaml(
queue: 2900
properties:
  _Opacity: {float: 0.5}
passes: [{source: BlobShadow.glsl, blend: multiply, zwrite: false, offset: [-1, -2]}]
)yaml";

// Culling is off so that the magenta shows from whichever side the mesh is seen.
constexpr std::string_view kErrorShader = R"yaml(
passes: [{source: Error.glsl, cull: off}]
)yaml";

// Adds no separator. That works because each block begins and ends with a newline, so the second
// block's top-level keys start at the left margin and end the indented properties above them.
std::string Joined(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// The keys are the very names that #include lines and source entries use, so renaming one means
// changing those texts too. A slash is just part of the key, not a folder. A new shader can be
// found only once it has an entry here.
const std::map<std::string, std::string, std::less<>>& Files() {
    // Being local and static, the table is filled on the first call, and C++ makes that safe when
    // several threads arrive at once.
    static const std::map<std::string, std::string, std::less<>> files{
        {"Korvath.glsl", std::string(kLibrary)},
        {"Standard.glsl", std::string(kStandard)},
        {"Unlit.glsl", std::string(kUnlit)},
        {"ParticleStages.glsl", std::string(kParticleStages)},
        {"Particles.glsl", std::string(kParticles)},
        {"Sky.glsl", std::string(kSky)},
        {"Blit.glsl", std::string(kBlit)},
        {"Draw2D.glsl", std::string(kDraw2D)},
        {"BlobShadow.glsl", std::string(kBlobShadow)},
        {"Error.glsl", std::string(kError)},
        {"Standard.yaml", Joined(kStandardProperties, kStandardShader)},
        {"Standard/Transparent.yaml", Joined(kStandardProperties, kStandardTransparentShader)},
        {"Unlit.yaml", Joined(kUnlitProperties, kUnlitShader)},
        {"Unlit/Transparent.yaml", Joined(kUnlitProperties, kUnlitTransparentShader)},
        {"Particles/Additive.yaml", Joined(kParticleProperties, kParticlesAdditiveShader)},
        {"Particles/Alpha.yaml", Joined(kParticleProperties, kParticlesAlphaShader)},
        {"Skybox/Gradient.yaml", std::string(kSkyShader)},
        {"Hidden/BlitCopy.yaml", Joined(kBlitProperties, kBlitShader)},
        {"Hidden/BlitEncode.yaml", Joined(kBlitProperties, kBlitEncodeShader)},
        {"Hidden/BlitDecode.yaml", Joined(kBlitProperties, kBlitDecodeShader)},
        {"Hidden/Draw2D.yaml", std::string(kDraw2DShader)},
        {"Hidden/Draw2DPlain.yaml", std::string(kDraw2DPlainShader)},
        {"Hidden/BlobShadow.yaml", std::string(kBlobShadowShader)},
        {"Hidden/Error.yaml", std::string(kErrorShader)},
    };
    return files;
}

}  // namespace

// The match is exact, with case and extension: "Unlit.yaml" is found, "Unlit" is not. An unknown
// name gives nullopt, which leaves the caller free to look elsewhere or report it.
std::optional<std::string_view> BuiltinShaderFile(const std::string& fileName) {
    auto it = Files().find(fileName);
    if (it == Files().end()) return std::nullopt;
    // The view points into the static table, not at a copy, so it stays valid after the call and
    // the caller must not free it.
    return it->second;
}

}  // namespace eng
