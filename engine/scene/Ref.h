#pragma once
// Ref<T>: a reference to a scene object or component that tests false once
// its target is destroyed. Using an empty or dead one throws DeadReference,
// which the scheduler catches around the one step that did it.
#include "engine/scene/Entity.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace eng {

class DeadReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& type);

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->GetHandle() : Handle{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or nullptr when empty or destroyed.
    T* Get() const { return static_cast<T*>(Entity::Resolve(handle_)); }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    operator T*() const { return Get(); }

    /// Dead and empty references are equal to each other and to nullptr.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    /// The component as a subclass, or nullptr.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return handle_; }
    void Reset() { handle_ = {}; }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) ThrowDeadReference(typeid(T));
        return target;
    }

    Handle handle_;
};

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
    size_t operator()(const eng::Ref<T>& ref) const {
        auto h = ref.GetHandle();
        return std::hash<uint64_t>()((uint64_t(h.generation) << 32) | h.slot);
    }
};
