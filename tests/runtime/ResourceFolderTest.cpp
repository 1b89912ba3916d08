/*
 * Tests the choice between installed resources and the source tree against a throwaway install
 * prefix, and the lookup of the running program's own path. The prefix starts without a build
 * list, and a test that wants a complete install writes one first.
 */
#include "engine/runtime/ResourceFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// A prefix as `cmake --install` lays it out: bin/korvath, share/korvath/resources.
class ResourceFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefix = fs::path(::testing::TempDir()) / "korvath-prefix";
        // Clears what an interrupted earlier run may have left, since a stale build list would
        // make the fallback test find installed content.
        fs::remove_all(prefix);
        fs::create_directories(prefix / "bin");
        fs::create_directories(installed());
    }
    void TearDown() override { fs::remove_all(prefix); }

    fs::path installed() const { return prefix / "share" / "korvath" / "resources"; }
    void WriteBuildList() const {
        fs::create_directories(installed() / "Scenes");
        std::ofstream(installed() / "Scenes" / "BuildList.txt") << "MainMenu";
    }
    fs::path Find(const fs::path& executable) const {
        // The second argument is relative to the executable's folder:
        // bin/../share/korvath/resources must come back as share/korvath/resources, because paths
        // compare by their parts. No executable is ever created here, so its path alone has to do.
        return eng::FindResourceFolder(executable, "../share/korvath/resources", "/src/korvath/resources");
    }

    fs::path prefix;
};

TEST_F(ResourceFolderTest, InstalledContentBesideTheExecutableWins) {
    WriteBuildList();
    EXPECT_EQ(Find(prefix / "bin" / "korvath"), installed());
}

TEST_F(ResourceFolderTest, FallsBackToTheSourceTreeWithoutInstalledContent) {
    // The data folder exists but holds no build list: a half-finished install.
    EXPECT_EQ(Find(prefix / "bin" / "korvath"), "/src/korvath/resources");
    EXPECT_EQ(Find(""), "/src/korvath/resources");
}

TEST(RunningExecutable, NamesThisTestProgram) {
    fs::path self = eng::RunningExecutable();
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(fs::is_regular_file(self));
    // rfind with start 0 can match only at the beginning, so this asks whether the name starts
    // with "test_".
    EXPECT_EQ(self.filename().string().rfind("test_", 0), 0U) << self;
}

}  // namespace
