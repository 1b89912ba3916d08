#include "engine/graphics/Graphics.h"

#include "engine/core/Log.h"
#include "engine/graphics/BakedLight.h"
#include "engine/graphics/Draw2D.h"
#include "engine/graphics/FrameState.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/GpuProgram.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/ShaderValues.h"
#include "engine/graphics/StaticBatcher.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ScreenCapture.h"
#include "engine/scene/Services.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <chrono>
#include <cstring>
#include <iterator>
#include <optional>

namespace eng {

namespace {

constexpr int kMaxScreenshotFactor = 4;
/// Draws after the other services have started, so scenes find it ready.
constexpr int kGraphicsServiceOrder = 30;

struct ScreenshotRequest {
    std::string path;
    int factor = 1;
};

using SplitClock = std::chrono::steady_clock;

constexpr const char* kFramePartNames[] = {"clear", "opaque", "transparent", "effects", "present", "interface"};
static_assert(std::size(kFramePartNames) == size_t(Graphics::FramePart::Count));

struct GraphicsState {
    bool ready = false;
    unsigned contextCounter = 0;
    std::string device;
    int drawHook = 0, swapHook = 0;
    bool worldCallbacks = false;
    Graphics::FrameStats stats, lastStats;
    std::optional<ScreenshotRequest> screenshot;
    std::shared_ptr<RenderTexture> sceneTarget;
    std::shared_ptr<RenderTexture> windowImage;
    long long frameNumber = 0;
    bool split = false;
    SplitClock::time_point lastMark;
};

GraphicsState& G() {
    static GraphicsState state;
    return state;
}

/// "OpenGL ES 3.2 Mesa 22.3.6" -> 3, 2.
bool IsEs3(const char* version) {
    int major = 0, minor = 0;
    return version && std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) == 2 && major >= 3;
}

/// The rasterisers that fill on the CPU's threads, by the names their
/// drivers report ("llvmpipe (LLVM 15.0.6, 256 bits)").
bool FillsOnCpuThreads(const char* renderer) {
    return renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
}

void SetConstantAttributes() {
    // Meshes without an attribute read these values instead.
    glVertexAttrib3f(1, 0, 1, 0);     // normal: up
    glVertexAttrib2f(2, 0, 0);        // uv
    glVertexAttrib2f(3, 0, 0);        // uv2
    glVertexAttrib4f(4, 1, 1, 1, 1);  // colour: white
    glVertexAttrib4f(5, 0, 0, 0, 0);  // bones
    glVertexAttrib4f(6, 1, 0, 0, 0);  // weights
}

void InstallWorldCallbacks() {
    if (G().worldCallbacks) return;
    G().worldCallbacks = true;
    World& world = World::Get();
    world.OnSceneUnload([] {
        RenderSettings::ResetToDefaults();
        StaticBatcher::Clear();
        BakedLight::Clear();
    });
    world.OnSceneLoaded([] {
        StaticBatcher::Build();
        BakedLight::Build();
    });
    world.OnReset([] {
        RenderSettings::ResetToDefaults();
        StaticBatcher::Clear();
        BakedLight::Clear();
    });
}

RenderTexture& SceneTarget(glm::ivec2 size) {
    auto& target = G().sceneTarget;
    if (!target || target->width() != size.x || target->height() != size.y) {
        // 24-bit depth: 16 bits fight at the far end of a 300 m view.
        target = RenderTexture::Create(size.x, size.y, 24, TextureFormat::RGBA8);
        target->name = "scene";
    }
    return *target;
}

/// The scene's picture onto the output, encoded for the screen. The scene
/// target already holds sRGB bytes; at the output's own size they are copied
/// as they stand, which on a software rasteriser costs half the decode and
/// encode of every pixel.
void PresentScene(RenderTexture& scene, RenderTexture* output, glm::ivec2 outputSize) {
    bool sameSize = scene.width() == outputSize.x && scene.height() == outputSize.y;
    if (sameSize && gpu::SampleStoredBytes(scene, true)) {
        render::Blit(&scene, output, nullptr, -1, render::SrgbCopy::Keep);
        gpu::SampleStoredBytes(scene, false);
        return;
    }
    render::Blit(&scene, output, nullptr, -1, render::SrgbCopy::Encode);
}

bool ClearsWholePicture(const Camera& camera) {
    const Rect& r = camera.rect;
    bool whole = r.x <= 0 && r.y <= 0 && r.x + r.width >= 1 && r.y + r.height >= 1;
    return whole && (camera.clearFlags == CameraClear::Skybox || camera.clearFlags == CameraClear::SolidColor);
}

/// The screen cameras may draw straight into the window, which then encodes
/// as they write, when their picture would only be copied over as it is: at
/// the window's own size, nothing of theirs reading the picture, and the
/// first of them clearing all of it (the picture keeps what the last frame
/// left outside a camera's part, a swapped window does not). This saves the
/// copy, and the wait for the finished picture before it.
bool CanDrawStraight(RenderTexture* output, glm::ivec2 outputSize, glm::ivec2 internal) {
    if (output || internal != outputSize || !gpu::WindowEncodingSwitchable()) return false;
    bool first = true;
    for (Camera* camera : Camera::allCameras()) {
        if (!camera->IsActiveAndEnabled() || camera->targetTexture) continue;
        if (first && !ClearsWholePicture(*camera)) return false;
        if (render::UsesItsPicture(*camera)) return false;
        first = false;
    }
    return !first;
}

/// Every camera, the picture scaled onto the output, then the screen-space
/// batches. The output holds sRGB bytes as they are written.
void DrawFrameInto(RenderTexture* output, glm::ivec2 outputSize, float renderScale) {
    glm::ivec2 internal = glm::max(glm::ivec2(glm::round(Vec2(outputSize) * renderScale)), glm::ivec2(1));
    bool straight = CanDrawStraight(output, outputSize, internal);
    RenderTexture* scene = straight ? nullptr : &SceneTarget(internal);
    gpu::SetWindowEncodes(straight);
    bool drewScreen = false;
    for (Camera* camera : Camera::allCameras()) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (RenderTexture* own = camera->targetTexture.get()) {
            render::RenderCamera(*camera, own, {own->width(), own->height()});
        } else {
            bool drew = render::RenderCamera(*camera, scene, internal);
            // The picture keeps the last frame's where a camera drew nothing; the window does not.
            drewScreen |= drew || scene;
        }
        ++render::Stats().cameras;
    }
    gpu::SetWindowEncodes(false);
    render::SetCurrentTarget(output);
    gpu::BindTarget(output);
    gpu::Viewport(0, 0, outputSize.x, outputSize.y);
    if (drewScreen && !straight) {
        PresentScene(*scene, output, outputSize);
    } else if (!drewScreen) {
        gpu::Clear(true, true, Color::Black());
    }
    render::MarkPart(Graphics::FramePart::Present);
    glm::ivec2 screen = Graphics::ScreenSize();
    render::DrawScreenBatches(outputSize, Vec2(outputSize) / Vec2(glm::max(screen, glm::ivec2(1))));
    render::MarkPart(Graphics::FramePart::Interface);
}

