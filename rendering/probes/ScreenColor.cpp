#include "rendering/probes/ScreenColor.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Reflection.h"

namespace game {

COMPONENT(ScreenColor, Component) {
    FIELD(blendMode);
    FIELD(intensity);
    FIELD(mainColor);
    FIELD(overlayShader);
}

namespace {
/// The identity 2 x 2 matrix, row by row, that the shader applies to the picture's coordinates.
const Vec4 kWholePicture{1, 0, 0, 1};
}  // namespace

bool ScreenColor::CheckResources() {
    // Image effects always run on the devices the game starts on; what can
    // fail is the tint shader itself.
    if (!overlayShader || !overlayShader->isSupported()) return false;
    if (!overlayMaterial || overlayMaterial->shader() != overlayShader)
        overlayMaterial = std::make_shared<Material>(overlayShader);
    return true;
}

void ScreenColor::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    if (!CheckResources()) {
        SetEnabled(false);
        Graphics::Blit(source, destination);
        return;
    }
    overlayMaterial->SetVector("_UV_Transform", kWholePicture);
    overlayMaterial->SetFloat("_Intensity", intensity);
    overlayMaterial->SetColor("_Color", mainColor);
    Graphics::Blit(source, destination, overlayMaterial.get(), static_cast<int>(blendMode));
}

}  // namespace game
