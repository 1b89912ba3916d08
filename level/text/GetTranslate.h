#pragma once
#include "engine/scene/ClassWide.h"
#include "level/common/Game.h"
#include "level/text/TextManager.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

/// Turns text codes into the chosen language's texts, with English as the
/// fallback, and reads the subtitle and SMS tables. Keeps the chosen
/// language's table for the whole run and reloads it when "Language" changes.
class GetTranslate {
public:
    GetTranslate() = delete;

    static constexpr const char* kDefaultSmsFile = "DefaultSMSFile";
    static constexpr const char* kNoSubtitleTable = "What I had to say...";
    static constexpr const char* kNoSmsTable = "Oh, no, translation file is lost...";

    static void SetUP();
    /// The chosen language's text, else the English one, else the code itself.
    static std::string ByCode(const std::string& code);
    /// A line of "Settings/Subs/<charNameCode>"; "" for an unknown code.
    static std::string Subtitle(const std::string& charNameCode, const std::string& messageCode);
    static std::string SMS(const std::string& messageCode);
    /// A text of "Settings/SMS/<translationFile>"; the code for an unknown code.
    static std::string SMS(const std::string& messageCode, const std::string& translationFile);

    static inline ClassWide<std::string> currentLanguage{};
    /// Absent until the first lookup of the run.
    static inline ClassWide<std::shared_ptr<TextManager>> translate{};

private:
    static void SwitchTo(const std::string& language);
    static void FollowStoredLanguage();
    /// The cell for code in a tab table read by last-matching columns, or
    /// nullopt when the code has no line; "" when both cells are empty.
    static std::optional<std::string> TableText(const std::string& tableText, const std::string& code);
};

}  // namespace game
