#include "engine/ui/Canvas.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace eng {

COMPONENT(Canvas, Component) {
    FIELD(sortingOrder);
    FIELD(scaleMode);
    FIELD(scaleFactor);
    FIELD(referenceResolution);
    FIELD(matchWidthOrHeight);
    // Before anything on the canvas asks for a rectangle.
    CREATE_ORDER(-1000);
}

void Canvas::OnCreate() {
    UiSystem::EnsureInstalled();
    RectTransform::Of(object());
}

float Canvas::UpdateScaleFactor(Vec2 screen) {
    if (scaleMode == CanvasScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0 &&
        screen.x > 0 && screen.y > 0) {
        // Blending in log space keeps 2x wider and 2x narrower symmetric.
        float widthLog = std::log2(screen.x / referenceResolution.x);
        float heightLog = std::log2(screen.y / referenceResolution.y);
        float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        scaleFactor = std::exp2(widthLog + (heightLog - widthLog) * match);
    }
    if (!(scaleFactor > 0)) scaleFactor = 1;
    return scaleFactor;
}

bool Canvas::isRootCanvas() const {
    for (Object* o = object().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Object* o = object().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::EffectiveOrder() const { return sortingOrder; }

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> canvases;
    for (Canvas* c : World::Get().FindObjectsOfType<Canvas>())
        if (c->enabled() && c->isRootCanvas()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace eng
