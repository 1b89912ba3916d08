// Textures, meshes and render targets on the GPU.
#include "engine/core/Log.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/platform/Platform.h"

#include <GLES3/gl3.h>
// After the ES 3 header: the extension names it leaves out.
#include <GLES2/gl2ext.h>

#include <cstring>
#include <string>

namespace eng::gpu {

namespace {

// Textures, meshes and framebuffers each keep the id they were made under and compare it with this
// one. After a change their old GL names are dropped without a delete call, since those numbers
// may name other objects in the new context.
unsigned gContext = 0;
// What BindTarget binds for nullptr, and what EnsureFramebuffer goes back to after building a
// framebuffer.
unsigned gWindowFramebuffer = 0;
// Holds the wish only; BindTarget passes it to SetSrgbWrites when it binds the window.
bool gWindowEncodes = false;

// The three arguments glTexImage2D needs, and the pixel size by which FlipRows finds its rows.
struct GlFormat {
    GLenum internal, format, type;
    int bytesPerPixel;
};

/// RGBA8 pixels of one colour whose channels are each 0 or 255 (white,
/// black, a particle's white with its shape in alpha). Such a picture reads
/// the same with or without sRGB decoding, its smaller levels too.
bool OneColourOfFullChannels(const std::vector<uint8_t>& rgba) {
    // Empty pixels count as not plain, so an sRGB target keeps its sRGB format and writes into it
    // are encoded.
    if (rgba.size() < 4) return false;
    const uint8_t* first = rgba.data();
    // Only 0 and 255 come out of sRGB decoding unchanged. Alpha is never decoded, so it is not
    // looked at: white pixels with alpha 40 and 200 pass, while a red of 128 fails.
    for (int c = 0; c < 3; ++c)
        if (first[c] != 0 && first[c] != 255) return false;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] != first[0] || rgba[i + 1] != first[1] || rgba[i + 2] != first[2]) return false;
    return true;
}

/// `pixels` are the ones about to be uploaded (empty for a target). An sRGB
/// picture that needs no decoding is stored plainly: the software rasteriser
/// filters plain 8-bit pictures on a fast integer path that sRGB ones cannot
/// take, at about half the cost of a lookup.
GlFormat FormatOf(const Texture& texture, const std::vector<uint8_t>& pixels = {}) {
    switch (texture.format()) {
        case TextureFormat::RGBA8: {
            // The choice depends on the pixels as well as the flag, so uploading new pixels to the
            // same texture may change its internal format.
            bool decode = texture.srgb && !OneColourOfFullChannels(pixels);
            return {decode ? GLenum(GL_SRGB8_ALPHA8) : GLenum(GL_RGBA8), GL_RGBA, GL_UNSIGNED_BYTE, 4};
        }
        case TextureFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1};
        case TextureFormat::RGBA16F: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8};
        case TextureFormat::R16F: return {GL_R16F, GL_RED, GL_HALF_FLOAT, 2};
        case TextureFormat::Depth16: return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, 2};
        case TextureFormat::Depth24: return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, 4};
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

bool IsDepth(TextureFormat format) { return format == TextureFormat::Depth16 || format == TextureFormat::Depth24; }

/// CPU rows run from the top, GL rows from the bottom.
std::vector<uint8_t> FlipRows(const uint8_t* pixels, int width, int height, int bytesPerPixel) {
    size_t row = size_t(width) * bytesPerPixel;
    std::vector<uint8_t> flipped(row * height);
    // With 4 rows, source row 0 lands in row 3 and row 3 in row 0. The result is tightly packed.
    for (int y = 0; y < height; ++y) std::memcpy(&flipped[row * (height - 1 - y)], pixels + row * y, row);
    return flipped;
}

// Works on the texture bound to GL_TEXTURE_2D on the active unit, which therefore has to be this
// one.
void SetSampling(const Texture& texture) {
    bool depth = IsDepth(texture.format());
    // A target has no pixels to build smaller levels from, and a mipmap filter on a texture
    // without its levels makes it incomplete, which samples as black.
    bool mips = texture.mipmaps && !depth && !texture.pixels().empty();
    // Depth and half-float targets sample unfiltered; trilinear filtering costs
    // more than it shows on a software rasteriser, so mips are picked, not blended.
    GLenum mag = texture.linearFilter && !depth ? GL_LINEAR : GL_NEAREST;
    GLenum min = mips ? (texture.linearFilter ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST) : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    // Repeating a depth picture would bring in depths from the opposite edge.
    GLenum wrap = texture.repeat && !depth ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (mips) {
        // Lowers the wished skip until both sides keep at least 4 texels. A 16x64 picture with a
        // skip of 3 would be 2x8, so it gets 2, which leaves 4x16; a picture under 4 texels on a
        // side gets 0.
        int skip = QualitySettings::textureMipSkip();
        while (skip > 0 && ((texture.width() >> skip) < 4 || (texture.height() >> skip) < 4)) --skip;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, skip);
    }
}

