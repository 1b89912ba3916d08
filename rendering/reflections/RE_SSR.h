#pragma once
#include "level/common/Game.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

/// On the player camera: feeds the reflective materials with a copy of the
/// finished picture and of its depth, made by a command list at the end of
/// the camera's rendering, and sets the globals that pace their ray steps.
class RE_SSR : public Component {
public:
    static constexpr std::string_view kBufferName = "RE Screen Space Reflections";
    static constexpr std::string_view kDownscaleShaderName = "Hidden/DownscaleDepth";

    /// The picture as last rendered: screen (or target) size, 16-bit depth.
    std::shared_ptr<RenderTexture> ScreenCopy;
    /// Its depth in one channel (half-float, else 8-bit), screen size.
    std::shared_ptr<RenderTexture> DepthCopy;
    std::shared_ptr<Shader> DownscaleShader;
    std::shared_ptr<Material> DownscaleDepthMaterial;
    Ref<Camera> ReferenceCamera;
    /// Values of the globals "_StepSpeed" and "_StepAccel".
    float StepSpeed = 0.02f;
    float StepAccel = 0.007f;
    /// The screen size the textures were made for.
    int ReferenceScreenWidth = 0;
    int ReferenceScreenHeight = 0;
    std::vector<std::shared_ptr<Material>> AffectedMaterials;
    CameraEvent CE = CameraEvent::AfterEverything;
    std::shared_ptr<CommandList> SSRCommandBuffer;

    RE_SSR();

    /// Makes ScreenCopy for the camera's target (or the screen) unless it has that size.
    void CreateColorRT(Camera& camera, int width = 0, int height = 0);
    /// Makes DepthCopy and its material unless it has the screen's size.
    void CreateDepthRT();
    /// Attaches the copying list to the camera, once.
    void AddCommandBuffer(Camera& camera);
    /// Rebuilds the textures and the list for a new screen size.
    void OnResolutionChange();

protected:
    void OnStart() override;
    void OnPreRender() override;

private:
    bool HasBuffer(const Camera& camera) const;
};

}  // namespace game
