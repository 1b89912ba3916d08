#pragma once
// The progress records are ":"-joined lists kept as texts in the settings
// store. A read past the end gives "" (0 as a number); a write past the end
// grows the list with "0" cells.
#include "level/common/Game.h"

#include <string>
#include <string_view>

namespace game::stored {

/// Writes beyond this cell are refused: no record has a tenth as many, and a
/// bad index must not grow a save by gigabytes.
constexpr int kMaxCell = 4096;

/// Whether the key holds a text (a key of another type counts as missing).
bool HasText(std::string_view key);
/// Stores defaultText under the key unless it already holds a text.
void EnsureText(std::string_view key, std::string_view defaultText);

std::string Cell(std::string_view key, int index);
/// The cell as a whole number; empty or past the end reads 0, malformed is logged.
int WholeCell(std::string_view key, int index);
void SetCell(std::string_view key, int index, std::string_view value);
void SetCell(std::string_view key, int index, int value);

}  // namespace game::stored
