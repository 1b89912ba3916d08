#pragma once
// Owners for SQLite handles, so that every early return closes what it opened.
// The library's own header stays inside the .cpp files of this folder.
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng::settings {

struct CloseDatabase {
    void operator()(sqlite3* db) const;
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

/// A SQLite result code with the message that came with it.
struct SqlResult {
    int code = 0;
    std::string message;
    bool Ok() const { return code == 0; }
    /// The file is not a database, or not one we can read: it is damaged.
    bool MeansDamaged() const;
};

/// Opens path with SQLite open flags; on failure the handle is null.
Database OpenDatabase(const std::filesystem::path& path, int flags, SqlResult& result);
SqlResult Execute(sqlite3* db, const char* sql);
Statement Prepare(sqlite3* db, const char* sql, SqlResult& result);
/// Runs a quick integrity check: Ok only when the file reads back whole.
SqlResult QuickCheck(sqlite3* db);

}  // namespace eng::settings