void WritePng(const std::string& path, const std::vector<uint8_t>& bottomUp, int width, int height) {
    std::vector<uint8_t> topDown(bottomUp.size());
    size_t row = size_t(width) * 4;
    for (int y = 0; y < height; ++y) std::memcpy(&topDown[row * y], &bottomUp[row * (height - 1 - y)], row);
    if (!stbi_write_png(path.c_str(), width, height, 4, topDown.data(), int(row)))
        Log::Error("Screenshot '{}' cannot be written", path);
    else
        Log::Info("Screenshot saved to {} ({}x{})", path, width, height);
}

void TakeScreenshot(const ScreenshotRequest& request) {
    glm::ivec2 size = Graphics::ScreenSize() * request.factor;
    auto output = RenderTexture::Create(size.x, size.y, 0, TextureFormat::RGBA8);
    output->srgb = false;  // holds the encoded bytes the file wants
    output->name = "screenshot";
    if (!gpu::EnsureFramebuffer(*output)) {
        Log::Error("Screenshot '{}': a {}x{} picture cannot be drawn", request.path, size.x, size.y);
        return;
    }
    auto keep = G().sceneTarget;
    G().sceneTarget.reset();
    DrawFrameInto(output.get(), size, 1.0f);
    G().sceneTarget = keep;
    WritePng(request.path, output->ReadPixels(), size.x, size.y);
}

}  // namespace

