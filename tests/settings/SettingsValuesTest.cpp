// Values and keys: what is stored comes back exactly, and what is not stored
// (or is stored as another type) reads as the fallback.
#include "tests/settings/SettingsFixture.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <variant>

namespace settings_test {
namespace {

using eng::Settings;
using namespace std::string_literals;
using Value = std::variant<int, float, std::string>;

// Puts typed values into the Settings store and checks what comes back, often after closing and
// reopening it so that the answers come from the file. Store and ExpectStored take the same
// variant, whose held type picks the setter or getter, so one table of cases serves both passes.
// The fixture starts each test on an in-memory store; tests that need a file open the scratch
// folder themselves. The last test needs no store and checks how the default folder follows the
// environment.
void Store(const std::string& key, const Value& value) {
    if (auto* number = std::get_if<int>(&value)) Settings::SetInt(key, *number);
    if (auto* real = std::get_if<float>(&value)) Settings::SetFloat(key, *real);
    if (auto* text = std::get_if<std::string>(&value)) Settings::SetString(key, *text);
}

// Compares floats by their bits, so -0 and 0 differ and nothing is rounded.
void ExpectStored(const std::string& key, const Value& value) {
    // Names the key in a failure, since one loop checks the whole table.
    SCOPED_TRACE("key " + key);
    EXPECT_TRUE(Settings::HasKey(key));
    if (auto* number = std::get_if<int>(&value)) {
        // The fallbacks here differ from the stored values in the table, so a lost key can't pass
        // by returning its fallback.
        EXPECT_EQ(Settings::GetInt(key, 12345), *number);
    }
    if (auto* real = std::get_if<float>(&value)) {
        EXPECT_EQ(std::bit_cast<uint32_t>(Settings::GetFloat(key, 12345.0f)), std::bit_cast<uint32_t>(*real));
    }
    if (auto* text = std::get_if<std::string>(&value)) {
        EXPECT_EQ(Settings::GetString(key, "fallback"), *text);
    }
}

// Longer than a database page, so the text spills over several.
std::string LongText() {
    std::string text;
    // Counts up to 19999 with a colon after each number, 88890 digits and 20000 colons, 108890
    // bytes in all. As the numbers differ, a lost or swapped stretch would show.
    for (int i = 0; i < 20000; ++i) text += std::to_string(i) + ":";
    return text;
}

TEST_F(SettingsTest, ValuesAndKeysSurviveTheFileExactly) {
    // The s suffix builds a std::string of the full literal length, so the zero bytes inside a key
    // and a value are kept; a plain literal would be cut at the first one.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"purchaseData", "120:5:3"s},
        {"Difficulty", 2},
        {"Min", std::numeric_limits<int>::min()},
        {"Max", std::numeric_limits<int>::max()},
        {"LookSens", 0.1f},
        {"NegativeZero", -0.0f},
        {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"Huge", std::numeric_limits<float>::max()},
        {"Infinite", -std::numeric_limits<float>::infinity()},
        {"EmptyText", ""s},
        {"Язык", "Русский 日本語 Türkçe"s},
        {"Nul\0InKey"s, "a\0b"s},
        {"NotUtf8", "\xff\xfe\x80"s},
        {"", "the empty key"s},
        {"Long", LongText()},
    };
    ASSERT_TRUE(Settings::Open(folder.path()));
    for (auto& [key, value] : cases) Store(key, value);
    // Closing and opening again forces the checks below to read what reached the file, not what
    // was still held in memory.
    Settings::Close();

    // Starts after the first session, so it counts only messages from reopening and reading. Odd
    // bytes or extreme numbers must not cause a warning there.
    LogCapture log;
    ASSERT_TRUE(Settings::Open(folder.path()));
    for (auto& [key, value] : cases) ExpectStored(key, value);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0) << log.All();
}

