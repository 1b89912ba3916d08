#pragma once
#include "level/common/Game.h"

#include <string>
#include <vector>

namespace game {

/// Checks the shipped text tables below the resource folder and adds one line
/// per problem, "file:line: what is wrong". Rows are found by substring, so
/// tables break easily: this finds codes that another row matches first (or,
/// in the upgrade table, last), carriage returns and trailing newlines, missing
/// language columns and cells, codes missing from a language file, and paths
/// that lead nowhere. Glyph coverage waits for the interface's fonts.
void CheckTables(std::vector<std::string>& problems);

}  // namespace game
