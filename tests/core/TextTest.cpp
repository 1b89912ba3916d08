/*
 * Table-driven tests of number, list and UTF-8 text helpers, with the results fixed for empty,
 * malformed and out-of-range input. Most tests walk an array of rows; where the input is streamed
 * into the check, a failure names its row. Tests that expect a warning listen to the engine's log
 * through a scoped collector. The locale test changes settings shared by the whole process, so it
 * stores its results, puts the settings back and only then checks them.
 */
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale>

using namespace eng::text;
using Cells = std::vector<std::string>;

namespace {

// Collects warnings while alive.
class WarningLog {
public:
    // The callback holds this, so its id is kept for the destructor to unregister it. Only the
    // Warning level is collected; a message logged at another level would not count in the tests.
    WarningLog() {
        id_ = eng::Log::AddListener([this](eng::LogLevel level, std::string_view text) {
            if (level == eng::LogLevel::Warning) lines.emplace_back(text);
        });
    }
    // A listener left registered would write into a destroyed object at the next warning, in
    // whichever test raised it.
    ~WarningLog() { eng::Log::RemoveListener(id_); }
    std::vector<std::string> lines;

private:
    int id_;
};

// A decimal comma, as several of the game's languages write numbers.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

}  // namespace

TEST(Split, TrimsNothingAndKeepsEmptyCells) {
    struct Case {
        std::string text;
        char separator;
        Cells cells;
    };
    // n separators give n + 1 cells, so the empty text is one empty cell and ":" is two. Spaces
    // and "\r" belong to the cell they stand in.
    const Case cases[] = {
        {"", ':', {""}},
        {"a", ':', {"a"}},
        {"a::b", ':', {"a", "", "b"}},
        {":", ':', {"", ""}},
        {"a,b,", ',', {"a", "b", ""}},
        {" a \tb\r", '\t', {" a ", "b\r"}},
        {"x*y", ':', {"x*y"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Split(c.text, c.separator), c.cells) << c.text;
        // Keeping the empty cells makes Join the exact inverse: {"a", "b", ""} gives back "a,b,"
        // with its last comma.
        EXPECT_EQ(Join(c.cells, c.separator), c.text);
    }
    EXPECT_EQ(Join({"a", "b"}, ", "), "a, b");
    // No cells and one empty cell both join to "", so a list without cells does not survive a
    // round trip through text.
    EXPECT_EQ(Join({}, ':'), "");
}

TEST(ParseFloat, AcceptsPlainDecimalsAndRejectsAnythingAround) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        std::string text;
        bool ok;
        float value;
    };
    // 1e50 is beyond float (about 3.4e38) but within double, and reads as infinity; 1e400 is
    // beyond double as well and is refused. At the small end 1e-50 is accepted as 0.
    const Case cases[] = {
        {"12.5", true, 12.5f}, {"-3", true, -3},    {"+2.5", true, 2.5f}, {"1e3", true, 1000},   {".5", true, 0.5f},
        {"7.", true, 7},       {"0.1", true, 0.1f}, {"inf", true, kInf},  {"-inf", true, -kInf}, {"1e50", true, kInf},
        {"1e-50", true, 0},    {"", false, 0},      {" 1", false, 0},     {"1 ", false, 0},      {"1,5", false, 0},
        {"abc", false, 0},     {"1.5x", false, 0},  {"+-1", false, 0},    {"+", false, 0},       {"0x10", false, 0},
        {"1e400", false, 0},
    };
    for (const Case& c : cases) {
        // No row expects -99, so an output left untouched shows up: a refused text must set the
        // value to 0.
        float value = -99;
        EXPECT_EQ(ParseFloat(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // NaN is unequal to itself, so it cannot be a row of the table above.
    float nan = 0;
    EXPECT_TRUE(ParseFloat("nan", nan));
    EXPECT_TRUE(std::isnan(nan));
    double wide = 0;
    EXPECT_TRUE(ParseDouble("0.1", wide));
    // Exact on purpose: 0.1 rounded to float on the way would come back as a different double.
    EXPECT_EQ(wide, 0.1);
}

TEST(ParseInt, AcceptsWholeNumbersOnly) {
    struct Case {
        std::string text;
        bool ok;
        int value;
    };
    // 2147483647 is the largest 32-bit int. One more is refused and gives 0, not the nearest
    // limit, and "3.0" is refused although its value is whole.
    const Case cases[] = {
        {"42", true, 42},
        {"-7", true, -7},
        {"+7", true, 7},
        {"0", true, 0},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 0},
        {"3.0", false, 0},
        {"", false, 0},
        {"x1", false, 0},
        {"1x", false, 0},
        {" 1", false, 0},
    };
    for (const Case& c : cases) {
        int value = -99;
        EXPECT_EQ(ParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(ToNumber, EmptyReadsZeroQuietlyAndMalformedIsLoggedWithItsContext) {
    WarningLog log;
    // Empty text counts as a value not set: zero without a warning. Malformed text gives the same
    // zero, so only the log tells the two apart.
    EXPECT_EQ(ToFloat("", "Settings/Upgrades"), 0.0f);
    EXPECT_EQ(ToInt("", "purchaseData"), 0);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(ToFloat("2.5", "Settings/Upgrades"), 2.5f);
    EXPECT_EQ(ToInt("12", "purchaseData"), 12);
    EXPECT_TRUE(log.lines.empty());

    EXPECT_EQ(ToFloat("1,5", "Settings/Upgrades"), 0.0f);
    EXPECT_EQ(ToInt("lots", "purchaseData"), 0);
    // Stops the test here if the count is wrong, as both lines are indexed next. One warning a
    // malformed call, in call order.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("Settings/Upgrades"), std::string::npos);
    EXPECT_NE(log.lines[0].find("1,5"), std::string::npos);
    EXPECT_NE(log.lines[1].find("purchaseData"), std::string::npos);
    EXPECT_NE(log.lines[1].find("lots"), std::string::npos);
}

TEST(FormatFloat, PrintsTheShortestRoundTripWithoutExponent) {
    struct Case {
        float value;
        std::string text;
    };
    // The float nearest 123456789 is 123456792; the digits 12345679 are enough to find it again,
    // and a zero fills the last place: "123456790". Negative zero loses its sign.
    const Case cases[] = {
        {150, "150"},
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {-3, "-3"},
        {1e21f, "1000000000000000000000"},
        {1e-7f, "0.0000001"},
        {-0.0f, "0"},
        {123456789.0f, "123456790"},
        {0.3f, "0.3"},
        {-2.75e-3f, "-0.00275"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text);
    // The edges of the type: the largest finite float, the smallest normal one, the smallest
    // denormal (1e-45f), and 16777217 = 2^24 + 1, which a float already stores as 16777216.
    for (float v : {0.1f, 1.0f / 3, 3.4028235e38f, 1.17549435e-38f, 1e-45f, 16777217.0f, -987.654f}) {
        float back = 0;
        ASSERT_TRUE(ParseFloat(FormatFloat(v), back)) << FormatFloat(v);
        EXPECT_EQ(back, v) << FormatFloat(v);
    }
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(FormatDouble(1e21), "1000000000000000000000");
    EXPECT_EQ(FormatDouble(-42), "-42");
}

TEST(Numbers, UseAPointWhateverTheLocale) {
    // The new locale owns the facet by reference count, so nothing here deletes it. The call
    // returns the locale it replaces, kept for the way back.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // A null name only asks. The answer is copied into a string because a later setlocale may
    // overwrite the buffer it points to.
    std::string previousC = std::setlocale(LC_ALL, nullptr);
    bool commaC = false;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "pt_BR.UTF-8"}) {
        // A locale that is not installed gives null and changes nothing, so the next name is
        // tried. The first one that works ends the search, and its decimal sign is then read, not
        // assumed.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            commaC = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
            break;
        }
    }
    // Between the switch and the restore the results are only stored, so the checks and their
    // printed messages run under the usual locale.
    float value = 0;
    bool parsed = ParseFloat("12.5", value);
    std::string printed = FormatFloat(12.5f);
    float rounded = 0;
    ParseFloat(FormatFloat(0.75f), rounded);
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);

    EXPECT_TRUE(parsed);
    EXPECT_EQ(value, 12.5f);
    EXPECT_EQ(printed, "12.5");
    EXPECT_EQ(rounded, 0.75f);
    // A machine without such a locale still passes; the note says that the C half went untried.
    if (!commaC) std::puts("note: no decimal-comma C locale is installed; only the C++ locale was switched");
}

TEST(Utf8, CountsAndCutsByCharacters) {
    struct Case {
        std::string text;
        size_t length;
    };
    // Bytes that form no character count one each: "a\xe6\x97" is the letter plus two bytes of an
    // unfinished three-byte sequence, so 3.
    const Case cases[] = {
        {"", 0}, {"abc", 3}, {"Привет", 6}, {"日本語", 3}, {"a😀b", 3}, {"Olá, João", 9}, {"\xff", 1}, {"a\xe6\x97", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8Length(c.text), c.length) << c.text;

    EXPECT_EQ(Utf8Substring("Привет", 1, 3), "рив");
    EXPECT_EQ(Utf8Substring("日本語", 2), "語");
    EXPECT_EQ(Utf8Substring("a😀b", 1, 1), "😀");
    // A start beyond the end gives an empty text, where std::string::substr would throw.
    EXPECT_EQ(Utf8Substring("abc", 5, 2), "");
    EXPECT_EQ(Utf8Substring("abc", 1, 99), "bc");
    EXPECT_EQ(Utf8Substring("abc", 0, 0), "");
}

TEST(TextHelpers, SearchReplaceCaseAndTrim) {
    EXPECT_TRUE(Contains("MissionNotes", "Notes"));
    EXPECT_FALSE(Contains("MissionNotes", "notes"));  // case-sensitive
    EXPECT_TRUE(Contains("abc", ""));
    EXPECT_TRUE(StartsWith("Blueprint2", "Blueprint"));
    EXPECT_FALSE(StartsWith("Blue", "Blueprint"));
    EXPECT_TRUE(EndsWith("Blueprint2", "2"));
    EXPECT_EQ(Replace("a-b-c", "-", "::"), "a::b::c");
    // Matches are taken from the left without overlap: the first two letters become "b" and the
    // third stays.
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    // An empty pattern would match at any position, so it leaves the text as it is.
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    // Only the Latin letters change case; the Cyrillic ones pass through byte for byte.
    EXPECT_EQ(ToUpper("Hello, Привет 1"), "HELLO, Привет 1");
    EXPECT_EQ(ToLower("HeLLo"), "hello");
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
}

TEST(StoredLists, ReadPastTheEndGivesEmptyAndWritePastTheEndGrowsWithZeros) {
    struct ReadCase {
        std::string list;
        int index;
        std::string cell;
    };
    // An index out of range reads like an empty cell, so the caller cannot tell "5::9" at 1 from
    // "5:7:9" at 3.
    const ReadCase reads[] = {{"5:7:9", 0, "5"}, {"5:7:9", 2, "9"}, {"5:7:9", 3, ""},
                              {"5:7:9", -1, ""}, {"", 0, ""},       {"5::9", 1, ""}};
    for (const ReadCase& c : reads) EXPECT_EQ(ListCell(c.list, c.index), c.cell) << c.list << " " << c.index;
    // The two rules together: a number missing from a stored list reads as 0 and logs nothing.
    EXPECT_EQ(ToInt(ListCell("5:7", 4), "list"), 0);

    struct WriteCase {
        std::string list;
        int index;
        std::string value, result;
    };
    // Only new cells in the gap become "0". The empty list already has one empty cell, so writing
    // at 2 keeps that, adds one "0" and then the value: ":0:4".
    const WriteCase writes[] = {
        {"5:7:9", 1, "3", "5:3:9"}, {"5", 3, "8", "5:0:0:8"}, {"", 0, "4", "4"},
        {"", 2, "4", ":0:4"},       {"1:2", 2, "", "1:2:"},
    };
    for (const WriteCase& c : writes) {
        std::string written = SetListCell(c.list, c.index, c.value);
        EXPECT_EQ(written, c.result) << c.list;
        // What was written reads back, and no cell before it changed its reading.
        EXPECT_EQ(ListCell(written, c.index), c.value) << c.list;
        for (int before = 0; before < c.index; ++before) {
            // Cells that read empty before are passed over, as padding turns them from "" into
            // "0"; ToInt gives 0 for both.
            if (!ListCell(c.list, before).empty()) {
                EXPECT_EQ(ListCell(written, before), ListCell(c.list, before));
            }
        }
    }
    EXPECT_EQ(ListCell(SetListCell("", 2, "7"), 0), "");

    WarningLog log;
    // A list grows only at its end, so a negative index has no place: the list comes back
    // unchanged with one warning.
    EXPECT_EQ(SetListCell("1:2", -1, "9"), "1:2");
    EXPECT_EQ(log.lines.size(), 1u);
}
