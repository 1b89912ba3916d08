#pragma once
// The player's save: progress and options as typed keys.
//
// Reads come from memory and cost a hash lookup, so game code may read keys
// every frame. Writes are seen at once; the engine writes them to disk itself
// (at a frame's end at most once a second, at scene loads and at quit), each
// time as one transaction, so several keys changed together (a purchase) land
// together or not at all. Game code rarely needs Save().
//
// Each key holds one int, float or text. Reading a key that is missing, or
// that holds another type, gives the fallback: GetInt of a float key does not
// truncate it, it gives the fallback, so a key never changes meaning silently.
// An empty text is a value like any other: HasKey is true for it.
//
// Keys and texts are arbitrary bytes (usually UTF-8) and come back byte for
// byte; floats come back bit for bit. Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

/// The settings store: one process-wide set of typed keys backed by a save file.
class Settings {
public:
    Settings() = delete;

    /// $XDG_DATA_HOME/korvath, or ~/.local/share/korvath when that is unset.
    static std::filesystem::path DefaultFolder();

    /// Loads the save in folder (created if missing). A damaged save is moved
    /// aside and the last good copy used. False when no file could be used at
    /// all: the store then works from memory and logs why.
    static bool Open(const std::filesystem::path& folder);
    /// An empty store that never touches the disk (tests, the test driver).
    static void OpenInMemory();
    /// Writes what is pending and forgets every key.
    static void Close();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    /// A NaN is refused with a warning: the key keeps its old value.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes pending changes now (what game code calls).
    static void Save();
    /// Writes pending changes now; the engine calls it at scene loads and quit.
    /// False when the write failed: the changes stay pending for the next try.
    static bool Flush();
    /// Called once per frame with the real (unscaled) seconds the frame took.
    /// Writes pending changes when a second has passed since the last write.
    static void OnFrameEnd(double realSeconds);

    /// True while some change has not reached the disk.
    static bool HasUnsavedChanges();
};

}  // namespace eng
