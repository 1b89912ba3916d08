/*
 * Reads a language file into a map and answers a missing key with the key itself.
 */
#include "level/text/TextManager.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "level/text/LanguageLines.h"

namespace game {

namespace {

constexpr std::string_view kFolder = "Languages/";

}  // namespace

// filename is passed because mypath has been moved from; a load here does not reach a derived
// class's override.
TextManager::TextManager(std::string mypath) : filename(std::move(mypath)) { LoadLanguage(filename); }

bool TextManager::LoadLanguage(const std::string& name) {
    std::string path = std::string(kFolder) + name;
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Info("{} file not found.", path);
        return false;
    }
    textTable.clear();
    // These views point into text, so codes and texts are copied into the table.
    auto lines = LanguageLines(*text);
    // A final code without its text line is ignored.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) textTable[std::string(lines[i])] = std::string(lines[i + 1]);
    return true;
}

std::string TextManager::GetText(const std::string& key) const {
    auto found = textTable.find(key);
    return found == textTable.end() ? key : found->second;
}

}  // namespace game
