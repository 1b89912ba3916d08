// What UI clips may animate: an element's anchored position and scale, and a
// graphic's alpha (log bars sliding in, banners fading, panels popping up).
#include "engine/animation/AnimatedProperties.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

const bool kRegistered = [] {
    AnimatedProperties::Register<RectTransform>(
        "uiPosition", [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, Vec2 p) { r.anchoredPosition = p; });
    AnimatedProperties::Register<RectTransform>(
        "uiScale", [](RectTransform& r) { return r.object().localScale(); },
        [](RectTransform& r, Vec3 s) { r.object().SetLocalScale(s); });
    AnimatedProperties::Register<Graphic>(
        "alpha", [](Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; });
    return true;
}();

}  // namespace
}  // namespace eng
