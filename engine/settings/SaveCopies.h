#pragma once
// Whole-file moves of the save: the last-good copy and putting a damaged file aside.
#include "engine/settings/SqliteHandles.h"

#include <filesystem>
#include <system_error>

namespace eng::settings {

/// Writes a copy of source's database to a temporary file, syncs it and
/// renames it over target, so target is always its old self or a whole copy.
SqlResult CopyDatabaseAtomically(sqlite3* source, const std::filesystem::path& target);

/// Renames path, with any journal beside it, to path + ".damaged-<UTC time>"
/// (plus a counter if that name is taken). Never overwrites a file. Returns
/// the new name, or an empty path with error set.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::error_code& error);

}  // namespace eng::settings
