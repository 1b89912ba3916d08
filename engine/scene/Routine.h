#pragma once
// Routines: C++20 coroutines that a component starts and the scheduler
// resumes. They run at once up to their first wait, wait on the game clock
// (or the real one), go on while their component is disabled or inactive,
// and die with it.
//
//     Routine Ubot::Confuse() {
//         co_await Seconds(0.3f);
//         ...
//     }
//     StartRoutine(Confuse());
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, NextFrame, Until };
    Kind kind = Kind::None;
    double until = 0;     // clock value to wake at
    long long frame = 0;  // frame to wake at, for NextFrame
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
template <class Setup>
struct WaitAwaiter {
    Setup setup;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { setup(h.promise().wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits this many seconds of scaled game time.
detail::WaitAwaiter<std::function<void(RoutineWait&)>> Seconds(float seconds);
/// Waits this many seconds of real time.
detail::WaitAwaiter<std::function<void(RoutineWait&)>> RealSeconds(float seconds);
/// Resumes in the next frame.
detail::WaitAwaiter<std::function<void(RoutineWait&)>> NextFrame();
/// Resumes in the first frame in which the condition holds.
detail::WaitAwaiter<std::function<void(RoutineWait&)>> Until(std::function<bool()> condition);

/// Whether a suspended routine may resume now.
bool RoutineIsDue(const RoutineWait& wait);

}  // namespace eng
