/*
 * Opens, checks, loads and writes the save database, and replaces a damaged one from the last good
 * copy. Open runs TryOpen, which ends in Ok, Damaged or Unavailable; only Damaged leads to Recover
 * and a second TryOpen. Write passes a change set to WriteRows and its outcome to ReportWrite. A
 * failed TryOpen goes through Fail, which closes everything, so a null db_ tells Write that there
 * is no file.
 */
#include "engine/settings/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/settings/SaveCopies.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace eng::settings {
namespace {

namespace fs = std::filesystem;

// The value column has no declared type, so SQLite keeps each value exactly
// as bound: INTEGER for ints, REAL for floats, TEXT for texts.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value)";
constexpr const char* kSelectAll = "SELECT key, value FROM entries";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)";
constexpr const char* kRemove = "DELETE FROM entries WHERE key = ?1";

// CREATE lets TryOpen start an empty save on a first run, and again after Recover has moved a
// damaged file away without a copy to restore.
constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

// Copies the bytes out, since SQLite's pointer does not outlast the next step, and takes the
// length from SQLite, so zero bytes inside a text survive. A NULL column gives an empty string.
std::string ColumnBytes(sqlite3_stmt* row, int column) {
    // sqlite3_column_text before sqlite3_column_bytes, so the length is that of the text form.
    auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    int size = sqlite3_column_bytes(row, column);
    return bytes != nullptr ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

std::optional<SettingValue> ReadValue(sqlite3_stmt* row, int column, const fs::path& path,
                                      const std::string& key) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            // Read at full 64-bit width so that an oversized number is clamped rather than
            // wrapped: 3000000000 becomes 2147483647.
            sqlite3_int64 wide = sqlite3_column_int64(row, column);
            // Only an edited file holds ints wider than the game writes.
            if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
                Log::Warning("{}: key \"{}\" holds {}, beyond an int; clamped", path.string(), key, wide);
            }
            return static_cast<int>(std::clamp<sqlite3_int64>(wide, std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max()));
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT:
        case SQLITE_BLOB: return ColumnBytes(row, column);
        default:
            Log::Warning("{}: key \"{}\" has no value; skipped", path.string(), key);
            return std::nullopt;
    }
}

// Runs one prepared upsert or removal; a null value means the removal, which has no second
// parameter. SQLITE_STATIC makes SQLite use the caller's bytes without copying, so key and value
// must stay unchanged until the step is done.
SqlResult Bind(sqlite3_stmt* statement, const std::string& key, const SettingValue* value) {
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value != nullptr) {
        if (auto* number = std::get_if<int>(value)) sqlite3_bind_int64(statement, 2, *number);
        // float to double is exact, and so is the way back.
        if (auto* real = std::get_if<float>(value)) sqlite3_bind_double(statement, 2, static_cast<double>(*real));
        if (auto* text = std::get_if<std::string>(value)) {
            // An empty string still has a non-null data(), so it is bound as a zero-length TEXT
            // and not as NULL, which ReadValue would skip.
            sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        }
    }
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code != SQLITE_DONE) return {code, sqlite3_errmsg(sqlite3_db_handle(statement))};
    return {};
}

}  // namespace

SaveFile::SaveFile() = default;
SaveFile::~SaveFile() { Close(false); }

bool SaveFile::Open(const fs::path& folder, SettingMap& values) {
    Close(false);
    folder_ = folder;
    path_ = folder / kSaveFileName;
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder that cannot be created counts as Unavailable, so no save is moved aside for it.
    OpenResult result = error ? OpenResult::Unavailable : TryOpen(values);
    if (error) failure_ = "cannot create the folder: " + error.message();
    if (result == OpenResult::Damaged) {
        Recover();
        result = TryOpen(values);
    }
    if (result != OpenResult::Ok) {
        // A Load that failed midway may have left some entries behind.
        values.clear();
        Log::Error("settings: no usable save in {} ({}); progress stays in memory this run", folder.string(),
                   failure_);
        writesFailing_ = true;  // already said; later writes fail quietly
        return false;
    }
    RefreshLastGood();
    return true;
}

void SaveFile::Close(bool refreshLastGood) {
    // Comes first because the copy is read through the open connection; the statements then go
    // before the connection they belong to.
    if (db_ != nullptr && refreshLastGood) RefreshLastGood();
    upsert_.reset();
    remove_.reset();
    db_.reset();
    writesFailing_ = false;
}

SaveFile::OpenResult SaveFile::TryOpen(SettingMap& values) {
    Close(false);
    values.clear();
    SqlResult result;
    db_ = OpenDatabase(path_, kReadWrite, result);
    if (!result.Ok()) return Fail("open", result);
    // Opening alone does not validate the contents, so this check is where foreign or damaged data
    // first shows. It comes before the table is created, so that no table is added to a file that
    // fails it.
    if (result = QuickCheck(db_.get()); !result.Ok()) return Fail("check", result);
    // Full syncs: see the class comment. The journal mode is set in case an
    // edited file arrives in another one.
    Execute(db_.get(), "PRAGMA journal_mode=DELETE");
    Execute(db_.get(), "PRAGMA synchronous=FULL");
    if (result = Execute(db_.get(), kCreateTable); !result.Ok()) return Fail("prepare", result);
    if (result = Load(values); !result.Ok()) return Fail("read", result);
    // Prepared only now because SQLite resolves table and column names while preparing, so entries
    // must exist.
    upsert_ = Prepare(db_.get(), kUpsert, result);
    if (result.Ok()) remove_ = Prepare(db_.get(), kRemove, result);
    if (!result.Ok()) return Fail("prepare", result);
    return OpenResult::Ok;
}