namespace Graphics {

bool Init() {
    auto& g = G();
    if (g.ready) return true;
    if (!Platform::HasWindow() || !Platform::GetProcAddress("glGetString")) {
        Log::Error("Graphics: no window with an OpenGL ES context to draw into");
        return false;
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!IsEs3(version)) {
        Log::Error("Graphics: the game needs OpenGL ES 3.0, and the driver offers {}",
                   version ? version : "no OpenGL ES at all");
        return false;
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    g.device = std::string(version) + (renderer ? std::string(" (") + renderer + ")" : "");
    gpu::SetContext(++g.contextCounter);
    gpu::SetFlushWhenIdle(FillsOnCpuThreads(renderer));
    gpu::SetWindowFramebuffer(0);
    gpu::ResetState();
    SetConstantAttributes();
    g.sceneTarget.reset();
    InstallWorldCallbacks();
    g.drawHook = World::Get().AddHook(Phase::Draw, [] { RenderFrame(); });
    ScreenCapture::SetAvailable(true);
    g.swapHook = World::Get().AddHook(Phase::FrameEnd, [] { Platform::SwapWindow(); });
    Screen::Refresh();
    g.ready = true;
    Log::Info("Graphics: {}", g.device);
    return true;
}

void Shutdown() {
    auto& g = G();
    if (!g.ready) return;
    World::Get().RemoveHook(g.drawHook);
    World::Get().RemoveHook(g.swapHook);
    StaticBatcher::Clear();
    g.sceneTarget.reset();
    g.windowImage.reset();
    render::ReleaseTemporaries();
    g.ready = false;
    g.screenshot.reset();
    gpu::SetFlushWhenIdle(false);
    gpu::SetContext(0);
}

bool IsReady() { return G().ready; }
std::string DeviceName() { return G().device; }

glm::ivec2 ScreenSize() { return glm::max(Screen::size(), glm::ivec2(1)); }

void RenderFrame() {
    auto& g = G();
    if (!g.ready) return;
    // The last frame may still be on its way to the screen, with the context.
    Platform::HoldContext();
    // Pictures asked for through the engine-wide queue (the test driver, the screenshot tool).
    for (auto& request : ScreenCapture::TakePending()) CaptureScreenshot(request.path, request.sizeFactor);
    g.stats = {};
    if (g.split) {
        glFinish();
        g.lastMark = SplitClock::now();
    }
    Renderer::SetCurrentFrame(++g.frameNumber);
    gpu::ResetState();
    glm::ivec2 drawable = glm::max(Platform::DrawableSize(), glm::ivec2(1));
    if (gpu::WindowEncodes()) {
        // The interface blends in sRGB as it was designed, which a window
        // that encodes every write cannot do: the frame is put together in a
        // picture of encoded bytes and copied over decoded, so the window
        // writes the same bytes back.
        auto& image = g.windowImage;
        if (!image || image->width() != drawable.x || image->height() != drawable.y) {
            image = RenderTexture::Create(drawable.x, drawable.y, 0, TextureFormat::RGBA8);
            image->srgb = false;
            image->name = "window";
        }
        DrawFrameInto(image.get(), drawable, QualitySettings::renderScale());
        render::SetCurrentTarget(nullptr);
        gpu::BindTarget(nullptr);
        gpu::Viewport(0, 0, drawable.x, drawable.y);
        render::Blit(image.get(), nullptr, nullptr, -1, render::SrgbCopy::Decode);
        render::MarkPart(Graphics::FramePart::Present);
    } else {
        DrawFrameInto(nullptr, drawable, QualitySettings::renderScale());
    }
    if (g.screenshot) {
        TakeScreenshot(*g.screenshot);
        g.screenshot.reset();
    }
    render::SetCurrentTarget(nullptr);
    gpu::BindTarget(nullptr);
    render::ReleaseTemporaries();
    Draw2D::Clear();
    g.lastStats = g.stats;
}

void Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
    if (!G().ready) return;
    bool toWindow = !destination && !render::CurrentTarget();
    render::Blit(source, destination ? destination : render::CurrentTarget(), material, pass,
                 toWindow && !gpu::WindowEncodes() ? render::SrgbCopy::Encode : render::SrgbCopy::Keep);
}

void CaptureScreenshot(const std::string& path, int factor) {
    G().screenshot = ScreenshotRequest{path, math::Clamp(factor, 1, kMaxScreenshotFactor)};
}

std::vector<uint8_t> ReadScreen() {
    if (!G().ready) return {};
    glm::ivec2 size = glm::max(Platform::DrawableSize(), glm::ivec2(1));
    std::vector<uint8_t> out(size_t(size.x) * size.y * 4);
    gpu::BindTarget(nullptr);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

void SaveScreen(const std::string& path) {
    if (!G().ready) return;
    glm::ivec2 size = glm::max(Platform::DrawableSize(), glm::ivec2(1));
    WritePng(path, ReadScreen(), size.x, size.y);
}

glm::u8vec4 ReadScreenPixel(int x, int y) {
    glm::u8vec4 pixel{0};
    if (!G().ready) return pixel;
    gpu::BindTarget(nullptr);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel[0]);
    return pixel;
}

const FrameStats& LastFrameStats() { return G().lastStats; }

void SetFrameSplit(bool on) { G().split = on; }

const char* FramePartName(FramePart part) { return kFramePartNames[size_t(part)]; }

}  // namespace Graphics

