/*
 * On pre-render, one command list is kept on the camera, the two copies it fills are handed to the
 * affected materials, and the step globals are set. OnStart has to find the shader first, since
 * CreateDepthRT builds its material from it. AddCommandBuffer makes the textures before the list
 * that writes to them, and does nothing while a list of that name is attached. A changed screen
 * size therefore goes through OnResolutionChange, which detaches the old list before asking for a
 * new one.
 */
#include "rendering/reflections/RE_SSR.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(RE_SSR, Component) {
    FIELD(DownscaleShader);
    FIELD(StepSpeed);
    FIELD(StepAccel);
    FIELD(AffectedMaterials);
    FIELD(CE);
}

namespace {
constexpr int kColorDepthBits = 16;
}  // namespace

// Starting from the current size keeps the first pre-render from taking it for a change.
RE_SSR::RE_SSR() : ReferenceScreenWidth(Screen::width()), ReferenceScreenHeight(Screen::height()) {}

void RE_SSR::OnStart() {
    // A shader already set in the field wins over the lookup by name.
    if (!DownscaleShader) DownscaleShader = Shader::Find(kDownscaleShaderName);
    if (!DownscaleShader) {
        // Without it the depth copy would be a lit picture, not depth.
        Log::Error("RE_SSR on '{}': no shader '{}', so no reflections", object().Path(), kDownscaleShaderName);
        SetEnabled(false);
        return;
    }
    // The camera asks for its depth now, not at its first draw, so the
    // camera is the same in a run that draws nothing.
    if (auto* camera = object().GetComponent<Camera>()) camera->depthTextureMode |= DepthTextureMode::kDepth;
}

void RE_SSR::OnPreRender() {
    if (auto* camera = object().GetComponent<Camera>()) AddCommandBuffer(*camera);
    if (!enabled()) return;  // the depth copy may have found no format
    for (auto& material : AffectedMaterials) {
        if (!material) continue;
        material->SetTexture("_ScreenCopy", ScreenCopy);
        material->SetTexture("_CameraDepthTexture", DepthCopy);
    }
    // Set again at every pre-render, so a step value changed while running takes effect at once.
    Shader::SetGlobalFloat("_StepSpeed", StepSpeed);
    Shader::SetGlobalFloat("_StepAccel", StepAccel);
    if (Screen::width() != ReferenceScreenWidth || Screen::height() != ReferenceScreenHeight) {
        OnResolutionChange();
        ReferenceScreenWidth = Screen::width();
        ReferenceScreenHeight = Screen::height();
    }
}

// Compares names at the event CE alone, so a list of this name attached there by another component
// counts too.
bool RE_SSR::HasBuffer(const Camera& camera) const {
    for (const auto& list : camera.GetCommandLists(CE))
        if (list->name == kBufferName) return true;
    return false;
}

void RE_SSR::AddCommandBuffer(Camera& camera) {
    if (HasBuffer(camera)) return;
    CreateColorRT(camera, Screen::width(), Screen::height());
    CreateDepthRT();
    // CreateDepthRT disables the component when no format fits; going on would build a blit
    // without its target and material.
    if (!enabled()) return;
    camera.depthTextureMode |= DepthTextureMode::kDepth;
    SSRCommandBuffer = std::make_shared<CommandList>(std::string(kBufferName));
    SSRCommandBuffer->Blit(BlitSource::CurrentTarget(), ScreenCopy);
    SSRCommandBuffer->Blit(BlitSource::CurrentTarget(), DepthCopy, DownscaleDepthMaterial);
    ReferenceCamera = &camera;
    camera.AddCommandList(CE, SSRCommandBuffer);
}

// The size arguments are ignored. A camera with a 512 by 256 target gets a copy of that size,
// whatever the screen measures.
void RE_SSR::CreateColorRT(Camera& camera, int /*width*/, int /*height*/) {
    glm::ivec2 size = camera.targetTexture ? glm::ivec2(camera.targetTexture->width(), camera.targetTexture->height())
                                           : Screen::size();
    if (ScreenCopy && ScreenCopy->width() == size.x && ScreenCopy->height() == size.y) return;
    ScreenCopy.reset();  // the old copy goes before the new one is made
    ScreenCopy = RenderTexture::Create(size.x, size.y, kColorDepthBits, TextureFormat::RGBA8);
    ScreenCopy->name = "screen copy";
    ReferenceCamera = &camera;
    // This is the screen's size even when the copy has the target's, because OnPreRender compares
    // it with the screen.
    ReferenceScreenWidth = Screen::width();
    ReferenceScreenHeight = Screen::height();
}

void RE_SSR::CreateDepthRT() {
    glm::ivec2 size = Screen::size();
    if (DepthCopy && DepthCopy->width() == size.x && DepthCopy->height() == size.y) return;
    TextureFormat format = TextureFormat::R16F;
    if (!RenderTexture::SupportsFormat(format)) {
        format = TextureFormat::R8;
        if (!RenderTexture::SupportsFormat(format)) {
            SetEnabled(false);
            return;
        }
    }
    DepthCopy.reset();
    DepthCopy = RenderTexture::Create(size.x, size.y, 0, format);
    DepthCopy->name = "depth copy";
    // Made along with the texture, so the early return above keeps the old material as well.
    DownscaleDepthMaterial = std::make_shared<Material>(DownscaleShader);
}

// Does nothing until a camera is recorded. A copy that already has the right size, such as one
// made for a target texture, is kept, while the list is rebuilt around it.
void RE_SSR::OnResolutionChange() {
    if (!ReferenceCamera) return;
    ReferenceCamera->RemoveCommandList(CE, SSRCommandBuffer);
    SSRCommandBuffer.reset();
    AddCommandBuffer(*ReferenceCamera);
}

}  // namespace game
