#pragma once
#include "level/common/Game.h"

#include <string_view>
#include <vector>

namespace game {

/// The lines of a language file, ended by "\n", "\r\n" or "\r"; the last line
/// needs no ending. They pair up as a code line and then its text line.
std::vector<std::string_view> LanguageLines(std::string_view text);

}  // namespace game
