#pragma once
// State that belongs to one live component, such as its place in the crowd.
// A copied component (an instantiated object) starts with it afresh.
namespace eng {

/// Wraps a struct of runtime state so that copies get its defaults.
template <class T>
struct FreshOnCopy : T {
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) : T() {}
    FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }
};

}  // namespace eng
