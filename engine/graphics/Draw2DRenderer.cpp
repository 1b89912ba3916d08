// The screen-space batches on the GPU: one vertex buffer a frame, one call a
// batch, clipping by scissor.
#include "engine/graphics/Draw2D.h"
#include "engine/graphics/FrameState.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/GpuProgram.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace eng::render {

namespace {

struct Buffers {
    unsigned vao = 0, vbo = 0, context = 0;
};

Buffers& GetBuffers() {
    static Buffers b;
    if (b.context != gpu::Context()) b = {.context = gpu::Context()};
    if (!b.vao) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        constexpr GLsizei kStride = sizeof(Vertex2D);
        // NOLINTBEGIN(performance-no-int-to-ptr): GL takes the offsets into the buffer as pointers
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offsetof(Vertex2D, position)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(offsetof(Vertex2D, uv)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offsetof(Vertex2D, color)));
        // NOLINTEND(performance-no-int-to-ptr)
    }
    return b;
}

/// Drops the triangles that leave the picture as it is: every corner fully
/// transparent. Faded-out overlays cover the whole screen, and the software
/// rasteriser pays for each of their pixels all the same.
void DropInvisibleTriangles(std::vector<Vertex2D>& vertices) {
    size_t kept = 0;
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        if (vertices[i].color.a <= 0 && vertices[i + 1].color.a <= 0 && vertices[i + 2].color.a <= 0) continue;
        for (size_t k = 0; k < 3; ++k) vertices[kept + k] = vertices[i + k];
        kept += 3;
    }
    vertices.resize(kept);
}

bool SameRgb(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

/// Untextured, and each triangle of one colour: the plain kind draws it, as
/// its colours need no trip through linear light to blend across a triangle.
bool IsPlain(const Draw2D::Batch& batch) {
    if (batch.texture) return false;
    const auto& v = batch.vertices;
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        if (!SameRgb(v[i].color, v[i + 1].color) || !SameRgb(v[i].color, v[i + 2].color)) return false;
    return true;
}

}  // namespace

void DrawScreenBatches(glm::ivec2 outputSize, Vec2 scale) {
    auto batches = Draw2D::SortedBatches();
    for (auto& b : batches) DropInvisibleTriangles(b.vertices);
    std::erase_if(batches, [](const Draw2D::Batch& b) { return b.vertices.empty(); });
    if (batches.empty()) return;
    static std::shared_ptr<Shader> shader = Shader::Find("Hidden/Draw2D");
    static std::shared_ptr<Shader> plainShader = Shader::Find("Hidden/Draw2DPlain");
    static auto values = std::make_shared<ShaderValues>();
    const ShaderPass& pass = shader->passes().front();
    GpuProgram* program = ProgramFor(*shader, 0, pass, {});
    GpuProgram* plainProgram = ProgramFor(*plainShader, 0, plainShader->passes().front(), {});
    if (!program || !plainProgram) return;

    std::vector<Vertex2D> all;
    for (auto& b : batches) all.insert(all.end(), b.vertices.begin(), b.vertices.end());
    Buffers& buffers = GetBuffers();
    glBindVertexArray(buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(all.size() * sizeof(Vertex2D)), all.data(), GL_STREAM_DRAW);

    // Screen pixels from the bottom left onto the output.
    Mat4 projection = glm::ortho(0.0f, float(outputSize.x) / scale.x, 0.0f, float(outputSize.y) / scale.y, -1.0f, 1.0f);
    for (GpuProgram* kind : {plainProgram, program}) {
        glUseProgram(kind->name);
        kind->cameraStamp = 0;  // the view uniforms are its own
        glUniformMatrix4fv(kind->Location(EngineUniform::MatrixP), 1, GL_FALSE, glm::value_ptr(projection));
        if (kind->Has(EngineUniform::SrgbOutput)) glUniform1f(kind->Location(EngineUniform::SrgbOutput), 1.0f);
    }
    GpuProgram* current = program;
    gpu::ApplyPassState(pass);
    gpu::Viewport(0, 0, outputSize.x, outputSize.y);
    static const int kCoverage = ShaderIds::Of("_CoverageOnly");
    GLint first = 0;
    for (auto& b : batches) {
        GLsizei count = GLsizei(b.vertices.size());
        bool plain = IsPlain(b);
        if (GpuProgram* kind = plain ? plainProgram : program; kind != current) {
            glUseProgram(kind->name);
            current = kind;
        }
        if (b.clipped) {
            int x0 = int(std::floor(b.clip.XMin() * scale.x)), y0 = int(std::floor(b.clip.YMin() * scale.y));
            int x1 = int(std::ceil(b.clip.XMax() * scale.x)), y1 = int(std::ceil(b.clip.YMax() * scale.y));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (!plain) {
            bool coverage = b.texture && b.texture->format() == TextureFormat::R8;
            values->Set(kCoverage, PropertyType::Float, Vec4(coverage ? 1.0f : 0.0f));
            program->BindProperties(pass, shader.get(), values.get(), b.texture.get());
        }
        glDrawArrays(GL_TRIANGLES, first, count);
        gpu::AfterDraw();
        first += count;
        ++Stats().drawCalls;
        Stats().triangles += count / 3;
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace eng::render
