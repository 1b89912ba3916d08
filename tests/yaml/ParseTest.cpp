/*
 * Checks what the parser makes of valid YAML. Most syntax is covered by a table that pairs a
 * document with its tree in the compact notation of TreeText, so a new case needs just one more
 * row. The other tests look at what that notation does not show: the file, line and column kept by
 * nodes, how lookups behave on values that are not mappings, and which positions a copied alias
 * reports.
 */
#include <gtest/gtest.h>

#include "engine/yaml/Yaml.h"
#include "tests/yaml/TreeText.h"

namespace eng::yaml {
namespace {

using testing::MustParse;
using testing::TreeText;

// A document and the TreeText form of the tree it must give.
struct GoodCase {
    const char* text;
    const char* tree;
};

// In the expected trees ~ is a null and double quotes mark text that was quoted. So null, NULL, ~
// and a missing value all give ~, while 'null' gives "null". In block text, | keeps the line
// breaks and > joins lines with a space: "one" and "two" become "one two".
const GoodCase kGood[] = {
    {"", "~"},
    {"# only a comment\n", "~"},
    {"plain", "plain"},
    {"a: 1\nb: two words\n", "{a: 1, b: two words}"},
    {"- 1\n- [2, 3]\n- {x: y}\n", "[1, [2, 3], {x: y}]"},
    {"outer:\n  inner:\n    - a\n    - b: c\n      d: e\n", "{outer: {inner: [a, {b: c, d: e}]}}"},
    {"list:\n- a\n- b\n", "{list: [a, b]}"},
    {"a: 'single'\nb: \"double\\tescape\"\nc: 'it''s'\n", "{a: \"single\", b: \"double\tescape\", c: \"it's\"}"},
    {"e1:\ne2: ~\ne3: null\ne4: NULL\nq1: 'null'\nq2: \"\"\nq3: '~'\n",
     "{e1: ~, e2: ~, e3: ~, e4: ~, q1: \"null\", q2: \"\", q3: \"~\"}"},
    {"- \n-\n- x\n", "[~, ~, x]"},
    {"a: 1 # a comment\n# a line of comment\nb: 2  #another\n", "{a: 1, b: 2}"},
    {"flow: {a: [1, 2], b: {c: d}, e: }\n", "{flow: {a: [1, 2], b: {c: d}, e: ~}}"},
    {"empty: []\nnone: {}\n", "{empty: [], none: {}}"},
    {"lit: |\n  one\n  two\nfold: >\n  one\n  two\n", "{lit: \"one\ntwo\n\", fold: \"one two\n\"}"},
    {"url: http://x.y/z\ntime: 12:30\nhash: a#b\n", "{url: http://x.y/z, time: 12:30, hash: a#b}"},
    {"---\na: 1\n...\n", "{a: 1}"},
    {"long plain\n  text goes on\n", "long plain text goes on"},
    {"k: \"multi\n  line\"\n", "{k: \"multi line\"}"},
    {"\xEF\xBB\xBFname: Ünïcode ✓\n", "{name: Ünïcode ✓}"},
    {"a: 1\r\nb: 2\r\n", "{a: 1, b: 2}"},
    {"base: &b {x: 1}\ncopy: *b\n", "{base: {x: 1}, copy: {x: 1}}"},
    {"? complex\n: value\n", "{complex: value}"},
    {"~: nothing\n", "{~: nothing}"},
};

TEST(YamlParse, GoodDocumentsGiveTheirTrees) {
    for (const GoodCase& c : kGood) {
        EXPECT_EQ(TreeText(MustParse(c.text)), c.tree) << c.text;
    }
}

TEST(YamlParse, NodesKnowTheirFileLineAndColumn) {
    // The numbers beside the lines are what the checks below rely on, so inserting a line shifts
    // the expected values.
    const char* scene =
        "- name: Gate lever\n"               // 1
        "  template: Prefabs/Level/Lever\n"  // 2
        "  position: [12, 0, 4.5]\n"         // 3
        "  LeverAction: {activateMissionTrigger: ../Gate delay}\n"
        "\n"                                      // 5
        "- name: Gate delay\n"                    // 6
        "  WaitAction:\n"                         // 7
        "    waitSeconds:\n"                      // 8
        "    activateMissionTrigger: ../Gate\n";  // 9
    Node root = MustParse(scene, "Scenes/Works.yaml");
    // The checks below index both items, so the test has to stop here if either is missing.
    ASSERT_EQ(root.items.size(), 2u);
    const Node& lever = root.items[0];
    EXPECT_EQ(lever.line, 1);
    // Columns count from 1. The item starts at its first key, after the dash and the space, so it
    // is at 3 and not 1.
    EXPECT_EQ(lever.column, 3);
    EXPECT_EQ(lever.Find("position")->items[2].line, 3);
    // The third number follows "  position: [12, 0, ", which is 20 characters long, so it starts
    // at column 21.
    EXPECT_EQ(lever.Find("position")->items[2].column, 21);
    EXPECT_EQ(lever.Find("LeverAction")->Find("activateMissionTrigger")->scalar, "../Gate delay");
    // Entries keep the order of the text, so index 3 is the fourth key, LeverAction. Keys are
    // nodes with positions of their own.
    EXPECT_EQ(lever.entries[3].first.line, 4);
    EXPECT_EQ(lever.entries[3].first.column, 3);

    const Node& wait = *root.items[1].Find("WaitAction");
    EXPECT_EQ(wait.line, 8) << "a block mapping starts at its first key";
    EXPECT_EQ(wait.Find("waitSeconds")->line, 8) << "an empty value stays on its key's line";
    EXPECT_EQ(wait.Find("activateMissionTrigger")->Where(), "Scenes/Works.yaml:9");
    EXPECT_EQ(root.items[1].entries[1].first.Where(), "Scenes/Works.yaml:7");
    // Compares the pointers and not the text: the nodes share one file name instead of each
    // holding a copy.
    EXPECT_EQ(wait.file.get(), root.file.get()) << "one file name for the whole document";
}

TEST(YamlParse, FindLooksOnlyIntoMappings) {
    Node root = MustParse("a: {b: 1}\nl: [b]\n");
    EXPECT_EQ(root.Find("a")->Find("b")->scalar, "1");
    EXPECT_EQ(root.Find("missing"), nullptr);
    // The list holds the text b, but Find matches only keys of a mapping, so it gives null here.
    // The next line asks the same of a scalar.
    EXPECT_EQ(root.Find("l")->Find("b"), nullptr);
    EXPECT_EQ(root.Find("a")->Find("b")->Find("b"), nullptr);
}

TEST(YamlParse, AliasesCopyTheAnchoredValueAtTheAliasPlace) {
    Node root = MustParse("base: &gun\n  damage: 5\n  rate: 2\nlist:\n  - *gun\n  - &n 7\n  - *n\n");
    const Node& copy = root.Find("list")->items[0];
    EXPECT_EQ(TreeText(copy), "{damage: 5, rate: 2}");
    EXPECT_EQ(copy.line, 5);
    EXPECT_EQ(copy.Find("damage")->line, 2) << "inside a copy, values keep the lines they were written on";
    // An anchor inside a list can be used by a later item of the same list, and scalars can be
    // anchored as well as mappings.
    EXPECT_EQ(TreeText(*root.Find("list")), "[{damage: 5, rate: 2}, 7, 7]");
}

TEST(YamlParse, AnEmptyTextIsANullAtLineOne) {
    Node root = MustParse("", "empty.yaml");
    EXPECT_TRUE(root.IsNull());
    // Even without any text the null has a position, so Where still gives a usable place.
    EXPECT_EQ(root.Where(), "empty.yaml:1");
    // When the caller gives no file name, "(text)" takes its place in the position.
    EXPECT_EQ(MustParse("x", "").Where(), "(text):1");
}

}  // namespace
}  // namespace eng::yaml