void Upload(Texture& texture) {
    const auto& pixels = texture.pixels();
    GlFormat f = FormatOf(texture, pixels);
    // FlipRows leaves no padding between rows, while GL's default expects each to start on a
    // multiple of 4 bytes: a 3-wide R8 picture has rows of 3 bytes and would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<uint8_t> flipped;
    if (!pixels.empty()) flipped = FlipRows(pixels.data(), texture.width(), texture.height(), f.bytesPerPixel);
    // A null pointer still allocates the storage, which is all a render target needs before it is
    // drawn into.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(f.internal), texture.width(), texture.height(), 0, f.format, f.type,
                 flipped.empty() ? nullptr : flipped.data());
    SetSampling(texture);
    if (texture.mipmaps && !pixels.empty()) glGenerateMipmap(GL_TEXTURE_2D);
    texture.dirty = false;
    // The driver has its own copy now.
    texture.ReleasePixels();
}

}  // namespace

// Besides giving the id, this makes GL usable on the calling thread, which is why functions here
// call it before their first GL call instead of reading gContext. Without a context the platform
// is not asked.
unsigned Context() {
    // A frame being shown on the presenting thread has the context.
    if (gContext) Platform::HoldContext();
    return gContext;
}
void SetContext(unsigned id) { gContext = id; }

// Compares whole names, so one extension's name being the start of another's gives no false match.
// It walks the full list each time; callers that ask often keep the answer per context.
bool HasExtension(std::string_view name) {
    if (!Context()) return false;
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        auto* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
        if (ext && name == ext) return true;
    }
    return false;
}

// ---------------------------------------------------------------- textures

unsigned TextureName(Texture& texture) {
    if (!Context()) return 0;
    // The old name belonged to another context, so it is forgotten, not deleted, and the picture
    // is marked for upload again.
    if (texture.glContext != gContext) {
        texture.SetGlName(0);
        texture.dirty = true;
    }
    if (!texture.glName()) {
        GLuint name = 0;
        glGenTextures(1, &name);
        texture.SetGlName(name);
        texture.glContext = gContext;
        glBindTexture(GL_TEXTURE_2D, name);
        Upload(texture);
    } else if (texture.dirty) {
        // An existing name is kept when only the contents changed, so framebuffers that have this
        // texture attached remain attached to it.
        glBindTexture(GL_TEXTURE_2D, texture.glName());
        Upload(texture);
    }
    return texture.glName();
}

