/*
 * Feeds the parser documents it must refuse and checks what it says about them. A table pairs each
 * broken text with the line to be blamed and a piece of the message, and one loop runs through it.
 * A separate test covers input whose danger is its size: deep nesting and aliases that multiply.
 * Messages are matched by fragment, so their wording can change around it, but the "file:line: "
 * prefix must match exactly.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/yaml/Yaml.h"

namespace eng::yaml {
namespace {

// One document that must fail: its text, the line the error must name, counted from 1, and words
// the message must contain.
struct BadCase {
    const char* text;
    int line;
    const char* fragment;
};

const BadCase kBad[] = {
    // Indentation.
    {"a:\n\tb: 1\n", 2, "tab"},
    {"a: 1\n\tb: 2\n", 2, "tab"},
    {"a:\n  b: 1\n c: 2\n", 3, "does not line up with the keys of the mapping at line 1"},
    {"a:\n  - 1\n - 2\n", 3, "does not line up"},
    {"- a\nb: 1\n", 2, "does not line up with the items of the list at line 1"},
    {"a: 1\n  b: 2\n", 2, "':' cannot start a value here"},
    {"a: b: c\n", 1, "put text that holds ': ' in quotes"},
    {"a: 1\nb\nc: 2\n", 2, "no ':'"},
    {"a: 1\nb: 'x' y\n", 2, "unexpected text after a complete value"},
    {"- \"x\" y\n", 1, "unexpected text after a complete value"},
    // Brackets and quotes: an unclosed one is named where it opens.
    {"x: 1\na: [1, 2\n", 2, "the '[' that opens here is never closed"},
    {"a: {x: 1\n\n", 1, "the '{' that opens here is never closed"},
    {"a: [1, 2\nb: 3\n", 2, "expected ',' or ']' in the list that opens at line 1"},
    {"{a: 1\nb: 2}\n", 2, "expected ',' or '}' in the mapping that opens at line 1"},
    {"a: 1\nb: \"abc\nc: 2\n", 2, "quote that opens here is never closed"},
    {"a: 1\nb: 'abc\n\n\n", 2, "quote that opens here is never closed"},
    {"[a, b]]\n", 1, "after the end of the document"},
    {"a: 1\nb: [x, , y]\n", 2, "a value is missing here"},
    {"a: \"\\q\"\n", 1, "unknown escape"},
    {"a: @x\n", 1, "'@' cannot start a value"},
    // Encoding.
    {"a: 1\nb: \x01\n", 2, "control character 0x01"},
    {"a: 1\n\nb: \xff\n", 3, "not valid UTF-8"},
    // What the tree builder checks.
    {"a: 1\nb: 2\na: 3\n", 3, "repeated key 'a' (first at line 1)"},
    {"- {x: 1, y: 2, x: 3}\n", 1, "repeated key 'x'"},
    {"outer:\n  k: 1\n  k:\n", 3, "repeated key 'k' (first at line 2)"},
    {"~: 1\nnull: 2\n", 2, "repeated key '~'"},
    {"a: 1\n---\nb: 2\n", 2, "a second document starts here"},
    {"a: *nothing\n", 1, "'*nothing' names no '&nothing' above it"},
    {"a: &self [1, *self]\n", 1, "inside the value it names"},
    {"? [a, b]\n: c\n", 1, "a key must be a single value"},
};

TEST(YamlErrors, BadDocumentsNameTheirLineAndProblem) {
    for (const BadCase& c : kBad) {
        // A fresh string for each case, so a message left by the case before cannot satisfy the
        // checks.
        std::string error;
        auto node = Parse(c.text, "bad.yaml", error);
        EXPECT_FALSE(node) << c.text;
        std::string place = "bad.yaml:" + std::to_string(c.line) + ": ";
        EXPECT_TRUE(error.starts_with(place)) << c.text << "\n  gave: " << error << "\n  expected: " << place;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << "\n  gave: " << error;
    }
}

TEST(YamlErrors, NestingAndAliasCopiesAreBounded) {
    std::string error;
    // The brackets are balanced, so the depth is the only thing to object to and the failure
    // cannot be an unclosed list.
    std::string deep(1000, '[');
    EXPECT_FALSE(Parse(deep + std::string(1000, ']'), "deep.yaml", error));
    EXPECT_NE(error.find("nest deeper"), std::string::npos) << error;

    // Each level lists the one before ten times: 10^7 values from eight lines.
    std::string bomb = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    // Line i repeats the alias of line i - 1 ten times. a0 holds 10 values, a1 expands to 100 and
    // a2 to 1000, while the text grows by only one short line each time.
    for (int i = 1; i < 8; ++i) {
        std::string prev = "*a" + std::to_string(i - 1);
        // {0} is the number of the new anchor and {1} the alias to the previous one. The square
        // brackets are plain text to fmt and become the YAML list.
        bomb += fmt::format("a{0}: &a{0} [{1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}, {1}]\n", i, prev);
    }
    // The same error string is used again, but the words looked for here differ from the nesting
    // message, so a leftover could not pass.
    EXPECT_FALSE(Parse(bomb, "bomb.yaml", error));
    EXPECT_NE(error.find("aliases copy more than"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng::yaml
