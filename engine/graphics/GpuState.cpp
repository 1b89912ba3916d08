// Blending, depth and culling, set only when they change: on a software
// rasteriser every state change costs a validation.
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Shader.h"

#include <GLES3/gl3.h>
// After the ES 3 header: the extension names it leaves out.
#include <GLES2/gl2ext.h>

#include <optional>

namespace eng::gpu {

namespace {

// An empty field means the device's setting is unknown. An empty optional equals no value, so the
// first setter call after ResetState reaches GL. The fields stay true only while each change to
// these settings also updates them; a direct glDisable(GL_BLEND) elsewhere would make a later
// SetBlend return early with blending off.
struct State {
    std::optional<BlendMode> blend;
    std::optional<bool> zwrite;
    std::optional<DepthTest> ztest;
    std::optional<CullMode> cull;
    std::optional<std::pair<float, float>> offset;
    std::optional<bool> srgbWrites;
};
State gState;

GLenum DepthFunction(DepthTest test) {
    switch (test) {
        case DepthTest::Less: return GL_LESS;
        case DepthTest::LessEqual: return GL_LEQUAL;
        case DepthTest::Equal: return GL_EQUAL;
        case DepthTest::GreaterEqual: return GL_GEQUAL;
        case DepthTest::Greater: return GL_GREATER;
        case DepthTest::Always: return GL_ALWAYS;
    }
    return GL_LEQUAL;
}

void SetBlend(BlendMode mode) {
    if (gState.blend == mode) return;
    gState.blend = mode;
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (mode) {
        case BlendMode::Alpha:
            // Colour is weighted by source alpha, but alpha itself uses GL_ONE so that coverage
            // adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Additive and Multiply use
            // GL_ZERO, GL_ONE for alpha, which leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Opaque: break;
    }
}

// Mask and test are compared separately, so a pass that differs only in depth writes costs one GL
// call.
void SetDepth(bool write, DepthTest test) {
    if (gState.zwrite != write) {
        gState.zwrite = write;
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
    if (gState.ztest != test) {
        gState.ztest = test;
        if (test == DepthTest::Always) {
            glDisable(GL_DEPTH_TEST);
        } else {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(DepthFunction(test));
        }
    }
}

void SetCull(CullMode cull) {
    if (gState.cull == cull) return;
    gState.cull = cull;
    if (cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
}

void SetOffset(float factor, float units) {
    std::pair<float, float> wanted{factor, units};
    if (gState.offset == wanted) return;
    gState.offset = wanted;
    if (factor == 0 && units == 0) {
        glDisable(GL_POLYGON_OFFSET_FILL);
        return;
    }
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(factor, units);
}

}  // namespace

void ApplyPassState(const ShaderPass& pass) {
    SetBlend(pass.blend);
    SetDepth(pass.zwrite, pass.ztest);
    SetCull(pass.cull);
    SetOffset(pass.offsetFactor, pass.offsetUnits);
}

// Takes only the blend from the pass; its depth, cull and offset settings are ignored. The depth
// mask stays off afterwards, which Clear has to allow for.
void ApplyBlitState(const ShaderPass& pass) {
    SetBlend(pass.blend);
    SetDepth(false, DepthTest::Always);
    SetCull(CullMode::Off);
    SetOffset(0, 0);
}

void SetSrgbWrites(bool on) {
    if (!WindowEncodingSwitchable() || gState.srgbWrites == on) return;
    gState.srgbWrites = on;
    if (on)
        glEnable(GL_FRAMEBUFFER_SRGB_EXT);
    else
        glDisable(GL_FRAMEBUFFER_SRGB_EXT);
}

void ResetState() {
    // Only forgets the cached values; GL keeps its settings until the next setter call sends new
    // ones. Front face, scissor and dither have no cached field, so they are set outright here.
    gState = {};
    // Triangles are clockwise seen from the front in the game's left-handed frame.
    glFrontFace(GL_CW);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

void Viewport(int x, int y, int width, int height) { glViewport(x, y, width, height); }

void Clear(bool color, bool depth, const Color& linearColor) {
    GLbitfield bits = 0;
    if (color) {
        glClearColor(linearColor.r, linearColor.g, linearColor.b, linearColor.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // Clearing depth obeys the depth mask.
        if (gState.zwrite != true) {
            gState.zwrite = true;
            glDepthMask(GL_TRUE);
        }
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (bits) glClear(bits);
}

void DrawFullscreenTriangle() {
    // The vertex shader makes the positions from gl_VertexID; an empty vertex
    // array is enough.
    static unsigned vao = 0, context = 0;
    // Vertex array names belong to one context. When the context number changes, the old name is
    // dropped without a delete, since in the new context it could denote another array or none.
    if (context != Context()) {
        vao = 0;
        context = Context();
    }
    if (!vao) glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    AfterDraw();
}

}  // namespace eng::gpu
