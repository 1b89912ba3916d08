#pragma once
// How much the renderer spends: three levels from 0 (lightest) to 2, and an
// internal render scale. The values survive scene loads.
#include "engine/scene/ClassWide.h"

namespace eng {

struct QualitySettings {
    static constexpr int kLevels = 3;
    static int level();
    /// Clamped to 0..2; sets the per-level values below.
    static void SetQualityLevel(int level);
    static const char* LevelName(int level);

    /// Point lights that light one object (at most kMaxPointLights).
    static int pixelLightCount();
    /// Multiplies the screen height at which a level of detail changes (higher keeps detail longer).
    static float lodBias();
    /// Fraction of particles emitted (light levels emit fewer).
    static float particleFraction();
    /// Mip levels skipped at upload (0 keeps full-size pictures).
    static int textureMipSkip();
    /// Texels of the full-size picture either side of a sample that filtering
    /// may read when the sharpest level drawn is sampled (a texel there spans
    /// 2^skip of them): pictures cut to their visible parts keep this margin.
    static int filterReach();

    /// Internal render size as a fraction of the screen (0.25..1); the picture is scaled up.
    static float renderScale();
    static void SetRenderScale(float scale);

    static constexpr int kMaxPointLights = 4;
};

}  // namespace eng
