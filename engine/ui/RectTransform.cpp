/*
 * Computes a UI element's rectangle on demand and writes the resulting place to its object. Reads
 * of the rectangle call Sync first, which brings the parent chain up to date before this element;
 * a root canvas is fitted to the screen instead. The remembered fields, local position and parent
 * stamp tell whether anything changed, and a changed rectangle raises stamp_, which is how
 * children notice it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"

#include <algorithm>

namespace eng {

COMPONENT(RectTransform, Component) {
    FIELD(anchorMin);
    FIELD(anchorMax);
    FIELD(pivot);
    FIELD(anchoredPosition);
    FIELD(sizeDelta);
    CREATE_ORDER(-1001);
}

RectTransform& RectTransform::Of(Object& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() {
    Object* parentObject = object().parent();
    // The lookup is cached but repeated while no parent rectangle is known, so one added to the
    // parent later is picked up. lastParentObject_ is left for Sync to update, because Sync must
    // still see that the parent changed.
    if (!parentLooked_ || parentObject != lastParentObject_ || (parent_.Get() == nullptr && parentObject)) {
        parent_ = parentObject ? parentObject->GetComponent<RectTransform>() : nullptr;
        parentLooked_ = true;
    }
    return parent_.Get();
}

Rect RectTransform::ParentRectForLayout(RectTransform* parent) {
    if (parent) return parent->rect_;
    // Outside any canvas the screen is the parent.
    Vec2 screen = UiScreen::Size();
    return {0, 0, screen.x, screen.y};
}

void RectTransform::Sync() {
    RectTransform* parent = parentRect();
    // A canvas counts as root only if its parent has no rectangle; a nested one is laid out like
    // any other element.
    if (!parent) {
        if (auto* canvas = object().GetComponent<Canvas>()) {
            SyncAsRootCanvas(*canvas);
            return;
        }
    }
    // The parent goes first, because its rect_ and stamp_ are read just below and must be current.
    if (parent) parent->Sync();
    Object* parentObject = object().parent();
    uint64_t parentStamp = parent ? parent->stamp_ : 0;
    if (parentObject != lastParentObject_) {
        lastParentObject_ = parentObject;
        lastParentStamp_ = ~parentStamp;  // a new parent always lays out anew
    }
    SyncAgainst(ParentRectForLayout(parent), parentStamp);
}

void RectTransform::SyncAgainst(const Rect& parentRect, uint64_t parentStamp) {
    Inputs now = CurrentInputs();
    Vec3 local = object().localPosition();
    bool fieldsChanged = !(now == last_);
    bool parentChanged = parentStamp != lastParentStamp_;
    bool moved = local != lastLocal_;
    if (laidOut_ && !fieldsChanged && !parentChanged && !moved) return;

    Vec2 parentMin = parentRect.Position();
    Vec2 parentSize = parentRect.Size();
    Vec2 anchorLow = parentMin + anchorMin * parentSize;
    Vec2 anchorHigh = parentMin + anchorMax * parentSize;
    // The anchored position is measured from this point. If it lies at x 100 and the object was
    // moved to local x 130, anchoredPosition.x becomes 30.
    Vec2 anchorReference = anchorLow + (anchorHigh - anchorLow) * pivot;
    // A pose written on the object (SetPosition, SetParent) moves the element;
    // a written anchored position wins over it.
    if (laidOut_ && moved && anchoredPosition == last_.anchoredPosition)
        anchoredPosition = Vec2(local) - anchorReference;

    // sizeDelta adds to the span between the anchors. With anchors 0 to 1 in a parent 800 wide and
    // sizeDelta.x -40 the width is 760, and a pivot of 0.5 makes the rectangle run from -380 to
    // 380.
    Vec2 size = (anchorHigh - anchorLow) + sizeDelta;
    SetRect({-size.x * pivot.x, -size.y * pivot.y, size.x, size.y});
    Vec3 placed(anchorReference + anchoredPosition, local.z);
    // Read again, since anchoredPosition may have changed above; storing `now` would look like a
    // field write at the next Sync.
    last_ = CurrentInputs();
    lastParentStamp_ = parentStamp;
    // Remembering the placed position keeps the element's own write below from being taken for an
    // outside move.
    lastLocal_ = placed;
    laidOut_ = true;
    if (placed != local) object().SetLocalPosition(placed);
}

void RectTransform::SyncAsRootCanvas(Canvas& canvas) {
    Vec2 screen = UiScreen::Size();
    float scale = canvas.UpdateScaleFactor(screen);
    Vec3 centre(screen * 0.5f, 0);
    Object& o = object();
    // The pose is checked along with screen and scale, so a root canvas moved from outside is put
    // back. The scale tolerance is relative because the accumulated scale need not match to the
    // last bit.
    bool placedRight = o.position() == centre && o.rotation() == Quat(1, 0, 0, 0) &&
                       std::abs(o.lossyScale().x - scale) < 1e-6f * scale;
    if (laidOut_ && placedRight && screen == lastScreen_ && scale == lastScale_) return;
    // A root canvas covers the screen whatever its parent's pose.
    Vec2 size = screen / scale;
    // The layout fields are overwritten here, so values written to them on a root canvas do not
    // last. A 1920 by 1080 screen at scale 1.5 gives a size of 1280 by 720 units.
    anchorMin = Vec2(0);
    anchorMax = Vec2(0);
    pivot = Vec2(0.5f);
    anchoredPosition = Vec2(0);
    sizeDelta = size;
    SetRect({-size.x * 0.5f, -size.y * 0.5f, size.x, size.y});
    if (!placedRight) {
        o.SetRotation(Quat(1, 0, 0, 0));
        Vec3 parentScale = o.parent() ? o.parent()->lossyScale() : Vec3(1);
        // Dividing by the parent's scale makes the accumulated one come out right: 1.5 under a
        // parent scaled by 3 needs a local 0.5.
        o.SetLocalScale(Vec3(scale) / parentScale);
        o.SetPosition(centre);
    }
    last_ = CurrentInputs();
    lastLocal_ = o.localPosition();
    lastScreen_ = screen;
    lastScale_ = scale;
    laidOut_ = true;
}

void RectTransform::SetRect(const Rect& r) {
    // An equal rectangle keeps its stamp, so children need not lay out again. The first layout
    // always counts, which is why callers set laidOut_ only after this call.
    if (r == rect_ && laidOut_) return;
    rect_ = r;
    ++stamp_;
}

Rect RectTransform::rect() {
    Sync();
    return rect_;
}

uint64_t RectTransform::layoutStamp() {
    Sync();
    return stamp_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    Sync();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Sync();
}

void RectTransform::SetSize(Vec2 wanted) {
    Vec2 current = rect().Size();
    // Adding the difference works for stretched anchors too: a width of 760 with sizeDelta.x -40,
    // wanted at 700, gives -100.
    sizeDelta += wanted - current;
    Sync();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Sync();
}

void RectTransform::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    Sync();
}

Vec2 RectTransform::offsetMin() {
    Sync();
    return anchoredPosition - sizeDelta * pivot;
}

Vec2 RectTransform::offsetMax() {
    Sync();
    return anchoredPosition + sizeDelta * (Vec2(1) - pivot);
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    Vec2 change = offset - offsetMin();
    sizeDelta -= change;
    // Keeps the opposite corner still: at pivot 0.25 a change of 10 takes 10 off the width and
    // moves the pivot by 7.5, so offsetMax stays the same.
    anchoredPosition += change * (Vec2(1) - pivot);
    Sync();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    Vec2 change = offset - offsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
    Sync();
}

void RectTransform::Stretch() {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    anchoredPosition = Vec2(0);
    sizeDelta = Vec2(0);
    Sync();
}

Vec3 RectTransform::position() {
    Sync();
    return object().position();
}

std::array<Vec2, 4> RectTransform::WorldCorners() {
    Sync();
    // Read after Sync, which may move the object. Both stamps are needed, since the rectangle can
    // change around a pivot that stays in place.
    uint64_t pose = object().poseStamp();
    if (pose == cornersPoseStamp_ && stamp_ == cornersStamp_) return corners_;
    const Mat4& toWorld = object().localToWorld();
    Vec2 lo = rect_.Position(), hi = lo + rect_.Size();
    // The corners go around the rectangle, so neighbours form its edges; ContainsScreenPoint
    // relies on that order.
    const Vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    for (int i = 0; i < 4; ++i) corners_[i] = Vec2(toWorld * Vec4(local[i], 0, 1));
    cornersPoseStamp_ = pose;
    cornersStamp_ = stamp_;
    return corners_;
}

Rect RectTransform::ScreenRect() {
    auto c = WorldCorners();
    Vec2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) {
    auto c = WorldCorners();
    // Inside a convex quad: the same side of every edge.
    float sign = 0;
    for (int i = 0; i < 4; ++i) {
        Vec2 edge = c[(i + 1) % 4] - c[i];
        Vec2 toPoint = screenPoint - c[i];
        float cross = edge.x * toPoint.y - edge.y * toPoint.x;
        // A point on an edge's line does not decide, so the border counts as inside. If no edge
        // decides, as when all corners coincide, the result is false.
        if (cross == 0) continue;
        if (sign == 0)
            sign = cross;
        else if ((cross > 0) != (sign > 0))
            return false;
    }
    return sign != 0;
}

}  // namespace eng
