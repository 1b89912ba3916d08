#pragma once
// The scene's look: fog, the ambient light that unbaked surfaces get where no
// baked light lies under them, and the sky. A scene sets them through a
// SceneRenderSettings component; each scene load starts from the defaults.
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Enum.h"

#include <memory>

namespace eng {

class Material;

KV_ENUM(FogMode, Linear, Exponential, ExponentialSquared);

struct RenderSettings {
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::Linear;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
    /// Metres from the camera; linear fog only.
    static inline float fogStartDistance = 0;
    static inline float fogEndDistance = 300;
    static inline float fogDensity = 0.01f;
    static inline Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    static inline std::shared_ptr<Material> skybox;

    static void ResetToDefaults();
};

/// Puts its values into RenderSettings when created (scene data).
class SceneRenderSettings : public Component {
public:
    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    float fogDensity = 0.01f;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    std::shared_ptr<Material> skybox;

    void OnCreate() override;
};

}  // namespace eng
