// The window and its GL ES context, on SDL's offscreen driver so that it runs
// without a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/vec3.hpp>
#include <string>

#include "engine/platform/Platform.h"

namespace {

// GL's few names this test needs; the renderer brings its own loader.
using ClearColorFn = void (*)(float, float, float, float);
using ClearFn = void (*)(unsigned int);
using ReadPixelsFn = void (*)(int, int, int, int, unsigned int, unsigned int, void*);
using GetStringFn = const unsigned char* (*)(unsigned int);
constexpr unsigned int kColorBufferBit = 0x4000;
constexpr unsigned int kRgba = 0x1908;
constexpr unsigned int kUnsignedByte = 0x1401;
constexpr unsigned int kVersion = 0x1F02;

// Looks the function up by name and casts it to the signature the caller names. Nothing checks
// that cast, so Fn must match the GL function exactly. A name that isn't found stays null, and the
// caller must test for that before calling.
template <class Fn>
Fn Entry(const char* name) {
    return reinterpret_cast<Fn>(eng::Platform::GetProcAddress(name));
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, keeps a value already in the environment, so a driver chosen
        // outside the test wins. It must be set before Init, since SDL reads it when its video
        // part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);  // SDL_VIDEODRIVER=x11 under Xvfb works too
        // A fatal failure here makes gtest skip the test body, but TearDown still runs.
        ASSERT_TRUE(eng::Platform::Init());
    }
    void TearDown() override { eng::Platform::Shutdown(); }
};

}  // namespace

TEST_F(WindowTest, TheContextIsGlEs3AndClearsTheWindow) {
    ASSERT_TRUE(eng::Platform::CreateWindow(64, 48, false, "Korvath 2 test"));
    EXPECT_EQ(eng::Platform::DrawableSize(), glm::ivec2(64, 48));
    EXPECT_EQ(eng::Platform::WindowSize(), glm::ivec2(64, 48));

    auto getString = Entry<GetStringFn>("glGetString");
    auto clearColor = Entry<ClearColorFn>("glClearColor");
    auto clear = Entry<ClearFn>("glClear");
    auto readPixels = Entry<ReadPixelsFn>("glReadPixels");
    // ASSERT rather than EXPECT, because calling through a null pointer below would crash the
    // whole test program.
    ASSERT_TRUE(getString && clearColor && clear && readPixels);
    std::string version = reinterpret_cast<const char*>(getString(kVersion));
    EXPECT_TRUE(version.starts_with("OpenGL ES 3")) << version;

    clearColor(0.2f, 0.4f, 0.6f, 1.0f);
    clear(kColorBufferBit);
    unsigned char pixel[4] = {};
    // Reads one pixel as four bytes, which is just what the array holds. This has to come before
    // SwapWindow, as the back buffer's contents are not guaranteed after a swap.
    readPixels(10, 20, 1, 1, kRgba, kUnsignedByte, pixel);
    // An sRGB framebuffer stores the linear clear colour encoded.
    glm::ivec3 expected = eng::Platform::FramebufferIsSrgb() ? glm::ivec3(124, 170, 203) : glm::ivec3(51, 102, 153);
    // Without sRGB the values are the clear colour times 255: 0.2 gives 51, 0.4 gives 102, 0.6
    // gives 153. The tolerance of 1 absorbs rounding. Alpha is never sRGB-encoded, so it is
    // compared exactly.
    EXPECT_NEAR(pixel[0], expected.r, 1);
    EXPECT_NEAR(pixel[1], expected.g, 1);
    EXPECT_NEAR(pixel[2], expected.b, 1);
    EXPECT_EQ(pixel[3], 255);
    eng::Platform::SwapWindow();
    eng::Platform::SetVSync(false);
}

TEST_F(WindowTest, HeadlessModeOpensNoWindowAndKnowsNoScreen) {
    // SetUp has already started the platform in its normal mode, so that is closed before the
    // headless start. TearDown then ends the second start.
    eng::Platform::Shutdown();
    ASSERT_TRUE(eng::Platform::Init({.headless = true}));
    EXPECT_TRUE(eng::Platform::IsHeadless());
    EXPECT_FALSE(eng::Platform::CreateWindow(64, 48, false, "none"));
    EXPECT_FALSE(eng::Platform::HasWindow());
    EXPECT_EQ(eng::Platform::DrawableSize(), glm::ivec2(0));
    EXPECT_EQ(eng::Platform::GetProcAddress("glClear"), nullptr);
    EXPECT_EQ(eng::Platform::ScreenDpi(), 0);
    EXPECT_EQ(eng::Platform::PlatformKind(), "desktop");
    EXPECT_GT(eng::Platform::SystemMemoryMB(), 0);
    eng::Platform::DateTime now = eng::Platform::LocalTime();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31);
    // Pumping first shows that handling events does not by itself ask to quit. After Quit the flag
    // must be up at once, with no pump in between.
    eng::Platform::PumpEvents();
    EXPECT_FALSE(eng::Platform::QuitRequested());
    eng::Platform::Quit();
    EXPECT_TRUE(eng::Platform::QuitRequested());
}
