/*
 * Checks how scalar nodes convert to float, int and bool, and what a refused conversion reports.
 * Each case is parsed as the value of a one-entry mapping, and the typed read is then called on
 * the resulting node. Float and int cases are tables run through one shared checker that takes the
 * read as a member pointer, while bools and negative infinity are checked by hand.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/yaml/Yaml.h"
#include "tests/yaml/TreeText.h"

namespace eng::yaml {
namespace {

using testing::MustParse;

// Each case is the value of "v:" in a one-line file.
Node Value(const std::string& text) { return *MustParse("v: " + text, "t.yaml").Find("v"); }

// One row of a table. The checker looks at expected only when ok is true and at errorPart only
// when it is false, so the other field is just a filler.
struct Read {
    const char* text;
    bool ok;
    double expected;        // when ok
    const char* errorPart;  // when not
};

// Reads each case with one of the typed reads; a failed read must leave the
// value alone and name the place and the problem.
template <class T>
void CheckReads(std::initializer_list<Read> cases, bool (Node::*read)(T&, std::string*) const) {
    for (const Read& c : cases) {
        // 99 marks an untouched value. No successful row may expect 99, or a read that reports
        // success without writing would pass unnoticed.
        T out = T(99);
        std::string error;
        EXPECT_EQ((Value(c.text).*read)(out, &error), c.ok) << c.text;
        if (c.ok) {
            // The comparison is exact, so float rows need values that binary floats hold exactly,
            // such as 1.5 or 4.25.
            EXPECT_EQ(out, static_cast<T>(c.expected)) << c.text;
        } else {
            EXPECT_EQ(out, T(99)) << "a failed read changed the value: " << c.text;
            EXPECT_TRUE(error.starts_with("t.yaml:1: ")) << error;
            // A fragment is enough here, so a row can spell out the full wording once and later
            // rows can shorten it.
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.text << " gave " << error;
        }
    }
}

TEST(YamlScalars, FloatsAreReadLocaleFreeAndWhole) {
    // Quoted numbers still convert, but the entire text has to be a number: "1.5x" and "1,5" fail
    // instead of yielding 1.5 or 1. Too large a value, like 1e50, gets its own message.
    CheckReads<float>(
        {
            {"1.5", true, 1.5, ""},
            {"-2", true, -2, ""},
            {"+3e2", true, 300, ""},
            {".5", true, 0.5, ""},
            {"5.", true, 5, ""},
            {"'4.25'", true, 4.25, ""},
            {"abc", false, 0, "'abc' is not a number"},
            {"inf", false, 0, "not a number"},
            {"nan", false, 0, "not a number"},
            {"1,5", false, 0, "not a number"},
            {"1.5x", false, 0, "not a number"},
            {"+-1", false, 0, "not a number"},
            {"1e50", false, 0, "'1e50' is out of range for a number"},
            {"", false, 0, "expected a number, found nothing"},
            {"[1]", false, 0, "expected a number, found a list"},
        },
        &Node::AsFloat);
    // Starting from 0 proves that the read stored the infinity. The dotted form is accepted
    // although the bare "inf" in the table is refused.
    float inf = 0;
    EXPECT_TRUE(Value("-.inf").AsFloat(inf));
    EXPECT_TRUE(std::isinf(inf) && inf < 0);
}

TEST(YamlScalars, IntsTakeDecimalAndHexOnly) {
    // 0x1F gives 16 + 15 = 31. "1.0" and "1e3" are refused even though their values are whole. The
    // quotes in "'  5'" keep the leading spaces, which a plain scalar would lose before the read.
    CheckReads<int>(
        {
            {"42", true, 42, ""},
            {"-7", true, -7, ""},
            {"+7", true, 7, ""},
            {"0x1F", true, 31, ""},
            {"1.0", false, 0, "'1.0' is not a whole number"},
            {"1e3", false, 0, "not a whole number"},
            {"0x", false, 0, "not a whole number"},
            {"0x-1", false, 0, "not a whole number"},
            {"+-1", false, 0, "not a whole number"},
            {"'  5'", false, 0, "not a whole number"},
            {"99999999999", false, 0, "out of range"},
            {"{a: 1}", false, 0, "expected a whole number, found a mapping"},
        },
        &Node::AsInt);
}

TEST(YamlScalars, BoolsAreExactlyTrueOrFalse) {
    // The start value and the order matter: true has to overwrite false, and false then has to
    // overwrite true, so each read is seen to store its result.
    bool out = false;
    EXPECT_TRUE(Value("true").AsBool(out));
    EXPECT_TRUE(out);
    EXPECT_TRUE(Value("false").AsBool(out));
    EXPECT_FALSE(out);
    for (const char* text : {"True", "yes", "on", "1"}) {
        std::string error;
        EXPECT_FALSE(Value(text).AsBool(out, &error)) << text;
        // Compares the whole message, so a change to its wording has to be made here too.
        EXPECT_EQ(error, fmt::format("t.yaml:1: '{}' is not true or false", text));
    }
}

}  // namespace
}  // namespace eng::yaml
