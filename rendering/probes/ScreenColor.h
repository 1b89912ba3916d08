#pragma once
#include "level/common/Game.h"

#include "engine/core/Maths.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"

#include <memory>

namespace game {

/// How the tint goes over the picture: the pass of the tint shader, in this order.
KV_ENUM(OverlayBlendMode, Additive, ScreenBlend, Multiply, Overlay, AlphaBlend);

/// An image effect on a camera that blends one colour over the rendered picture.
class ScreenColor : public Component {
public:
    OverlayBlendMode blendMode = OverlayBlendMode::Overlay;
    float intensity = 1;
    /// The tint; a receiver on the same camera keeps it up to date.
    Color mainColor = Color::White();
    std::shared_ptr<Shader> overlayShader;
    /// Made from the shader at the first check.
    std::shared_ptr<Material> overlayMaterial;

protected:
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

private:
    /// Whether the effect can run here; makes the material the first time.
    bool CheckResources();
};

}  // namespace game
