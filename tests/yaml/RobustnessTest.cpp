/*
 * Feeds the parser damaged and oversized input. One helper judges every parse of damaged text: a
 * tree is accepted as it is, while an error must start with the file name and a line that exists
 * in the text. The first test sends it cut, random and altered documents, and the second times one
 * large document and checks the size and line numbers of its tree.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "engine/yaml/Yaml.h"

namespace eng::yaml {
namespace {

// Mixes flow and block collections, both quote styles, an anchor with its alias, literal text and
// an empty value, so that a cut or changed byte can land inside any of them.
const char* const kValid =
    "# A scene with a bit of everything.\n"
    "- name: Gate lever\n"
    "  template: Prefabs/Level/Lever\n"
    "  position: [12, 0, 4.5]\n"
    "  LeverAction: {activateMissionTrigger: ../Gate delay, \"quoted\": 'it''s'}\n"
    "  base: &b\n"
    "    hp: 10\n"
    "    tags: [a, b]\n"
    "- name: Gate delay\n"
    "  copy: *b\n"
    "  text: |\n"
    "    two\n"
    "    lines\n"
    "  empty:\n"
    "  children:\n"
    "    - {name: x}\n";

// A parse either gives a tree or an error with a place; it never gives both or neither.
void ExpectTreeOrPlacedError(std::string_view text) {
    std::string error;
    auto node = Parse(text, "f.yaml", error);
    if (node) return;
    // The assert leaves the helper on a mismatch, so the offset of 7 below, the length of
    // "f.yaml:", is used only when that prefix is there. atoi then stops at the first character
    // that is not a digit.
    ASSERT_TRUE(error.starts_with("f.yaml:")) << error;
    int line = std::atoi(error.c_str() + 7);
    int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_GE(line, 1) << error;
    EXPECT_LE(line, lines) << error;
}

TEST(YamlRobustness, TruncationsAndRandomBytesNeverCrash) {
    std::string valid = kValid;
    // The bounds take in both the empty text and the whole document.
    for (size_t size = 0; size <= valid.size(); ++size) ExpectTreeOrPlacedError(valid.substr(0, size));

    // The fixed seed repeats the same inputs on each run, so a failure can be reproduced.
    std::mt19937 random(1234);
    const std::string alphabet = "ab: -[]{},'\"#&*!|>?\n\t\\~%@` \x01\xc3\xa9\xff";
    for (int round = 0; round < 400; ++round) {
        std::string text(random() % 64, ' ');
        bool anyByte = round % 2 == 0;
        // Even rounds draw from all byte values. Odd rounds keep to YAML punctuation and a few
        // control and non-ASCII bytes, which reach deeper into the syntax than plain noise.
        for (char& c : text) c = anyByte ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
        ExpectTreeOrPlacedError(text);
        // The valid document with a few bytes changed.
        std::string mutated = valid;
        // Positions may repeat and a byte may be replaced by itself, so at most three bytes
        // differ.
        for (int i = 0; i < 3; ++i) mutated[random() % mutated.size()] = alphabet[random() % alphabet.size()];
        ExpectTreeOrPlacedError(mutated);
    }
}

TEST(YamlRobustness, ALargeSceneParsesInAFewMilliseconds) {
    std::string text;
    constexpr int kObjects = 400;  // five lines each
    for (int i = 0; i < kObjects; ++i) {
        text += fmt::format("- name: Object {}\n  position: [{}, 0, 4.5]\n  Health: {{hp: 100, armour: 2}}\n", i, i);
        text += "  children:\n    - {name: Part, template: Prefabs/Part}\n";
    }
    std::string error;
    // The clock starts after the text is built, so only the parse is timed.
    auto start = std::chrono::steady_clock::now();
    auto node = Parse(text, "big.yaml", error);
    auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(node) << error;
    EXPECT_EQ(node->items.size(), static_cast<size_t>(kObjects));
    EXPECT_EQ(node->items.back().line, 5 * kObjects - 4);
    // Far above the few milliseconds it takes, so that sanitizer builds pass too.
    double milliseconds = std::chrono::duration<double, std::milli>(elapsed).count();
    EXPECT_LT(milliseconds, 250.0);
}

}  // namespace
}  // namespace eng::yaml
