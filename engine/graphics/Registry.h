#pragma once
// The enabled members of a component class on active objects, kept by their
// enabling and disabling steps, so the renderer never walks the scene tree.
#include <algorithm>
#include <vector>

namespace eng {

template <class T>
class Registry {
public:
    void Add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void Remove(T* item) { std::erase(items_, item); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace eng
