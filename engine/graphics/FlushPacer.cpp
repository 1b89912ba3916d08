// Handing queued draws to the device while the frame is still being issued.
// A software rasteriser fills on threads of its own, but only what has been
// flushed: unflushed, the whole frame waits for the swap, and the game's
// thread and the rasteriser's take turns. Flushed whenever the device has
// finished all it was given, it fills the frame's first draws while the game
// issues the rest, and a busy device is not burdened with more hand-overs
// (each makes its threads meet). A tiling GPU would write out and reload its
// tiles at every flush, so only a software rasteriser is paced.
#include "engine/graphics/FrameState.h"
#include "engine/graphics/Gpu.h"

#include <GLES3/gl3.h>

namespace eng::gpu {
namespace {

struct Pacer {
    bool on = false;
    GLsync handedOver = nullptr;  // signalled once the device has done all flushed so far
    unsigned context = 0;         // the context the sync belongs to
};

Pacer& P() {
    static Pacer pacer;
    return pacer;
}

bool DeviceIdle(Pacer& p) {
    if (!p.handedOver) return true;
    return glClientWaitSync(p.handedOver, 0, 0) != GL_TIMEOUT_EXPIRED;
}

}  // namespace

void SetFlushWhenIdle(bool on) {
    auto& p = P();
    // The sync belongs to the context it was made in: deleted while that one
    // is current, dropped with it otherwise.
    if (p.handedOver && p.context == Context() && Context()) glDeleteSync(p.handedOver);
    p.on = on;
    p.handedOver = nullptr;
    p.context = Context();
}

void AfterDraw() {
    auto& p = P();
    if (!p.on) return;
    if (p.context != Context()) SetFlushWhenIdle(true);
    if (!DeviceIdle(p)) return;
    if (p.handedOver) glDeleteSync(p.handedOver);
    p.handedOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    ++render::Stats().handOvers;
}

}  // namespace eng::gpu
