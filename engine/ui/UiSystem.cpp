/*
 * Lays out the root canvases, flattens their trees into a sorted list of graphics and draws it.
 * Layout runs once before pointers are processed and again before drawing. CollectGraphics takes
 * forHits, because a mask's hidden graphic is left out of drawing but still listed for hits.
 */
#include "engine/ui/UiSystem.h"

#include "engine/graphics/Draw2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LegacyScreen.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng::UiSystem {

namespace {

bool installed = false;

void LayoutTree(Object& object) {
    if (!object.activeSelf()) return;
    // Children go first, so a parent's controller works on children already laid out.
    for (auto& child : object.children()) LayoutTree(*child);
    for (auto& c : object.components()) {
        if (c->lifecycle().destroyed) continue;
        // Every pose is brought up to date, so game code reading positions sees this frame's layout.
        if (auto* rect = dynamic_cast<RectTransform*>(c.get())) rect->Sync();
        if (!c->enabled()) continue;
        if (auto* controller = dynamic_cast<LayoutController*>(c.get())) controller->UpdateLayout();
    }
}

// Rectangles that do not overlap give a zero size, never a negative one: 0 to 10 against 20 to 30
// becomes 20 to 20.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

struct Walk {
    bool forHits;
    std::vector<DrawnGraphic>& out;

    // Layer and clip are passed by value, so a change reaches the object's subtree but not its
    // siblings.
    void Visit(Object& object, int layer, bool clipped, Rect clip) {
        if (!object.activeSelf()) return;
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) layer = canvas->sortingOrder;
        Mask* mask = object.GetComponent<Mask>();
        if (mask && !mask->enabled()) mask = nullptr;
        RectMask* rectMask = object.GetComponent<RectMask>();
        if (rectMask && !rectMask->enabled()) rectMask = nullptr;
        bool hideOwnGraphic = mask && !mask->showMaskGraphic && !forHits;
        for (auto& c : object.components()) {
            if (c->lifecycle().destroyed || !c->enabled()) continue;
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (graphic && !hideOwnGraphic) out.push_back({graphic, layer, clipped, clip});
        }
        // Done after the object's own graphics are collected, so a mask clips its descendants and
        // not itself. Nested masks can only narrow the clip.
        if (mask || rectMask) {
            Rect own = RectTransform::Of(object).ScreenRect();
            clip = clipped ? Intersect(clip, own) : own;
            clipped = true;
        }
        for (auto& child : object.children()) Visit(*child, layer, clipped, clip);
    }
};

void DrawGraphic(const DrawnGraphic& drawn, UiMesh& mesh) {
    // One mesh is reused for all graphics, so the previous one's vertices and texture must go
    // first.
    mesh.Clear();
    drawn.graphic->Populate(mesh);
    if (mesh.vertices.empty()) return;
    const Mat4& toScreen = drawn.graphic->object().localToWorld();
    // Moves the vertices in place from local units to the screen, where the clip rectangle also
    // is.
    for (auto& v : mesh.vertices) v.position = Vec2(toScreen * Vec4(v.position, 0, 1));
    Draw2D::SetLayer(drawn.layer);
    if (drawn.clipped) Draw2D::PushClip(drawn.clip);
    Draw2D::Triangles(mesh.vertices, mesh.texture);
    if (drawn.clipped) Draw2D::PopClip();
}

}  // namespace

void EnsureInstalled() {
    if (installed) return;
    installed = true;
    World& world = World::Get();
    world.AddHook(Phase::UiEvents, [] {
        // Comes first so that pointers are tested against current rectangles.
        UpdateLayout();
        EventSystem::ProcessPointers();
    });
    world.AddHook(Phase::Draw, [] { Draw(); });
    world.OnReset([] { EventSystem::ResetPointers(); });
}

void UpdateLayout() {
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) LayoutTree(canvas->object());
}

// The sort is stable, so graphics on the same layer keep their tree order, parents before
// children.
std::vector<DrawnGraphic> CollectGraphics(bool forHits) {
    std::vector<DrawnGraphic> out;
    Walk walk{forHits, out};
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        walk.Visit(canvas->object(), canvas->sortingOrder, false, {});
    // Canvases nested with their own order move their trees between the others.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.layer < b.layer; });
    return out;
}

void Draw() {
    // Picks up changes made since the layout in the UiEvents hook.
    UpdateLayout();
    UiMesh mesh;
    for (auto& drawn : CollectGraphics()) DrawGraphic(drawn, mesh);
    // From the world's schedule, not a walk of every object's components.
    World::Get().RunStep(kStepGui, &Component::OnGui, "GUI");
    LegacyScreen::DrawAll();
    // Resets the layer, so later drawing does not inherit the last canvas's.
    Draw2D::SetLayer(0);
}

}  // namespace eng::UiSystem
