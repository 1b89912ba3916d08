/*
 * Lines up a group's active children in a column or row, then can resize the group to fit them. A
 * cursor starts at the leading padding and grows by each child's current size; both the placing
 * and the final length come from it. Child sizes along that direction are read, not worked out, so
 * they must be settled first.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

COMPONENT(LayoutGroup, Component) {
    FIELD(padding);
    FIELD(spacing);
    FIELD(childForceExpand);
    FIELD(fitContent);
}
COMPONENT(VerticalLayoutGroup, LayoutGroup) {}
COMPONENT(HorizontalLayoutGroup, LayoutGroup) {}

void LayoutGroup::OnCreate() { UiSystem::EnsureInstalled(); }

void LayoutGroup::UpdateLayout() {
    RectTransform& self = RectTransform::Of(object());
    float left = padding.x, right = padding.y, top = padding.z, bottom = padding.w;
    const bool vertical = isVertical();
    float cursor = vertical ? top : left;
    int placed = 0;
    for (auto& childObject : object().children()) {
        if (!childObject->activeSelf()) continue;
        RectTransform& child = RectTransform::Of(*childObject);
        // Spacing goes only between children, so none is left at the end.
        if (placed++) cursor += spacing;
        Vec2 size = child.rect().Size();
        Vec2 pivot = child.pivot;
        if (vertical) {
            // Hung from the top left corner of the group.
            if (childForceExpand) {
                child.anchorMin = {0, 1};
                child.anchorMax = {1, 1};
                child.sizeDelta = {-(left + right), size.y};
                // With padding 10 left and 20 right and a centred pivot, x is 10 - 15 = -5: in a
                // group 100 wide the child spans 10 to 80, its middle 5 left of the group's.
                child.anchoredPosition = {left - (left + right) * pivot.x, -(cursor + size.y * (1 - pivot.y))};
            } else {
                child.anchorMin = child.anchorMax = {0, 1};
                child.anchoredPosition = {left + size.x * pivot.x, -(cursor + size.y * (1 - pivot.y))};
            }
            cursor += size.y;
        } else {
            if (childForceExpand) {
                child.anchorMin = {0, 0};
                child.anchorMax = {0, 1};
                child.sizeDelta = {size.x, -(top + bottom)};
                child.anchoredPosition = {cursor + size.x * pivot.x, bottom - (top + bottom) * pivot.y};
            } else {
                child.anchorMin = child.anchorMax = {0, 1};
                child.anchoredPosition = {cursor + size.x * pivot.x, -(top + size.y * (1 - pivot.y))};
            }
            cursor += size.x;
        }
        child.Sync();
    }
    if (!fitContent) return;
    // Top 10, two children 30 high, spacing 5 and bottom 10 give 85; with no active child only the
    // padding counts.
    float length = cursor + (vertical ? bottom : right);
    Vec2 size = self.rect().Size();
    if (vertical)
        size.y = length;
    else
        size.x = length;
    self.SetSize(size);
}

}  // namespace eng
