#pragma once
// Class-wide (static) state of game classes. Each one registers how to reset
// itself, so one call puts all of it back as at program start: tests and
// several routes in one process start from the same ground.
//
//     static inline ClassWide<bool> allowPause{true};
#include <functional>
#include <utility>

namespace eng {

namespace ClassWideState {
void Register(std::function<void()> reset);
/// Puts every class-wide value back to its initial value.
void ResetAll();
}  // namespace ClassWideState

template <class T>
class ClassWide {
public:
    ClassWide() : ClassWide(T{}) {}
    ClassWide(T initial) : value_(initial), initial_(std::move(initial)) {
        ClassWideState::Register([this] { value_ = initial_; });
    }
    ClassWide(const ClassWide&) = delete;

    ClassWide& operator=(const T& v) {
        value_ = v;
        return *this;
    }
    ClassWide& operator=(T&& v) {
        value_ = std::move(v);
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }
    T& operator*() { return value_; }
    T& operator->() { return value_; }  // chains into T's own operator-> (Ref<T>)
    template <class U>
    bool operator==(const U& other) const {
        return value_ == other;
    }

private:
    T value_;
    T initial_;
};

}  // namespace eng
