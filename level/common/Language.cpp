/*
 * Reads the language's name from the settings at each call and keeps no copy.
 */
#include "level/common/Language.h"

#include "engine/settings/Settings.h"

namespace game::language {

std::string Stored() { return Settings::GetString(kKey); }

std::string Chosen() {
    std::string name = Stored();
    return name.empty() ? std::string(kEnglish) : name;
}

}  // namespace game::language
