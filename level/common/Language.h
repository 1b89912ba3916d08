#pragma once
// The chosen language. Its name is at once the value of the "Language" key,
// the language file's name under "Languages/" and the header text of the
// language's column in the tab tables.
#include "level/common/Game.h"

#include <array>
#include <string>
#include <string_view>

namespace game::language {

constexpr std::string_view kKey = "Language";
constexpr std::string_view kEnglish = "English";
/// The languages the game ships, in the order the options offer them.
constexpr std::array<std::string_view, 5> kAll{"English", "Russian", "Brazilian", "Japanese", "Turkish"};

/// The stored name as it stands: "" when the key is missing.
std::string Stored();
/// The stored name, or "English" when it is missing or empty.
std::string Chosen();

}  // namespace game::language
