/*
 * Keeps the whole save in one process-wide map and sends changes to disk in batches. Setters and
 * deletes change the map at once and note what is pending; Flush hands both to SaveFile, and
 * OnFrameEnd calls it when a second has passed. Open and Close both go through a flush before the
 * old contents are dropped.
 */
#include "engine/settings/Settings.h"

#include "engine/core/Log.h"
#include "engine/settings/SaveFile.h"
#include "engine/settings/SettingValue.h"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

namespace fs = std::filesystem;
using settings::SettingValue;

// Pending writes reach the disk no later than this after they are made.
constexpr double kSecondsBetweenWrites = 1.0;
// Frame times summed to a second may fall a hair short of it.
constexpr double kFrameTimeSlack = 1e-6;

struct Store {
    settings::SettingMap values;
    // A key in here but not in values is a pending removal.
    settings::KeySet dirty;
    bool clearAll = false;  // DeleteAll since the last write
    // Stays true after a failed Open, so that changes still count as pending; for an in-memory
    // store it is false and Flush just marks them written.
    bool backedByFile = false;
    settings::SaveFile file;
    double secondsSinceWrite = 0.0;
};

// Built on first use. Its destruction at exit closes the file without writing, so pending changes
// need a Flush or Close before that.
Store& store() {
    static Store s;
    return s;
}

template <class T>
const T* Find(std::string_view key) {
    const auto& values = store().values;
    auto found = values.find(key);
    return found != values.end() ? std::get_if<T>(&found->second) : nullptr;
}

void Set(std::string_view key, SettingValue value) {
    Store& s = store();
    s.values.insert_or_assign(std::string(key), std::move(value));
    s.dirty.emplace(key);
}

void ForgetEverything() {
    Store& s = store();
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.secondsSinceWrite = 0.0;
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) return user->pw_dir;
    return fs::current_path();
}

}  // namespace

fs::path Settings::DefaultFolder() {
    // Relative values are to be ignored, as for every XDG variable.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME=/data the result is /data/korvath; with "data", which is relative, the
    // home folder is used instead.
    fs::path base = dataHome != nullptr ? fs::path(dataHome) : fs::path();
    if (base.empty() || base.is_relative()) base = HomeFolder() / ".local" / "share";
    return base / "korvath";
}

bool Settings::Open(const fs::path& folder) {
    Close();
    Store& s = store();
    s.backedByFile = true;
    // Loading fills the map directly, not through Set, so a fresh store has nothing pending.
    return s.file.Open(folder, s.values);
}

void Settings::OpenInMemory() { Close(); }

void Settings::Close() {
    Store& s = store();
    // The flush needs the file open and backedByFile still set, so it comes first; the last-good
    // copy is refreshed only if it succeeded.
    bool written = Flush();
    s.file.Close(written);
    s.backedByFile = false;
    ForgetEverything();
}

int Settings::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) { Set(key, value); }

void Settings::SetFloat(std::string_view key, float value) {
    // The file cannot hold a NaN, and a NaN option or price is a bug upstream.
    if (std::isnan(value)) {
        Log::Warning("settings: refused NaN for key \"{}\"", key);
        return;
    }
    Set(key, value);
}

void Settings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Settings::HasKey(std::string_view key) { return store().values.contains(key); }

void Settings::DeleteKey(std::string_view key) {
    Store& s = store();
    auto found = s.values.find(key);
    if (found == s.values.end()) return;
    s.values.erase(found);
    s.dirty.emplace(key);
}

void Settings::DeleteAll() {
    Store& s = store();
    s.values.clear();
    // Emptying the table covers the earlier keys; ones set from here on are added to dirty again
    // and written after it.
    s.dirty.clear();
    s.clearAll = true;
}

void Settings::Save() { Flush(); }

bool Settings::Flush() {
    Store& s = store();
    if (!HasUnsavedChanges()) return true;
    // Reset before the write, so a failing disk is retried after a second and not on every frame.
    s.secondsSinceWrite = 0.0;
    if (s.backedByFile && !s.file.Write(s.clearAll, s.values, s.dirty)) return false;
    s.dirty.clear();
    s.clearAll = false;
    return true;
}

void Settings::OnFrameEnd(double realSeconds) {
    Store& s = store();
    // Time counts while nothing is pending too, so a change after a quiet second is written at the
    // end of its own frame.
    s.secondsSinceWrite += std::max(realSeconds, 0.0);
    if (HasUnsavedChanges() && s.secondsSinceWrite + kFrameTimeSlack >= kSecondsBetweenWrites) Flush();
}

bool Settings::HasUnsavedChanges() {
    const Store& s = store();
    return s.clearAll || !s.dirty.empty();
}

}  // namespace eng
