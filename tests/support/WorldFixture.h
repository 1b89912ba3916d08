#pragma once
// A fresh world for each test, with scene files installed and a private
// resource folder that a test can fill with files. Errors logged during the
// test are collected, so a test can expect them (and others fail it).
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ =
            std::filesystem::temp_directory_path() / ("korvath-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        eng::Resources::SetRoot(root_);
        eng::World::Get().Reset();
        eng::SceneFiles::Install(eng::World::Get());
        listener_ = eng::Log::AddListener([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Error) errors.emplace_back(text);
        });
    }

    void TearDown() override {
        eng::World::Get().Reset();
        eng::Log::RemoveListener(listener_);
        eng::Resources::ClearCache();
        std::filesystem::remove_all(root_);
        if (!expectErrors && !errors.empty()) ADD_FAILURE() << "unexpected error: " << errors.front();
    }

    void WriteResource(const std::string& path, const std::string& text) {
        auto full = root_ / path;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << text;
    }

    eng::World& world() { return eng::World::Get(); }
    void Frames(int count, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) world().Frame(seconds);
    }
    bool ErrorMentions(const std::string& fragment) const {
        for (auto& e : errors)
            if (e.find(fragment) != std::string::npos) return true;
        return false;
    }

    /// The test's private resource folder.
    const std::filesystem::path& resourceRoot() const { return root_; }

    std::vector<std::string> errors;
    bool expectErrors = false;

private:
    std::filesystem::path root_;
    int listener_ = 0;
};

}  // namespace testing_support
