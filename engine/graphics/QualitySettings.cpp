/*
 * Keeps the chosen level and the render scale in two class-wide values and answers the per-level
 * queries from one row of a constant table. The setters clamp before storing, which is why Current
 * can index the table without a check.
 */
#include "engine/graphics/QualitySettings.h"

#include "engine/core/Maths.h"

#include <array>

namespace eng {

namespace {

struct Level {
    const char* name;
    int pixelLights;
    float lodBias;
    float particles;
    int mipSkip;
};

// Light draws half-size pictures, one point light an object and fewer particles.
constexpr std::array<Level, QualitySettings::kLevels> kLevelTable{{
    {"Fast", 1, 0.6f, 0.5f, 1},
    {"Good", 2, 1.0f, 0.75f, 0},
    {"Fantastic", QualitySettings::kMaxPointLights, 1.5f, 1.0f, 0},
}};

// The initial value bypasses the clamp, so it must itself be a valid row; it is the last one, the
// heaviest level.
ClassWide<int> gLevel{QualitySettings::kLevels - 1};
ClassWide<float> gRenderScale{1.0f};

constexpr float kMinRenderScale = 0.25f;

const Level& Current() { return kLevelTable[size_t(gLevel.get())]; }

}  // namespace

int QualitySettings::level() { return gLevel; }
void QualitySettings::SetQualityLevel(int level) { gLevel = math::Clamp(level, 0, kLevels - 1); }
const char* QualitySettings::LevelName(int level) {
    return kLevelTable[size_t(math::Clamp(level, 0, kLevels - 1))].name;
}
int QualitySettings::pixelLightCount() { return Current().pixelLights; }
float QualitySettings::lodBias() { return Current().lodBias; }
float QualitySettings::particleFraction() { return Current().particles; }
int QualitySettings::textureMipSkip() { return Current().mipSkip; }
// Two texels of the level drawn, counted in full-size texels: 2 with no mip skipped, 4 with one.
int QualitySettings::filterReach() { return 2 << Current().mipSkip; }
float QualitySettings::renderScale() { return gRenderScale; }
void QualitySettings::SetRenderScale(float scale) { gRenderScale = math::Clamp(scale, kMinRenderScale, 1.0f); }

}  // namespace eng