TEST_F(SettingsTest, MissingAndMistypedKeysReadAsTheFallback) {
    Settings::SetInt("Int", 7);
    // 2.75 is 2 + 1/2 + 1/4, exact in binary, so it can be compared with plain equality.
    Settings::SetFloat("Float", 2.75f);
    Settings::SetString("Text", "12");
    Settings::SetString("Empty", "");
    struct Case {
        const char* key;
        bool present;
        // None of the stored values is -1, so reading -1 shows that the fallback was used. The
        // float 2.75 gives -1 here and not 2.
        int asInt;          // with fallback -1
        // An int isn't widened either: the key holding 7 reads as -1 when asked for as a float.
        float asFloat;      // with fallback -1
        const char* asText; // with fallback "?"
    };
    // A float key does not truncate into an int, nor a text parse as a number.
    const Case cases[] = {
        {"Missing", false, -1, -1.0f, "?"},
        {"Int", true, 7, -1.0f, "?"},
        {"Float", true, -1, 2.75f, "?"},
        {"Text", true, -1, -1.0f, "12"},
        {"Empty", true, -1, -1.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Settings::HasKey(c.key), c.present);
        EXPECT_EQ(Settings::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(Settings::GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(Settings::GetString(c.key, "?"), c.asText);
    }
    // With no fallback given, a missing number reads as zero.
    EXPECT_EQ(Settings::GetInt("Missing"), 0);
    EXPECT_EQ(Settings::GetFloat("Missing"), 0.0f);
    EXPECT_EQ(Settings::GetString("Missing"), "");

    LogCapture log;
    Settings::SetFloat("Float", std::nanf(""));
    // A NaN is refused with one warning and the value stored before it stays. NaN never equals
    // itself, so this check would fail had it been taken.
    EXPECT_EQ(Settings::GetFloat("Float"), 2.75f);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

TEST_F(SettingsTest, DeletesAndRetypesReachTheFile) {
    ASSERT_TRUE(Settings::Open(folder.path()));
    Settings::SetInt("Gone", 1);
    Settings::SetInt("Kept", 2);
    Settings::SetInt("Retyped", 3);
    // Splits the changes in two: Gone and Retyped are saved before they are deleted or changed,
    // while NeverSaved is set and deleted only afterwards.
    Settings::Save();
    Settings::DeleteKey("Gone");
    Settings::SetString("Retyped", "three");
    Settings::SetInt("NeverSaved", 4);
    Settings::DeleteKey("NeverSaved");
    EXPECT_FALSE(Settings::HasKey("Gone"));
    Settings::Close();

    ASSERT_TRUE(Settings::Open(folder.path()));
    EXPECT_FALSE(Settings::HasKey("Gone"));
    EXPECT_FALSE(Settings::HasKey("NeverSaved"));
    EXPECT_EQ(Settings::GetInt("Kept"), 2);
    EXPECT_EQ(Settings::GetString("Retyped"), "three");
    // The former int 3 must not linger beside the text: a key holds one value of one type, and a
    // new type replaces the old.
    EXPECT_EQ(Settings::GetInt("Retyped", -1), -1);

    // Keys set after DeleteAll survive it; everything before is gone.
    Settings::DeleteAll();
    Settings::SetInt("AfterReset", 5);
    Settings::Close();
    ASSERT_TRUE(Settings::Open(folder.path()));
    EXPECT_FALSE(Settings::HasKey("Kept"));
    EXPECT_FALSE(Settings::HasKey("Retyped"));
    EXPECT_EQ(Settings::GetInt("AfterReset"), 5);
}

TEST_F(SettingsTest, InMemoryStoreNeverTouchesTheDisk) {
    // A relative save path would land in the working folder, so watch that one.
    fs::path workingFolder = fs::current_path();
    // The working folder belongs to the whole process, so it is put back below before the checks
    // and before the fixture removes the scratch folder.
    fs::current_path(folder.path());
    Settings::SetInt("Gold", 1);
    // Flushing succeeds here although there is no file behind the store.
    EXPECT_TRUE(Settings::Flush());
    Settings::Close();
    fs::current_path(workingFolder);
    EXPECT_TRUE(fs::is_empty(folder.path()));
    // Closing drops the values, and a closed store can still be asked about a key.
    EXPECT_FALSE(Settings::HasKey("Gold"));
}

TEST(SettingsFolder, FollowsXdgDataHomeWhenItIsAbsolute) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied because a later setenv or unsetenv may invalidate the pointer that getenv returned.
    std::string restoreXdg = savedXdg != nullptr ? savedXdg : "";
    // Makes sure HOME is set, as building a path from a null pointer on the next line would be
    // undefined.
    setenv("HOME", std::getenv("HOME") != nullptr ? std::getenv("HOME") : "/root", 1);
    fs::path home = std::getenv("HOME");
    struct Case {
        const char* xdg;  // nullptr: unset
        fs::path expected;
    };
    const Case cases[] = {
        {"/data/player", "/data/player/korvath"},
        {nullptr, home / ".local/share/korvath"},
        {"", home / ".local/share/korvath"},
        {"relative/dir", home / ".local/share/korvath"},
    };
    for (const Case& c : cases) {
        // An unset variable and an empty one are separate cases, and setenv can't express the
        // first, hence the two branches.
        if (c.xdg != nullptr) setenv("XDG_DATA_HOME", c.xdg, 1);
        else unsetenv("XDG_DATA_HOME");
        // The expected folder has korvath appended to an absolute path; an unset, empty or
        // relative one gives .local/share under HOME. The conditional keeps a null pointer out of
        // the stream.
        EXPECT_EQ(eng::Settings::DefaultFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    // The old pointer is only tested for null here; the text itself comes from the copy. A
    // variable that was unset before is unset again, not left empty.
    if (savedXdg != nullptr) setenv("XDG_DATA_HOME", restoreXdg.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace settings_test
