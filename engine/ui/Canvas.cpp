/*
 * Works out a canvas's scale and which canvases are roots, and lists the roots in drawing order.
 * OnEnable and OnDisable keep a shared list up to date, which RootCanvasesInDrawOrder filters and
 * sorts instead of walking the scene. Finding a root climbs the parent chain.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/ui/HierarchyOrder.h"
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

namespace {

// The interface asks for the canvases several times a frame, and a walk of
// the whole scene costs more the more enemies stand in it.
EnabledList<Canvas>& Enabled() {
    static EnabledList<Canvas> canvases;
    return canvases;
}

}  // namespace

void Canvas::OnEnable() { Enabled().Add(this); }
void Canvas::OnDisable() { Enabled().Remove(this); }
// Removes it here too, so that the list keeps no pointer to a destroyed canvas.
Canvas::~Canvas() { Enabled().Remove(this); }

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
        // On a 2560x800 screen with a 1280x800 reference the logs are 1 and 0, so match 0 gives 2,
        // 0.5 gives about 1.41 and 1 gives 1.
        scaleFactor = std::exp2(widthLog + (heightLog - widthLog) * match);
    }
    // Written as a negation so that NaN is replaced by 1 as well as zero and negative values.
    if (!(scaleFactor > 0)) scaleFactor = 1;
    return scaleFactor;
}

bool Canvas::isRootCanvas() const {
    for (Object* o = object().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    // Overwritten at each canvas met on the way up, so the last one, the outermost, remains.
    Canvas* root = this;
    for (Object* o = object().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::EffectiveOrder() const { return sortingOrder; }

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    struct Entry {
        Canvas* canvas;
        std::vector<int> path;
    };
    // Paths are built once per canvas, not in each comparison. Among equal orders they compare
    // element by element: {0, 2} comes before {1}.
    std::vector<Entry> entries;
    for (Canvas* c : Enabled().items())
        if (c->IsActiveAndEnabled() && c->isRootCanvas()) entries.push_back({c, HierarchyPath(c->object())});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.path < b.path;
    });
    std::vector<Canvas*> canvases;
    canvases.reserve(entries.size());
    for (auto& e : entries) canvases.push_back(e.canvas);
    return canvases;
}

}  // namespace eng
