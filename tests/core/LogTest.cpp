/*
 * Checks that a listener hears formatted messages until it is removed, and that errors are
 * counted.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

TEST(Log, ListenersHearEveryLevelAndErrorsAreCounted) {
    int before = eng::Log::ErrorCount();
    std::vector<std::string> heard;
    int id = eng::Log::AddListener([&](eng::LogLevel, std::string_view t) { heard.emplace_back(t); });
    eng::Log::Info("a {}", 1);
    eng::Log::Error("b");
    // The listener refers to the local vector, so it must be removed before that vector dies.
    eng::Log::RemoveListener(id);
    eng::Log::Warning("c");
    EXPECT_EQ(heard, (std::vector<std::string>{"a 1", "b"}));
    EXPECT_EQ(eng::Log::ErrorCount(), before + 1);
}
