#pragma once
// Scene order without a walk of the scene: the interface keeps its canvases
// and legacy screen items in lists of their own, and sorts them by where they
// stand in the hierarchy, as a walk would have met them.
#include <vector>

namespace eng {

class Component;
class Object;

/// Sibling indices from the scene's root down to the object, then the
/// component's place on it: comparing two of these orders as a walk would.
std::vector<int> HierarchyPath(const Object& object);
std::vector<int> HierarchyPath(const Component& component);

/// The enabled members of one class on active objects, kept by their
/// enabling steps.
template <class T>
class EnabledList {
public:
    void Add(T* item) {
        for (T* i : items_)
            if (i == item) return;
        items_.push_back(item);
    }
    void Remove(T* item) { std::erase(items_, item); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace eng
