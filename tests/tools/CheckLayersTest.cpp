/*
 * Runs tools/check-layers.sh on tiny source trees and compares its exit code with the verdict each
 * table row expects. For a row, the test writes one file with the row's include lines into a fresh
 * temporary folder, runs the script on that folder, and deletes the folder when the tree object
 * goes out of scope. The script's path is relative, so the working directory has to be the one
 * that holds tools/.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

/// A throwaway source tree holding one file, checked by tools/check-layers.sh.
class LayerTree {
public:
    // Clears what an aborted run left behind, since a stale file would be checked along with the
    // new one.
    explicit LayerTree(const std::string& name) : root(fs::temp_directory_path() / ("korvath-layers-" + name)) {
        fs::remove_all(root);
    }
    ~LayerTree() { fs::remove_all(root); }

    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text << '\n';
    }

    // Only a normal exit with code 0 is a pass; standard output is dropped, while standard error
    // still shows in the test log.
    bool Passes() const {
        std::string command = "tools/check-layers.sh '" + root.string() + "' >/dev/null";
        int status = std::system(command.c_str());
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    fs::path root;
};

struct LayerCase {
    const char* name;
    const char* file;
    const char* text;
    bool passes;
};

// Keeps the test names short: gtest would otherwise print the bytes of the case.
void PrintTo(const LayerCase& c, std::ostream* out) { *out << c.file; }

class CheckLayers : public testing::TestWithParam<LayerCase> {};

TEST_P(CheckLayers, FlagsIncludesAgainstTheLayers) {
    const LayerCase& c = GetParam();
    LayerTree tree(c.name);
    tree.Write(c.file, c.text);
    EXPECT_EQ(tree.Passes(), c.passes) << c.file << ": " << c.text;
}

// The names become gtest suffixes, so they must be unique and hold only letters, digits and
// underscores.
const LayerCase kCases[] = {
    {"engine_on_engine", "engine/scene/Ref.cpp", "#include \"engine/core/Log.h\"\n#include <vector>", true},
    {"engine_mentions_game_in_comment", "engine/scene/Ref.h", "// unlike #include \"level/common/Timer.h\"", true},
    {"engine_on_level", "engine/scene/Ref.h", "#include \"level/common/Timer.h\"", false},
    {"engine_on_hub_angled", "engine/ui/Panel.cpp", "#  include <hub/shop/Shop.h>", false},
    {"engine_on_tests", "engine/core/Clock.cpp", "#include \"tests/support/Fixture.h\"", false},
    {"engine_on_app_relative", "engine/core/Clock.cpp", "#include \"../../app/Flags.h\"", false},
    {"base_on_base", "level/text/Translate.h", "#include \"level/common/Timer.h\"\n#include \"engine/core/Log.h\"",
     true},
    {"base_on_runtime", "level/progress/Save.cpp", "#include \"level/runtime/Game.h\"", false},
    {"base_on_characters", "level/common/Hit.h", "#include \"characters/member/Member.h\"", false},
    {"other_game_folders_are_free", "level/runtime/Game.cpp", "#include \"characters/member/Member.h\"", true},
};

INSTANTIATE_TEST_SUITE_P(Includes, CheckLayers, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LayerCase>& info) { return info.param.name; });

}  // namespace
