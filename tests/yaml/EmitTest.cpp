/*
 * Checks the YAML writer in two ways: one test compares its exact output, and the others write a
 * tree, parse the text and compare the content. That round trip runs over parsed documents and
 * over random trees built in code, whose texts are chosen to clash with YAML syntax. The parser is
 * therefore part of each round trip, and a failure may come from either side. Layout and quoting
 * style are pinned down only by the exact comparison.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/yaml/Yaml.h"
#include "tests/yaml/TreeText.h"

namespace eng::yaml {
namespace {

using testing::MustParse;
using testing::TreeText;

// Writes the node, parses the result and compares the two trees, printing the text and both trees
// on a mismatch. The ASSERT leaves only this helper, so a caller's loop carries on with its next
// tree.
void ExpectRoundTrip(const Node& node) {
    std::string text = Emit(node);
    std::string error;
    auto back = Parse(text, "emitted.yaml", error);
    ASSERT_TRUE(back) << error << "\n" << text;
    EXPECT_TRUE(back->SameContent(node)) << "wrote:\n"
                                         << text << "read back: " << TreeText(*back) << "\nfrom: " << TreeText(node);
}

// The input differs from the output on purpose: the bracketed list becomes a block list and the
// missing value is written as ~. The text 'null' must keep quotes, because unquoted it would read
// back as a null.
TEST(YamlEmit, WritesReadableBlockYaml) {
    Node scene = MustParse("- name: Gate lever\n  position: [12, 0, 4.5]\n  tag: 'null'\n  empty:\n");
    EXPECT_EQ(Emit(scene),
              "- name: Gate lever\n"
              "  position:\n"
              "  - 12\n"
              "  - 0\n"
              "  - 4.5\n"
              "  tag: \"null\"\n"
              "  empty: ~\n");
}

TEST(YamlEmit, ParsedDocumentsReadBackTheSame) {
    const std::string documents[] = {
        "",
        "plain",
        "a: {b: [1, 2, {c: ~}], d: []}\ne: {}\n",
        "q1: 'null'\nq2: ''\nq3: '~'\nq4: \"a: b\"\nq5: \"#x\"\nq6: ' lead'\nq7: 'trail '\n",
        "lit: |\n  one\n    two\n\n  three\nkeep: |+\n  x\n\n\nstrip: |-\n  y\nfold: >\n  a\n  b\n",
        "esc: \"tab\\tnul\\0bell\\a\\u00e9\"\n",
        "- - - deep\n    - er\n  - x\n- y: z\n",
        "'quoted key': 1\n? \"\"\n: empty key\nlong: " + std::string(300, 'w') + "\n",
        "colon: a:b\ndash: -x\nhash: a#b\nspaces: a  b\nstar: '*x'\namp: '&x'\npct: '%x'\nbang: '!x'\n",
    };
    // The comparison is between the tree of the original text and the tree of the emitted text.
    // The two texts themselves may differ in layout, comments and quoting.
    for (const std::string& text : documents) ExpectRoundTrip(MustParse(text));
}

// Trees built in code, with text that is awkward to write: each must come
// back with the same content, quoting and all.
TEST(YamlEmit, RandomTreesOfAwkwardTextReadBackTheSame) {
    const std::vector<std::string> texts = {"word",
                                            "two words",
                                            "null",
                                            "~",
                                            "",
                                            "true",
                                            "12",
                                            "-3.5",
                                            "a: b",
                                            "- x",
                                            "[x]",
                                            "{x}",
                                            "#",
                                            "x #y",
                                            "'",
                                            "\"",
                                            "\\",
                                            "\n",
                                            "line\nline",
                                            "\ttab",
                                            " lead",
                                            "trail ",
                                            "é ✓",
                                            "---",
                                            "...",
                                            "?",
                                            ":",
                                            "a,b",
                                            "line\n  indented\n",
                                            "\n\nleading breaks",
                                            "trailing breaks\n\n",
                                            "%TAG",
                                            "@at",
                                            "`tick",
                                            "*star"};
    // Text that the writer keeps plain on its own (not "---", say, which
    // would end the document) is also tried unquoted.
    std::vector<bool> plainable;
    // Writes each text unquoted as a whole document and notes whether it survives. A failed parse
    // counts as no, and testing back first keeps the comparison from using an empty result.
    for (auto& text : texts) {
        Node plain;
        plain.kind = Node::Kind::Scalar;
        plain.scalar = text;
        std::string error;
        auto back = Parse(Emit(plain), "", error);
        plainable.push_back(back && back->SameContent(plain));
    }
    // A fixed seed makes each run build the same trees, so a failure can be repeated.
    std::mt19937 random(7);
    // Gives a number from 0 to n - 1; n must not be 0.
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    // Builds a random tree. It is a std::function because the lambda has to call itself by name,
    // which an auto variable could not do in its own initialiser.
    std::function<Node(int)> make = [&](int depth) {
        Node node;
        // The choices are null, scalar, sequence and mapping. Below depth 3 only the first two
        // remain, which ends the recursion: lists and mappings occur at depths 0 to 3, and their
        // children at depth 4 are leaves.
        size_t choice = depth > 3 ? pick(2) : pick(4);
        if (choice == 0) return node;
        if (choice == 1) {
            node.kind = Node::Kind::Scalar;
            size_t which = pick(texts.size());
            node.scalar = texts[which];
            // Text that does not survive unquoted is always marked as quoted. For the rest a coin
            // toss decides, so both forms get tried.
            node.quoted = !plainable[which] || pick(2) == 0;
            return node;
        }
        // Zero to three children, so empty lists and empty mappings turn up as well.
        size_t count = pick(4);
        if (choice == 2) {
            node.kind = Node::Kind::Sequence;
            for (size_t i = 0; i < count; ++i) node.items.push_back(make(depth + 1));
        } else {
            node.kind = Node::Kind::Mapping;
            for (size_t i = 0; i < count; ++i) {
                Node key;
                key.kind = Node::Kind::Scalar;
                // The index keeps keys within one mapping distinct even when the same text is
                // picked twice, as in "k0word" and "k1word". The parser refuses repeated keys, so
                // a clash would fail the round trip for the wrong reason.
                key.scalar = "k" + std::to_string(i) + texts[pick(texts.size())];
                // The awkward text follows the prefix, so a key may hold line breaks or ": ";
                // marking it quoted keeps it in one piece.
                key.quoted = true;
                node.entries.emplace_back(key, make(depth + 1));
            }
        }
        return node;
    };
    for (int i = 0; i < 300; ++i) ExpectRoundTrip(make(0));
}

}  // namespace
}  // namespace eng::yaml
