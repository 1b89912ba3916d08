/*
 * Checks how the platform layer treats text from outside: addresses to open and the window size
 * flag. Two tests run a table of inputs through one function each and print the input that fails.
 * The third calls OpenAddress itself and collects the warnings through a log listener. None of
 * them initialises the platform or creates a window.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebAddress.h"
#include "engine/platform/WindowFlag.h"

TEST(WebAddress, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/korvath", true},
        {"http://example.org", true},
        {"HTTPS://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://-x.example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"https://example.org/\"; rm -rf ~", false},
        {"xhttps://example.org", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::IsWebAddress(c.url), c.opens) << c.url;
    }
}

TEST(WebAddress, OpeningAnythingElseIsRefusedWithAWarning) {
    std::vector<std::string> warnings;
    int id = eng::Log::AddListener([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Warning) warnings.emplace_back(text);
    });
    EXPECT_FALSE(eng::Platform::OpenAddress("file:///etc/passwd"));
    EXPECT_FALSE(eng::Platform::OpenAddress("steam://run/1"));
    // The listener holds a reference to the local list, so it is removed before the assertion
    // below, which returns on failure.
    eng::Log::RemoveListener(id);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("file:///etc/passwd"), std::string::npos);
}

TEST(WindowFlag, ASizeMakesAWindowAndAnythingElseFullScreen) {
    struct Case {
        std::optional<std::string_view> flag;
        int width, height;
        bool fullscreen;
    } cases[] = {
        {std::nullopt, 1280, 720, true}, {"800x600", 800, 600, false}, {"1920x1080", 1920, 1080, false},
        {"800", 1280, 720, true},        {"0x600", 1280, 720, true},   {"800x-1", 1280, 720, true},
        {"800x600x2", 1280, 720, true},  {"wide", 1280, 720, true},    {"99999x10", 1280, 720, true},
    };
    for (const Case& c : cases) {
        // A refused flag is dropped whole: "800" gives a width of 1280, not 800.
        eng::WindowRequest request = eng::WindowRequestFromFlag(c.flag);
        EXPECT_EQ(request.width, c.width) << c.flag.value_or("(none)");
        EXPECT_EQ(request.height, c.height) << c.flag.value_or("(none)");
        EXPECT_EQ(request.borderlessFullscreen, c.fullscreen) << c.flag.value_or("(none)");
    }
}
