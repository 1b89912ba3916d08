#pragma once
// Shared pieces of the settings tests: a scratch save folder, a log listener,
// direct reads of the save file, and child processes for faults (kills, a
// refusing disk) that the test process itself must not suffer.
#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace settings_test {

namespace fs = std::filesystem;

inline const char* kSave = "save.db";
inline const char* kLastGood = "save.last-good.db";

/// A fresh folder under the test temp dir, removed (whatever its modes) at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::path(testing::TempDir()) / "korvath-settings-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

/// Records every log line while it lives.
class LogCapture {
public:
    LogCapture() {
        id_ = eng::Log::AddListener([this](eng::LogLevel level, std::string_view text) {
            lines_.emplace_back(level, std::string(text));
        });
    }
    ~LogCapture() { eng::Log::RemoveListener(id_); }
    int Count(eng::LogLevel level) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](auto& l) { return l.first == level; }));
    }
    std::string All() const {
        std::string all;
        for (auto& line : lines_) all += line.second + "\n";
        return all;
    }

private:
    int id_ = 0;
    std::vector<std::pair<eng::LogLevel, std::string>> lines_;
};

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes, std::streamoff offset = -1) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out | (offset < 0 ? std::ios::trunc : std::ios::openmode{}));
    if (offset >= 0) out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// One int key read straight from a save file, bypassing the store.
inline std::optional<long long> DiskInt(const fs::path& save, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<long long> value;
    if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = ?1", -1, &query, nullptr);
        sqlite3_bind_text(query, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int64(query, 0);
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return value;
}

/// Runs body in a forked child and returns what it returned: empty when all
/// its checks passed, else what failed (or how the child died).
inline std::string RunInChild(const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string verdict = body();
        if (write(channel[1], verdict.data(), verdict.size()) < 0) _exit(2);
        _exit(0);  // no static destructors, no test framework teardown
    }
    close(channel[1]);
    std::string verdict;
    char buffer[256];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) verdict.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) verdict += " (child died, status " + std::to_string(status) + ")";
    return verdict;
}

/// Every test starts and ends with a closed store and its own folder.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override { eng::Settings::OpenInMemory(); }
    void TearDown() override { eng::Settings::Close(); }
    fs::path SavePath() const { return folder / kSave; }

    ScratchFolder folder;
};

}  // namespace settings_test