void BindTexture(int unit, Texture* texture) {
    // Held for the life of the process, so samplers without a picture of their own can read white.
    static std::shared_ptr<Texture> white = Texture::Builtin("white");
    if (!texture) texture = white.get();
    unsigned name = TextureName(*texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

bool SampleStoredBytes(Texture& texture, bool stored) {
    static unsigned checkedIn = 0;
    static bool canSkipDecode = false;
    // The extension is looked up once per context, since a new one may come with other abilities.
    // Without a context both ids are 0 and the answer stays false.
    if (checkedIn != gContext) {
        checkedIn = gContext;
        canSkipDecode = HasExtension("GL_EXT_texture_sRGB_decode");
    }
    if (!canSkipDecode) return false;
    // The parameters below go to whatever is bound on the active unit, so this replaces the
    // texture bound there.
    glBindTexture(GL_TEXTURE_2D, TextureName(texture));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SRGB_DECODE_EXT, stored ? GL_SKIP_DECODE_EXT : GL_DECODE_EXT);
    if (stored) {
        // Encoded bytes are not proportional to light, so a filtered mix of them would not be the
        // mix of the colours.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    } else {
        SetSampling(texture);
    }
    return true;
}

void DeleteTexture(Texture& texture) {
    // Context() comes last, so the presenting thread is waited for only when there is something to
    // delete. With no context at all the two ids may both be 0, and this call is what stops the
    // delete.
    if (texture.glName() && texture.glContext == gContext && Context()) {
        GLuint name = texture.glName();
        glDeleteTextures(1, &name);
    }
    texture.SetGlName(0);
}

// ------------------------------------------------------------------ meshes

namespace {

// The order has to stay that of kAttributes in GpuProgram.cpp: those names are bound to these
// numbers before linking, so one vertex array fits every program.
enum Attribute : GLuint { kPosition, kNormal, kUV0, kUV1, kColor, kJoints, kWeights };

// Indices are uploaded as 32-bit values, and the draws below read them as GL_UNSIGNED_INT.
constexpr size_t kIndexBytes = sizeof(uint32_t);

// GL takes a byte offset into the bound buffer where its signature says pointer.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the offset is never dereferenced
}

void UploadMesh(const Mesh& mesh) {
    auto& g = mesh.gpu;
    size_t n = mesh.vertices.size();
    // An attribute counts as present only with exactly one entry per vertex; an array of another
    // length is left out rather than read past its end.
    bool hasNormals = mesh.normals.size() == n, hasUv = mesh.uv.size() == n, hasUv2 = mesh.uv2.size() == n;
    bool hasColors = mesh.colors.size() == n, skinned = mesh.IsSkinned() && mesh.boneWeights.size() == n;
    // Interleaved, with only the attributes the mesh has; the others read the
    // constant values set once per context.
    size_t stride =
        12 + (hasNormals ? 12 : 0) + (hasUv ? 8 : 0) + (hasUv2 ? 8 : 0) + (hasColors ? 16 : 0) + (skinned ? 4 + 16 : 0);
    // Positions, normals and one set of UVs make a stride of 12 + 12 + 8 = 32 bytes, so vertex 10
    // begins at byte 320.
    std::vector<uint8_t> data(stride * n);
    for (size_t i = 0; i < n; ++i) {
        uint8_t* p = &data[stride * i];
        auto put = [&p](const void* src, size_t bytes) {
            std::memcpy(p, src, bytes);
            p += bytes;
        };
        put(&mesh.vertices[i], 12);
        if (hasNormals) put(&mesh.normals[i], 12);
        if (hasUv) put(&mesh.uv[i], 8);
        if (hasUv2) put(&mesh.uv2[i], 8);
        if (hasColors) put(&mesh.colors[i], 16);
        if (skinned) {
            auto j = mesh.boneIndices[i];
            // One byte per joint is enough, as kMaxBones is 64.
            uint8_t joints[4] = {uint8_t(j.x), uint8_t(j.y), uint8_t(j.z), uint8_t(j.w)};
            put(joints, 4);
            put(&mesh.boneWeights[i], 16);
        }
    }
    // Later versions of the mesh refill the same objects, so the names are made once per context.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vertexBuffer);
        glGenBuffers(1, &g.indexBuffer);
    }
    // Bound first because the vertex array records the index buffer and the attribute layout set
    // after it; otherwise they would go into whichever array was bound before.
    glBindVertexArray(g.vao);
    GLenum usage = mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size()), data.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * 4), mesh.indices.data(), usage);
    size_t offset = 0;
    // The calls below have to follow the order in which the vertices were packed above, since the
    // offset advances by each present attribute. Without normals, the first UV set starts at byte
    // 12 instead of 24.
    auto attribute = [&](GLuint index, bool present, GLint size, GLenum type, bool normalized, size_t bytes) {
        if (!present) {
            // The vertex array may still have this attribute enabled from an earlier version of
            // the mesh that carried it.
            glDisableVertexAttribArray(index);
            return;
        }
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, GLsizei(stride),
                              BufferOffset(offset));
        offset += bytes;
    };
    attribute(kPosition, true, 3, GL_FLOAT, false, 12);
    attribute(kNormal, hasNormals, 3, GL_FLOAT, false, 12);
    attribute(kUV0, hasUv, 2, GL_FLOAT, false, 8);
    attribute(kUV1, hasUv2, 2, GL_FLOAT, false, 8);
    attribute(kColor, hasColors, 4, GL_FLOAT, false, 16);
    // Not normalized, so a joint byte of 7 reaches the shader as 7.0 and not as 7/255.
    attribute(kJoints, skinned, 4, GL_UNSIGNED_BYTE, false, 4);
    attribute(kWeights, skinned, 4, GL_FLOAT, false, 16);
    // Recorded last; BindMesh uploads again once the mesh's version differs from it.
    g.version = mesh.version();
}

}  // namespace

