#pragma once
// The save on disk: one SQLite file of typed entries in the save folder.
#include "engine/settings/SettingValue.h"
#include "engine/settings/SqliteHandles.h"

#include <filesystem>
#include <string>

namespace eng::settings {

inline constexpr const char* kSaveFileName = "save.db";
inline constexpr const char* kLastGoodFileName = "save.last-good.db";

/// Opens, checks and recovers the save file and writes change sets to it.
///
/// The file uses a rollback journal with full syncs: each write is one
/// transaction that either commits whole or rolls back when the game is
/// killed, and a finished write survives a power cut too. Writes come at
/// most once a second, so the syncs cost nothing a player could notice. At
/// rest the save is the one file, which keeps moving and copying it simple.
class SaveFile {
public:
    SaveFile();
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// Loads folder/save.db into values, recovering from damage (see
    /// Recover). False when no file could be used: values are then empty.
    bool Open(const std::filesystem::path& folder, SettingMap& values);
    /// Refreshes the last-good copy when asked and the file still checks out.
    void Close(bool refreshLastGood);
    bool IsOpen() const { return db_ != nullptr; }

    /// Writes every dirty key (its value from values, or its removal when it
    /// is absent there), after clearing the table first when clearAll is set,
    /// as one transaction. On failure the file is left as it was; the first
    /// failure of a run of them is logged as an error.
    bool Write(bool clearAll, const SettingMap& values, const KeySet& dirty);

private:
    enum class OpenResult { Ok, Damaged, Unavailable };

    OpenResult TryOpen(SettingMap& values);
    OpenResult Fail(const char* step, const SqlResult& result);
    SqlResult Load(SettingMap& values);
    void Recover();
    bool RestoreLastGood();
    void RefreshLastGood();
    SqlResult WriteRows(bool clearAll, const SettingMap& values, const KeySet& dirty);
    void ReportWrite(const SqlResult& result);

    std::filesystem::path folder_;
    std::filesystem::path path_;
    Database db_;
    Statement upsert_;
    Statement remove_;
    std::string failure_;  // why the last open failed, for the log
    bool writesFailing_ = false;
};

}  // namespace eng::settings
