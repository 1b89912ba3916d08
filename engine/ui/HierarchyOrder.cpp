/*
 * Turns an object's place in the scene into a list of indices whose lexicographic order puts a
 * parent before its children.
 */
#include "engine/ui/HierarchyOrder.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace eng {

std::vector<int> HierarchyPath(const Object& object) {
    std::vector<int> path;
    for (const Object* o = &object; o; o = o->parent()) path.push_back(o->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<int> HierarchyPath(const Component& component) {
    std::vector<int> path = HierarchyPath(component.object());
    const auto& components = component.object().components();
    auto it = std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == &component; });
    // The second component on an object at {0, 2} gives {0, 2, 1}.
    path.push_back(int(it - components.begin()));
    return path;
}

}  // namespace eng
