#pragma once
// Finds the folder the game loads its content from, so that an installed game
// runs from any working directory and a build runs from its source tree.
#include <filesystem>

namespace eng {

/// The installed content (`installedRelative`, taken from the executable's
/// folder, e.g. ../share/korvath/resources) when it is there, else the source
/// tree's folder that the build was made from.
std::filesystem::path FindResourceFolder(const std::filesystem::path& executable,
                                         const std::filesystem::path& installedRelative,
                                         const std::filesystem::path& sourceTreeFolder);

/// The running program's own file (empty when the system can't tell).
std::filesystem::path RunningExecutable();

}  // namespace eng