// Closes the half-opened save and sorts the error: damage lets Open recover, while a lock or a
// missing permission leaves the file where it is. The result holds its own copy of the message, so
// it can be read after the connection is closed.
SaveFile::OpenResult SaveFile::Fail(const char* step, const SqlResult& result) {
    Close(false);
    failure_ = fmt::format("{} {} failed: {}", path_.string(), step, result.message);
    return result.MeansDamaged() ? OpenResult::Damaged : OpenResult::Unavailable;
}

SqlResult SaveFile::Load(SettingMap& values) {
    SqlResult result;
    Statement rows = Prepare(db_.get(), kSelectAll, result);
    // A table of ours without our columns means the file is not one of our saves.
    if ((result.code & 0xff) == SQLITE_ERROR) result.code = SQLITE_FORMAT;
    if (!result.Ok()) return result;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = ColumnBytes(rows.get(), 0);
        if (auto value = ReadValue(rows.get(), 1, path_, key)) values.insert_or_assign(std::move(key), *value);
    }
    if (code != SQLITE_DONE) return {code, sqlite3_errmsg(db_.get())};
    return {};
}

void SaveFile::Recover() {
    std::error_code error;
    fs::path aside = MoveAside(path_, error);
    if (aside.empty()) {
        // Never write over a damaged save we could not move: it may still be rescued by hand.
        Log::Error("settings: {} is damaged and cannot be moved aside: {}", path_.string(), error.message());
        return;
    }
    if (RestoreLastGood()) {
        Log::Warning("settings: {} was damaged; moved to {} and the last good copy restored", path_.string(),
                     aside.string());
    } else {
        Log::Error("settings: {} was damaged; moved to {}; no good copy, starting empty", path_.string(),
                   aside.string());
    }
}

// Checks the copy before it takes the save's place and opens it read-only. Runs with db_ closed
// and the damaged file already moved away; false makes Recover report an empty start.
bool SaveFile::RestoreLastGood() {
    fs::path lastGood = folder_ / kLastGoodFileName;
    std::error_code error;
    if (!fs::exists(lastGood, error)) return false;
    SqlResult result;
    Database copy = OpenDatabase(lastGood, SQLITE_OPEN_READONLY, result);
    if (result.Ok()) result = QuickCheck(copy.get());
    if (result.Ok()) result = CopyDatabaseAtomically(copy.get(), path_);
    if (!result.Ok()) Log::Warning("settings: last good copy {} unusable: {}", lastGood.string(), result.message);
    return result.Ok();
}

void SaveFile::RefreshLastGood() {
    // The check guards the spare: a save that has gone bad since it was opened must not replace
    // the last whole copy.
    SqlResult result = QuickCheck(db_.get());
    if (result.Ok()) result = CopyDatabaseAtomically(db_.get(), folder_ / kLastGoodFileName);
    // The save itself is whole; only the spare copy is stale.
    if (!result.Ok()) Log::Warning("settings: cannot refresh the last good copy in {}: {}", folder_.string(), result.message);
}

bool SaveFile::Write(bool clearAll, const SettingMap& values, const KeySet& dirty) {
    SqlResult result = db_ != nullptr ? WriteRows(clearAll, values, dirty)
                                      : SqlResult{SQLITE_CANTOPEN, "no save file is open"};
    ReportWrite(result);
    return result.Ok();
}

SqlResult SaveFile::WriteRows(bool clearAll, const SettingMap& values, const KeySet& dirty) {
    // IMMEDIATE takes the write lock here, so a competing writer shows up before any row changes.
    // If that fails no transaction is open, and the rollback below is skipped.
    SqlResult result = Execute(db_.get(), "BEGIN IMMEDIATE");
    // Emptying comes before the keys, so values set after a DeleteAll survive it: with clearAll,
    // dirty {a} and a=1 in values, the table ends with just that row.
    if (result.Ok() && clearAll) result = Execute(db_.get(), "DELETE FROM entries");
    for (auto key = dirty.begin(); result.Ok() && key != dirty.end(); ++key) {
        auto found = values.find(*key);
        // The map decides: a key set and then deleted before the write is absent, so only a
        // removal runs, which succeeds even without such a row.
        result = found != values.end() ? Bind(upsert_.get(), *key, &found->second) : Bind(remove_.get(), *key, nullptr);
    }
    if (result.Ok()) result = Execute(db_.get(), "COMMIT");
    // SQLite rolls some failures back by itself; the rest are rolled back here.
    if (!result.Ok() && sqlite3_get_autocommit(db_.get()) == 0) Execute(db_.get(), "ROLLBACK");
    return result;
}

void SaveFile::ReportWrite(const SqlResult& result) {
    // A full disk fails every second; one error per run of failures says it.
    if (!result.Ok() && !writesFailing_) {
        Log::Error("settings: cannot write {}: {}; changes kept in memory, will retry", path_.string(),
                   result.message);
    }
    if (result.Ok() && writesFailing_) Log::Info("settings: {} written again", path_.string());
    // Failure, failure, success gives one error and one info line; the next failure is logged
    // again.
    writesFailing_ = !result.Ok();
}

}  // namespace eng::settings
