#include "engine/settings/SaveCopies.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fmt/chrono.h>

namespace eng::settings {
namespace {

namespace fs = std::filesystem;

// Files SQLite may keep beside a database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

// fsync works on a read-only descriptor, which also serves for folders.
bool SyncToDisk(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

fs::path FreeDamagedName(const fs::path& path) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(now));
    fs::path candidate = WithSuffix(path, ".damaged-" + stamp);
    for (int copy = 2; fs::exists(candidate) || fs::is_symlink(candidate); ++copy) {
        candidate = WithSuffix(path, fmt::format(".damaged-{}-{}", stamp, copy));
    }
    return candidate;
}

SqlResult BackUp(sqlite3* source, sqlite3* target) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (backup == nullptr) return {sqlite3_errcode(target), sqlite3_errmsg(target)};
    sqlite3_backup_step(backup, -1);
    int code = sqlite3_backup_finish(backup);
    if (code != SQLITE_OK) return {code, sqlite3_errmsg(target)};
    return {};
}

}  // namespace

SqlResult CopyDatabaseAtomically(sqlite3* source, const fs::path& target) {
    fs::path temporary = WithSuffix(target, ".tmp");
    std::error_code ignored;
    fs::remove(temporary, ignored);  // left by a run that was killed mid-copy
    SqlResult result;
    {
        Database copy = OpenDatabase(temporary, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, result);
        if (!result.Ok()) return result;
        // A half-written temporary is thrown away anyway, so it needs no journal.
        Execute(copy.get(), "PRAGMA journal_mode=OFF");
        result = BackUp(source, copy.get());
    }
    if (result.Ok() && !SyncToDisk(temporary)) result = {SQLITE_IOERR, "cannot sync " + temporary.string()};
    std::error_code renameError;
    if (result.Ok()) fs::rename(temporary, target, renameError);
    if (renameError) result = {SQLITE_IOERR, renameError.message()};
    if (!result.Ok()) {
        fs::remove(temporary, ignored);
        return result;
    }
    SyncToDisk(target.parent_path());  // makes the rename itself durable
    return {};
}

fs::path MoveAside(const fs::path& path, std::error_code& error) {
    fs::path aside = FreeDamagedName(path);
    fs::rename(path, aside, error);
    if (error) return {};
    for (const char* suffix : kCompanionSuffixes) {
        fs::path companion = WithSuffix(path, suffix);
        std::error_code missing;
        // A journal keeps its database's name plus suffix, so the pair stays readable.
        if (fs::exists(companion, missing)) fs::rename(companion, WithSuffix(aside, suffix), missing);
    }
    SyncToDisk(path.parent_path());
    return aside;
}

}  // namespace eng::settings
