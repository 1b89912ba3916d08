/*
 * Reads and writes single cells of the stored lists. Nothing is cached here: each read fetches the
 * whole text from the settings, and a write fetches it, changes one cell and stores it all back,
 * with the number form of SetCell going through the text form.
 */
#include "level/progress/StoredList.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/settings/Settings.h"
#include "level/common/Table.h"

namespace game::stored {

bool HasText(std::string_view key) {
    // A key of another type answers GetString with the fallback, so two
    // different fallbacks tell it from a stored text.
    return Settings::HasKey(key) && Settings::GetString(key, "a") == Settings::GetString(key, "b");
}

void EnsureText(std::string_view key, std::string_view defaultText) {
    if (!HasText(key)) Settings::SetString(key, defaultText);
}

std::string Cell(std::string_view key, int index) { return text::ListCell(Settings::GetString(key), index); }

int WholeCell(std::string_view key, int index) { return table::ToWhole(Cell(key, index), key); }

void SetCell(std::string_view key, int index, std::string_view value) {
    // Cell 4096 is still written; 4097 is refused before the list is touched.
    if (index > kMaxCell) {
        Log::Warning("{}: cell {} is past the last allowed cell {}; nothing stored", key, index, kMaxCell);
        return;
    }
    Settings::SetString(key, text::SetListCell(Settings::GetString(key), index, value));
}

void SetCell(std::string_view key, int index, int value) { SetCell(key, index, std::to_string(value)); }

}  // namespace game::stored
