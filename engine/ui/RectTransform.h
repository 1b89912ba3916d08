#pragma once
// The rectangle of a UI element, laid out against its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of its own size), an
// anchored position and a size delta, both in canvas units. The object's own
// pose carries the result: its position is the pivot, which on a screen canvas
// is in screen pixels from the bottom left, and its accumulated scale includes
// the canvas scale. The layout is computed when asked and kept until the
// fields, the object's pose or the parent's rectangle change, so it is right in
// creation steps, on inactive elements and straight after a write.
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <cstdint>

namespace eng {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    /// The element's own rectangle around its pivot, in its local units.
    Rect rect();
    Vec2 size() { return rect().Size(); }

    // Writes that take effect at once (a plain field write does so at the next read).
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    /// Sets sizeDelta so the rectangle has this size with the current anchors.
    void SetSize(Vec2 size);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 newPivot);
    /// Corners relative to the anchor corners: offsetMin is the bottom left one.
    Vec2 offsetMin();
    Vec2 offsetMax();
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    /// Anchors spread over the whole parent, no offsets.
    void Stretch();

    /// The pivot's world position (screen pixels on a screen canvas), laid out
    /// first; the object's own position() is right once a layout pass or any
    /// read here has run since the last field write.
    Vec3 position();

    /// Screen pixels: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners();
    /// The screen pixels the corners span (axis-aligned).
    Rect ScreenRect();
    /// Inside the element's (possibly rotated) rectangle.
    bool ContainsScreenPoint(Vec2 screenPoint);

    /// Brings the object's pose in line with the fields and the parent.
    void Sync();
    /// Rises whenever the rectangle's size or place around the pivot changes.
    uint64_t layoutStamp();
    RectTransform* parentRect();
    /// The element's rectangle component, added when missing.
    static RectTransform& Of(Object& object);

protected:
    void OnCreate() override { Sync(); }

private:
    struct Inputs {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        bool operator==(const Inputs&) const = default;
    };
    Inputs CurrentInputs() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
    void SyncAsRootCanvas(Canvas& canvas);
    void SyncAgainst(const Rect& parentRect, uint64_t parentStamp);
    void SetRect(const Rect& r);
    Rect ParentRectForLayout(RectTransform* parent);

    Rect rect_;
    uint64_t stamp_ = 1;
    bool laidOut_ = false;
    Inputs last_{};
    Vec3 lastLocal_{0};
    uint64_t lastParentStamp_ = 0;
    Object* lastParentObject_ = nullptr;
    Ref<RectTransform> parent_;
    bool parentLooked_ = false;
    Vec2 lastScreen_{0};
    float lastScale_ = 0;
    uint64_t cornersPoseStamp_ = ~0ull;
    uint64_t cornersStamp_ = 0;
    std::array<Vec2, 4> corners_{};
};

}  // namespace eng
