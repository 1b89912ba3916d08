#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlState.h"

namespace eng::Platform {
namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 0;
constexpr int kDepthBits = 24;

void RequestContext(bool srgb) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, srgb ? 1 : 0);
}

// Asks the context itself: drivers grant or ignore the sRGB request silently.
bool DefaultFramebufferIsSrgb() {
    using GetAttachmentParameterFn = void (*)(unsigned int, unsigned int, unsigned int, int*);
    constexpr unsigned int kFramebuffer = 0x8D40, kBack = 0x0405, kColorEncoding = 0x8210, kSrgb = 0x8C40;
    auto query =
        reinterpret_cast<GetAttachmentParameterFn>(SDL_GL_GetProcAddress("glGetFramebufferAttachmentParameteriv"));
    if (!query) return false;
    int encoding = 0;
    query(kFramebuffer, kBack, kColorEncoding, &encoding);
    return static_cast<unsigned int>(encoding) == kSrgb;
}

// Whether the context can switch the sRGB encoding of writes off and on.
bool HasSrgbWriteControl() {
    using GetIntegerFn = void (*)(unsigned int, int*);
    using GetStringiFn = const unsigned char* (*)(unsigned int, unsigned int);
    constexpr unsigned int kNumExtensions = 0x821D, kExtensions = 0x1F03;
    auto getInteger = reinterpret_cast<GetIntegerFn>(SDL_GL_GetProcAddress("glGetIntegerv"));
    auto getStringi = reinterpret_cast<GetStringiFn>(SDL_GL_GetProcAddress("glGetStringi"));
    if (!getInteger || !getStringi) return false;
    int count = 0;
    getInteger(kNumExtensions, &count);
    for (int i = 0; i < count; ++i) {
        auto* name = reinterpret_cast<const char*>(getStringi(kExtensions, static_cast<unsigned int>(i)));
        if (name && std::string_view(name) == "GL_EXT_sRGB_write_control") return true;
    }
    return false;
}

void Close() {
    SdlState& state = State();
    if (state.glContext) SDL_GL_DeleteContext(state.glContext);
    if (state.window) SDL_DestroyWindow(state.window);
    state.window = nullptr;
    state.glContext = nullptr;
    state.srgbFramebuffer = false;
}

// One attempt; leaves nothing behind when it fails.
bool TryOpen(int width, int height, Uint32 flags, const std::string& title, bool srgb) {
    SdlState& state = State();
    RequestContext(srgb);
    state.window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!state.window) return false;
    state.glContext = SDL_GL_CreateContext(state.window);
    if (state.glContext && SDL_GL_MakeCurrent(state.window, state.glContext) == 0) {
        state.srgbFramebuffer = DefaultFramebufferIsSrgb();
        return true;
    }
    Close();
    return false;
}

// An sRGB framebuffer whose encoding can be switched off: the renderer then
// draws the scene straight into the window, encoded as it is written, and the
// interface on top unencoded.
bool TryOpenSwitchableSrgb(int width, int height, Uint32 flags, const std::string& title) {
    if (!TryOpen(width, height, flags, title, true)) return false;
    if (State().srgbFramebuffer && HasSrgbWriteControl()) return true;
    Close();
    return false;
}

}  // namespace

bool CreateWindow(int width, int height, bool borderlessFullscreen, std::string_view title) {
    SdlState& state = State();
    if (!state.initialised || state.headless) {
        Log::Error("Platform: no window can be opened {}", state.initialised ? "in headless mode" : "before Init");
        return false;
    }
    if (state.window) {
        Log::Warning("Platform: the window is open already");
        return true;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (borderlessFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string name(title);
    // Then a plain framebuffer: the renderer encodes sRGB in the copy of the
    // scene onto it and draws the interface straight on top. On an sRGB one
    // that cannot be switched off the interface, which blends in sRGB as it
    // is designed, needs a picture of its own and one more copy of the whole
    // screen each frame.
    if (TryOpenSwitchableSrgb(width, height, flags, name) || TryOpen(width, height, flags, name, false) ||
        TryOpen(width, height, flags, name, true)) {
        Screen::Refresh();
        return true;
    }
    Log::Error("Platform: cannot open a {}x{} window with a GL ES {}.{} context: {}", width, height, kGlMajor, kGlMinor,
               SDL_GetError());
    return false;
}

bool HasWindow() { return State().window != nullptr; }

glm::ivec2 DrawableSize() {
    glm::ivec2 size(0);
    if (State().window) SDL_GL_GetDrawableSize(State().window, &size.x, &size.y);
    return size;
}

glm::ivec2 WindowSize() {
    glm::ivec2 size(0);
    if (State().window) SDL_GetWindowSize(State().window, &size.x, &size.y);
    return size;
}

bool FramebufferIsSrgb() { return State().glContext && State().srgbFramebuffer; }

bool SetVSync(bool on) {
    HoldContext();
    return State().glContext && SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void* GetProcAddress(const char* name) { return State().glContext ? SDL_GL_GetProcAddress(name) : nullptr; }

}  // namespace eng::Platform