bool BindMesh(const Mesh& mesh) {
    if (!Context() || mesh.vertices.empty() || mesh.indices.empty()) return false;
    auto& g = mesh.gpu;
    // Dropping the whole record also clears the vertex array name, which forces the upload below.
    if (g.context != gContext) g = {.context = gContext};
    if (!g.vao || g.version != mesh.version()) {
        // UploadMesh leaves the vertex array bound, so nothing more is needed on this path.
        UploadMesh(mesh);
        return true;
    }
    glBindVertexArray(g.vao);
    return true;
}

void DrawSubMesh(const Mesh& mesh, int subMesh) {
    SubMesh s = mesh.GetSubMesh(subMesh);
    if (s.indexCount == 0) return;
    // The offset is in bytes: a submesh that starts at index 6 begins at byte 24. The mesh has to
    // be bound by BindMesh beforehand.
    glDrawElements(GL_TRIANGLES, GLsizei(s.indexCount), GL_UNSIGNED_INT, BufferOffset(s.firstIndex * kIndexBytes));
    AfterDraw();
}

void DrawIndices(uint32_t firstIndex, uint32_t indexCount) {
    if (indexCount == 0) return;
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, BufferOffset(firstIndex * kIndexBytes));
    AfterDraw();
}

void DeleteMesh(const Mesh& mesh) {
    auto& g = mesh.gpu;
    if (g.vao && g.context == gContext && Context()) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vertexBuffer);
        glDeleteBuffers(1, &g.indexBuffer);
    }
    // Cleared whether or not GL objects were deleted, so a mesh that is drawn again is uploaded
    // from scratch.
    g = {};
}

// ------------------------------------------------------------ render targets

bool EnsureFramebuffer(RenderTexture& target) {
    if (!Context()) return false;
    // Has to come before TextureName, which stamps the target with the current context and would
    // hide that the framebuffer is from another.
    if (target.glContext != gContext) target.glFramebuffer = 0;
    if (target.glFramebuffer && !target.dirty) return true;
    if (!RenderTexture::SupportsFormat(target.format())) return false;
    unsigned colour = TextureName(target);
    if (!colour) return false;
    if (!target.glFramebuffer) glGenFramebuffers(1, &target.glFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.glFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    // Depth is optional; a target without it gets a colour attachment alone.
    if (auto& depth = target.depthTexture())
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, TextureName(*depth), 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Building leaves the window bound, so BindTarget binds the target itself afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, gWindowFramebuffer);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Render texture '{}' ({}x{}) cannot be drawn into (status {:#x})", target.name, target.width(),
                   target.height(), status);
        return false;
    }
    return true;
}

void BindTarget(RenderTexture* target) {
    if (!Context()) return;
    if (target && EnsureFramebuffer(*target)) {
        glBindFramebuffer(GL_FRAMEBUFFER, target->glFramebuffer);
        // The encoding switch belongs to the context, not to the framebuffer, so each bind sets it
        // again; otherwise a picture would inherit the window's setting.
        SetSrgbWrites(true);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, gWindowFramebuffer);
    SetSrgbWrites(gWindowEncodes);
}

void DeleteFramebuffer(RenderTexture& target) {
    if (target.glFramebuffer && target.glContext == gContext && Context())
        glDeleteFramebuffers(1, &target.glFramebuffer);
    target.glFramebuffer = 0;
}

void SetWindowFramebuffer(unsigned framebuffer) { gWindowFramebuffer = framebuffer; }

bool WindowEncodingSwitchable() {
    static unsigned checkedIn = 0;
    static bool switchable = false;
    if (checkedIn != gContext) {
        checkedIn = gContext;
        // Both are needed: without an sRGB window there is no encoding to switch, and without the
        // extension it cannot be turned off.
        switchable = Platform::FramebufferIsSrgb() && HasExtension("GL_EXT_sRGB_write_control");
    }
    return switchable;
}

void SetWindowEncodes(bool encode) { gWindowEncodes = encode; }

// A window that is not sRGB never encodes, an sRGB one that cannot be switched always does, and
// for the rest the choice given to SetWindowEncodes decides.
bool WindowEncodes() { return Platform::FramebufferIsSrgb() && (!WindowEncodingSwitchable() || gWindowEncodes); }

}  // namespace eng::gpu
