#pragma once
// What the renderer's sources share within a frame: the view being drawn,
// the target, statistics, pooled targets and the camera pass. Internal.
#include "engine/core/Maths.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"

#include <cstdint>
#include <memory>

namespace eng {

class GpuProgram;
class Material;
class RenderTexture;
class Texture;

namespace render {

/// The camera-wide values every program reads.
struct View {
    Mat4 view{1}, projection{1}, viewProjection{1};
    Vec3 position{0};
    float nearPlane = 0.3f, farPlane = 1000;
    glm::ivec2 targetSize{1};
    Vec3 sunDirection{0, 1, 0};
    Vec3 sunColor{0};
    Vec4 fogParams{0};
    Vec3 fogColor{0};
    uint64_t stamp = 0;
};

const View& CurrentView();
/// Makes a view current; programs take its values at their next use.
void SetView(View view);
/// Sends the current view's values to a program once per view.
void SendViewUniforms(GpuProgram& program);

Graphics::FrameStats& Stats();
/// With the frame split on, waits for the device and books the time since
/// the last mark to a part of the frame.
void MarkPart(Graphics::FramePart part);

/// Where drawing goes now (nullptr: the window or the screenshot target).
RenderTexture* CurrentTarget();
void SetCurrentTarget(RenderTexture* target);

/// A render target for this frame only.
std::shared_ptr<RenderTexture> Temporary(int width, int height, TextureFormat format);
void ReleaseTemporaries();

/// Draws one camera into a target (its own texture or the frame's scene
/// target) of that size, or straight into the window for nullptr; false when
/// it drew nothing (switched off or an empty rectangle).
bool RenderCamera(Camera& camera, RenderTexture* target, glm::ivec2 size);
/// Something of the camera reads or rewrites the picture it draws: image
/// effects, command lists or a published depth texture.
bool UsesItsPicture(const Camera& camera);
/// Draws the screen-space batches over the output (sRGB bytes), scaled from screen pixels.
void DrawScreenBatches(glm::ivec2 outputSize, Vec2 scale);
/// What the copy to a target does with sRGB (the order of the copy shaders).
enum class SrgbCopy { Keep, Encode, Decode };
/// The copy behind Graphics::Blit.
void Blit(Texture* source, RenderTexture* destination, Material* material, int pass, SrgbCopy srgb = SrgbCopy::Keep);

}  // namespace render
}  // namespace eng