Graphics::FrameStats& render::Stats() { return G().stats; }

void render::MarkPart(Graphics::FramePart part) {
    auto& g = G();
    if (!g.split) return;
    glFinish();
    auto now = SplitClock::now();
    g.stats.partMs[size_t(part)] += std::chrono::duration<double, std::milli>(now - g.lastMark).count();
    g.lastMark = now;
}

}  // namespace eng

namespace eng {
namespace {

// Without a renderer the screen-space batches are never drawn, and so never
// dropped by the draw either: they go at the frame's end instead, or they
// pile up frame after frame.
int gHeadlessClearHook = 0;

void StartHeadless() {
    if (!gHeadlessClearHook) gHeadlessClearHook = World::Get().AddHook(Phase::FrameEnd, [] { Draw2D::Clear(); });
}

void StopHeadless() {
    if (gHeadlessClearHook) World::Get().RemoveHook(gHeadlessClearHook);
    gHeadlessClearHook = 0;
    Draw2D::Clear();
}

}  // namespace
}  // namespace eng

// Without a window (the simulation-only driver) there is nothing to draw
// into; with one, a device without OpenGL ES 3.0 ends the game with the reason.
KV_SERVICE(
    Graphics, eng::kGraphicsServiceOrder,
    [](const eng::Services::Context& context) {
        if (context.headless)
            eng::StartHeadless();
        else if (!eng::Graphics::Init())
            eng::Platform::Quit();
    },
    [] {
        eng::StopHeadless();
        eng::Graphics::Shutdown();
    });
