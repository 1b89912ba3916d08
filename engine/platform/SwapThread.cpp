// Showing a frame on a thread of its own. The swap waits until the driver
// has finished the frame (on a software rasteriser, until its threads have
// filled every pixel) and then hands the picture to the window system; done
// here, the game runs the next frame's input and simulation meanwhile. The
// one GL context moves over for the swap and comes back at its next use, so
// the game draws at most one frame ahead of the screen.
#include "engine/platform/Platform.h"
#include "engine/platform/SdlState.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace eng::Platform {
namespace {

/// The presenting thread and the hand-over of the context to it and back.
class SwapThread {
public:
    // At exit without a platform shutdown the window may be gone already:
    // the thread ends, and the context is not taken back.
    ~SwapThread() { EndThread(); }

    /// Hands the context over and returns; the swap runs on the thread.
    void Swap(SDL_Window* window, SDL_GLContext context) {
        Hold();
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        // Releasing the context sends what it has queued on its way without
        // waiting for it.
        SDL_GL_MakeCurrent(window, nullptr);
        {
            std::lock_guard lock(mutex_);
            window_ = window;
            context_ = context;
            pending_ = true;
        }
        handedOver_ = true;
        wake_.notify_all();
    }

    /// Waits for a swap in flight and makes the context current here again.
    void Hold() {
        if (!handedOver_) return;
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !pending_; });
        SDL_GL_MakeCurrent(window_, context_);
        handedOver_ = false;
    }

    void Stop() {
        Hold();
        EndThread();
    }

private:
    void EndThread() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
        stopping_ = false;
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return pending_ || stopping_; });
            if (stopping_) return;
            SDL_Window* window = window_;
            SDL_GLContext context = context_;
            lock.unlock();
            SDL_GL_MakeCurrent(window, context);
            SDL_GL_SwapWindow(window);
            SDL_GL_MakeCurrent(window, nullptr);
            lock.lock();
            pending_ = false;
            done_.notify_all();
        }
    }

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool pending_ = false, stopping_ = false;
    bool handedOver_ = false;  // the game's thread alone reads and writes it
};

SwapThread& Swapper() {
    static SwapThread swapper;
    return swapper;
}

}  // namespace

void SwapWindow() {
    SdlState& state = State();
    if (state.window && state.glContext) Swapper().Swap(state.window, state.glContext);
}

void HoldContext() { Swapper().Hold(); }

void StopSwapping() { Swapper().Stop(); }

}  // namespace eng::Platform
