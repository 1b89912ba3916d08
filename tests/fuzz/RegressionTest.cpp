// The inputs that once broke a reader, replayed in every build: each is a
// file under tests/fuzz/regressions/<reader>/. Every one must be turned away
// (or read around) with an error in the log that names the place it came
// from, and none may crash.
#include "engine/core/Log.h"
#include "tests/fuzz/Feeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Ties a folder of stored inputs to the function that reads them; the name is the folder's name
// and the first part of each test's name.
struct Reader {
    const char* name;
    void (*feed)(std::string_view);
    const char* place;  // what the logged error names
};

constexpr Reader kReaders[] = {
    {"scene", fuzz::FeedScene, "Fuzzed.yaml"},
    {"table", fuzz::FeedTable, "Settings/Fuzzed"},
    {"model", fuzz::FeedModel, "Models/Fuzzed"},
    {"save", fuzz::FeedSave, ""},
};

// The reader pointer refers into kReaders, which lives as long as the program, so copies of this
// parameter stay valid.
struct Regression {
    const Reader* reader;
    fs::path file;
};

// Runs while the tests are being registered and uses a path relative to the working directory, so
// the binary has to be started from the source root to find the files.
std::vector<Regression> AllRegressions() {
    std::vector<Regression> out;
    for (const Reader& reader : kReaders) {
        fs::path folder = fs::path("tests/fuzz/regressions") / reader.name;
        // A reader with no stored inputs has no folder, and iterating over a missing one would
        // throw.
        if (!fs::is_directory(folder)) continue;
        std::vector<fs::path> files;
        for (auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
        // Directory order is unspecified; sorting keeps the tests in the same order on every run.
        std::sort(files.begin(), files.end());
        for (auto& file : files) out.push_back({&reader, file});
    }
    return out;
}

class FuzzRegression : public ::testing::TestWithParam<Regression> {};

TEST_P(FuzzRegression, IsRefusedAloudWithoutCrashing) {
    const Regression& regression = GetParam();
    std::ifstream in(regression.file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> errors;
    // Gathers only messages of Error level; warnings do not count as a refusal.
    int listener = eng::Log::AddListener([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    fuzz::UseResources("resources");
    regression.reader->feed(bytes);
    // The listener holds a reference to the local list, so it is removed before the first
    // assertion that can leave the test early.
    eng::Log::RemoveListener(listener);
    ASSERT_FALSE(errors.empty()) << regression.file << " was read without a word";
    const std::string place = regression.reader->place;
    // One error naming the place is enough; the others may say anything.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [&](const std::string& e) { return e.find(place) != std::string::npos; }))
        << "no error names " << place << "; the first was: " << errors.front();
}

// Test names allow only letters, digits and underscores, so scene/deep-list.yaml becomes
// scene_deep_list. The extension is dropped, so two files in one folder must differ in more than
// that or punctuation.
std::string NameOf(const ::testing::TestParamInfo<Regression>& info) {
    std::string name = std::string(info.param.reader->name) + "_" + info.param.file.stem().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzRegression, ::testing::ValuesIn(AllRegressions()), NameOf);
// Without this, GoogleTest reports a failure when no input files are found and the suite has no
// parameters.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegression);

}  // namespace
