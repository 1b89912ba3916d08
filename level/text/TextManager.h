#pragma once
#include "level/common/Game.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

/// One language file "Languages/<name>" as a table from codes to texts. The
/// file holds pairs of lines, a code and then its text, with any line ending;
/// a code given twice keeps its last text.
class TextManager {
public:
    explicit TextManager(std::string mypath);
    virtual ~TextManager() = default;

    /// Loads "Languages/" + filename in place of the current table; false (the
    /// table unchanged) when there is no such file.
    virtual bool LoadLanguage(const std::string& filename);
    /// The text for key, or key itself when the table has none.
    virtual std::string GetText(const std::string& key) const;

    std::unordered_map<std::string, std::string> textTable;
    std::string filename;
};

}  // namespace game
