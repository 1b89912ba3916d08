/*
 * Turns SQLite's C calls into owned handles and SqlResults; OpenDatabase and Prepare overwrite the
 * result passed in, so callers must check it before the next call.
 */
#include "engine/settings/SqliteHandles.h"

#include <sqlite3.h>

namespace eng::settings {
namespace {

// A second copy of the game holding the file may keep it locked briefly.
constexpr int kBusyTimeoutMs = 250;

// DONE and ROW are successes of a step, so they are folded into code 0, which is all that Ok()
// accepts.
SqlResult ResultOf(sqlite3* db, int code) {
    if (code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW) return {};
    return {code, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

}  // namespace

void CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

bool SqlResult::MeansDamaged() const {
    // Extended codes carry the primary one in the low byte: SQLITE_CORRUPT_VTAB, 267, masks to 11,
    // SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Database OpenDatabase(const std::filesystem::path& path, int flags, SqlResult& result) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // Owned before the check, since SQLite can return a handle even when opening fails; the early
    // return then closes it, after its message has been copied.
    Database db(raw);
    result = ResultOf(raw, code);
    if (!result.Ok()) return nullptr;
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return db;
}

SqlResult Execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    SqlResult result;
    if (code != SQLITE_OK) {
        result = {code, message != nullptr ? message : sqlite3_errstr(code)};
    }
    // The text came from SQLite's allocator and has been copied into result; freeing null does
    // nothing.
    sqlite3_free(message);
    return result;
}

Statement Prepare(sqlite3* db, const char* sql, SqlResult& result) {
    sqlite3_stmt* raw = nullptr;
    result = ResultOf(db, sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr));
    return Statement(raw);
}

SqlResult QuickCheck(sqlite3* db) {
    SqlResult result;
    Statement check = Prepare(db, "PRAGMA quick_check", result);
    if (!result.Ok()) return result;
    // A whole file answers with the single row "ok"; a damaged one lists its faults.
    int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return ResultOf(db, code);
    auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::string verdict = first != nullptr ? first : "";
    // Given the corrupt code so that MeansDamaged is true and the save goes to recovery.
    if (verdict != "ok") return {SQLITE_CORRUPT, "integrity check: " + verdict};
    return {};
}

}  // namespace eng::settings
