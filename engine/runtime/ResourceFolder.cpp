#include "engine/runtime/ResourceFolder.h"

#include <system_error>

namespace eng {

namespace fs = std::filesystem;

fs::path FindResourceFolder(const fs::path& executable, const fs::path& installedRelative,
                            const fs::path& sourceTreeFolder) {
    if (!executable.empty()) {
        fs::path installed = (executable.parent_path() / installedRelative).lexically_normal();
        std::error_code error;
        // The build list marks a content folder; an empty share/korvath is not one.
        if (fs::is_regular_file(installed / "Scenes" / "BuildList.txt", error)) return installed;
    }
    return sourceTreeFolder;
}

fs::path RunningExecutable() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self;
}

}  // namespace eng
