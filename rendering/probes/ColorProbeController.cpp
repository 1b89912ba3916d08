#include "rendering/probes/ColorProbeController.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// The tint keeps the hue and saturation of the probes but not their
// brightness, so an overlay of it neither darkens nor lightens the picture.
constexpr float kTintBrightness = 0.5f;
}  // namespace

bool ColorProbeController::Init(const std::vector<ColorProbeData>* records) {
    // Each scene's manager hands over its own probes; keeping the first
    // scene's would tint later levels by positions that are not there.
    if (!records) return isReady;
    data = *records;
    node.get().clear();
    isReady = true;
    return true;
}

void ColorProbeController::SetMaxColorProbe(int count) { maxColorProbe = std::max(count, 0); }

void ColorProbeController::FindNearest(const Vec3& pos, float maxDistance) {
    node.get().clear();
    float limit = maxDistance * maxDistance;
    for (const ColorProbeData& record : data.get()) {
        Vec3 d = record.position - pos;
        float s = glm::dot(d, d);
        if (s <= limit) AddIfLess(s, record);
    }
    for (ColorProbeNode& n : node.get()) n.distance = std::sqrt(n.sqrDistance);
}

void ColorProbeController::AddIfLess(float sqrDistance, const ColorProbeData& record) {
    auto& list = node.get();
    ColorProbeNode added{record.position, record.color, sqrDistance, 0};
    if (list.empty()) {
        list.push_back(added);
        return;
    }
    // Strictly farther only: among equal distances the earlier probe stays ahead.
    auto farther =
        std::find_if(list.begin(), list.end(), [&](const ColorProbeNode& n) { return n.sqrDistance > sqrDistance; });
    if (farther != list.end()) {
        list.insert(farther, added);
        if (int(list.size()) > maxColorProbe) list.pop_back();
        return;
    }
    if (int(list.size()) < maxColorProbe) list.push_back(added);
}

Color ColorProbeController::Blend(float maxDistance, const Color& baseColor) {
    const auto& list = node.get();
    // A zero reach finds only probes at the point itself, at full weight.
    auto weight = [&](const ColorProbeNode& n) { return maxDistance > 0 ? 1 - n.distance / maxDistance : 1.0f; };
    if (list.size() == 1) return math::Lerp(baseColor, list.front().color, weight(list.front()));
    // Each nearer probe is already in the sum, so farther ones add less and
    // the total may pass 1; only its hue and saturation are kept.
    Color sum{0, 0, 0, 0};
    for (const ColorProbeNode& n : list) sum = sum + math::Lerp(sum, n.color, weight(n));
    return sum;
}

Color ColorProbeController::GetColor(const Vec3& receiverPos, float maxDistance, const Color& baseColor,
                                     const Color& invalidColor) {
    if (!isReady) {
        if (!isAlreadyLogged) Log::Info("ERROR: ColorProbeColntroller not initialized.");
        isAlreadyLogged = true;
        return invalidColor;
    }
    FindNearest(receiverPos, maxDistance);
    if (node.get().empty()) return invalidColor;
    Hsv hsv = math::RGBToHSV(Blend(maxDistance, baseColor));
    hsv.v = kTintBrightness;
    return math::HSVToRGB(hsv);
}

}  // namespace game
