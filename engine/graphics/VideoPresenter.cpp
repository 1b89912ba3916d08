// Full-screen videos draw through the renderer: each picture goes into one
// texture, reused for the video's length, and is drawn into its letterbox on
// black, then shown.
#include "engine/graphics/Draw2D.h"
#include "engine/graphics/FrameState.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ScreenCapture.h"
#include "engine/video/Video.h"

namespace eng {
namespace {

/// Held on the CPU side and in the driver: an 854x480 film keeps 3 MB here.
std::shared_ptr<Texture>& Picture() {
    static std::shared_ptr<Texture> picture;
    return picture;
}

void PresentVideoFrame(const VideoFrame& frame, const Rect& letterbox) {
    if (!Graphics::IsReady() || frame.width <= 0 || frame.height <= 0) return;
    auto& picture = Picture();
    if (!picture || picture->width() != frame.width || picture->height() != frame.height) {
        picture = Texture::Create(frame.width, frame.height, TextureFormat::RGBA8, frame.rgba.data());
        picture->mipmaps = false;
        picture->repeat = false;
        picture->name = "video picture";
    } else {
        picture->Update(0, 0, frame.width, frame.height, frame.rgba.data());
    }
    glm::ivec2 drawable = glm::max(Platform::DrawableSize(), glm::ivec2(1));
    gpu::BindTarget(nullptr);
    gpu::Viewport(0, 0, drawable.x, drawable.y);
    gpu::Clear(true, true, Color::Black());
    // The game's own screen batches wait for its next frame.
    auto waiting = Draw2D::SortedBatches();
    Draw2D::Clear();
    Draw2D::Quad(letterbox, Color::White(), picture);
    render::DrawScreenBatches(drawable, Vec2(1));
    Draw2D::Clear();
    for (auto& batch : waiting) {
        Draw2D::SetLayer(batch.layer);
        if (batch.clipped) Draw2D::PushClip(batch.clip);
        Draw2D::Triangles(batch.vertices, batch.texture);
        if (batch.clipped) Draw2D::PopClip();
    }
    for (auto& request : ScreenCapture::TakeVideoPending(frame.time)) Graphics::SaveScreen(request.path);
    Platform::SwapWindow();
}

const bool kInstalled = (Video::SetPresenter(PresentVideoFrame, [] { Picture().reset(); }), true);

}  // namespace
}  // namespace eng
