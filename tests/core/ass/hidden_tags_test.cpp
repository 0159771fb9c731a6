/*
 * Checks HiddenTags, which splits a line into its visible plain text and the brace blocks hidden
 * in it, each block stored with the plain-text offset it sits before. The tests require raw() to
 * rebuild any input exactly. They also check that plainOffset and rawOffset map caret positions
 * both ways between the two texts, and that edit() keeps each block beside the same text when the
 * plain text changes.
 */
#include "core/ass/ass_hidden_tags.h"

#include <gtest/gtest.h>

using namespace kolvane;

namespace {

// Shared input: its plain text is "Hello world" and its blocks sit at plain offsets 0 and 5.
const QString kBoldHello = QStringLiteral("{\\b1}Hello{\\b0} world");

} // namespace

TEST(HiddenTags, SplitsBlocksFromTextAndPutsThemBack)
{
    // Covers an empty string, an unclosed "{", a stray "}" before a block, a block-only line and a
    // surrogate pair; raw() must give each back unchanged.
    const QStringList texts = {
        kBoldHello,
        QStringLiteral("no blocks"),
        QString(),
        QStringLiteral("{\\an8}{\\b1}{comment}"),
        QStringLiteral("open { without close"),
        QStringLiteral("a}b{c}d{"),
        QStringLiteral("{\\c&H0000FF&}\u65E5\u672C{\\i1}\U0001F600"),
    };
    for (const QString &text : texts) {
        EXPECT_EQ(HiddenTags::of(text).raw(), text) << text.toStdString();
    }

    const HiddenTags tags = HiddenTags::of(kBoldHello);
    EXPECT_EQ(tags.plain(), QStringLiteral("Hello world"));
    // A block's offset counts plain characters only: "{\b0}" follows the five letters of "Hello",
    // so it sits at 5.
    const QList<HiddenTags::Block> expected
        = {{0, QStringLiteral("{\\b1}")}, {5, QStringLiteral("{\\b0}")}};
    EXPECT_EQ(tags.blocks(), expected);

    // Adjacent blocks share one plain offset and keep their order.
    const HiddenTags shared = HiddenTags::of(QStringLiteral("{a}{b}x"));
    ASSERT_EQ(shared.blocks().size(), 2);
    EXPECT_EQ(shared.blocks()[0].at, 0);
    EXPECT_EQ(shared.blocks()[1].at, 0);
    EXPECT_EQ(shared.blocks()[1].block, QStringLiteral("{b}"));
    EXPECT_EQ(HiddenTags::of(QStringLiteral("open { x")).plain(), QStringLiteral("open { x"));
}

TEST(HiddenTags, MapsPositionsBetweenFullAndPlainText)
{
    const HiddenTags tags = HiddenTags::of(kBoldHello);
    // Full text: "{\b1}" 0-4, "Hello" 5-9, "{\b0}" 10-14, " world" 15-20.
    struct Row
    {
        qsizetype raw;
        qsizetype plain;
    };
    // Any raw position inside or at a block maps to that block's plain offset. For example, raw 7
    // is two characters into "Hello" (which starts at 5), so it gives 2; raw 12 lies inside
    // "{\b0}" and gives 5; raw 21, the end, gives 11.
    const Row toPlain[] = {{0, 0}, {2, 0}, {5, 0}, {7, 2}, {10, 5}, {12, 5}, {15, 5}, {21, 11}};
    for (const Row &row : toPlain)
        EXPECT_EQ(tags.plainOffset(row.raw), row.plain) << row.raw;

    // The flag picks the side of the blocks at that plain offset: true goes past them (15, after
    // "{\b0}"), false stops before them (10); without the flag, offset 11 gives the end, 21.
    EXPECT_EQ(tags.rawOffset(5, true), 15);
    EXPECT_EQ(tags.rawOffset(5, false), 10);
    EXPECT_EQ(tags.rawOffset(0, true), 5);
    EXPECT_EQ(tags.rawOffset(0, false), 0);
    EXPECT_EQ(tags.rawOffset(11), 21);

    // Either side must map back to the same plain offset for every caret position, end included.
    for (qsizetype q = 0; q <= tags.plain().size(); ++q) {
        EXPECT_EQ(tags.plainOffset(tags.rawOffset(q, true)), q);
        EXPECT_EQ(tags.plainOffset(tags.rawOffset(q, false)), q);
    }

    // With no blocks, both mappings are the identity.
    const HiddenTags none = HiddenTags::of(QStringLiteral("plain"));
    EXPECT_TRUE(none.blocks().isEmpty());
    for (qsizetype p = 0; p <= 5; ++p) {
        EXPECT_EQ(none.plainOffset(p), p);
        EXPECT_EQ(none.rawOffset(p, false), p);
    }
}

TEST(HiddenTags, BlocksFollowEdits)
{
    struct Row
    {
        const char *name;
        QString full;
        QString newPlain;
        qsizetype caret;
        QString expected;
    };
    // caret is the plain offset after the edit and decides where a block lands when the change is
    // ambiguous. A block inside a deleted or replaced range collapses to where the range began. A
    // caret out of range falls back to the common prefix, as -1 does.
    const Row rows[] = {
        // One more "l" typed after "Hel": the block at 4 moves to 5.
        {"insert in repeated run", "Hell{x}o", "Helllo", 4, "Helll{x}o"},
        // Without a valid caret the common prefix decides.
        {"no caret", "Hell{x}o", "Helllo", -1, "Hell{x}lo"},
        {"caret past end", "Hell{x}o", "Helllo", 99, "Hell{x}lo"},
        {"typed at block position", "ab{x}cd", "abZcd", 3, "ab{x}Zcd"},
        {"deleted range holding block", "a{x}bc{y}d", "ad", 1, "a{x}{y}d"},
        {"replaced range holding block", "ab{x}cd", "aZd", 2, "a{x}Zd"},
        {"append at end", "{\\b1}Hi", "Hi!", 3, "{\\b1}Hi!"},
        {"delete everything", "{\\b1}Hi{\\b0}", "", 0, "{\\b1}{\\b0}"},
        {"unchanged", "a{x}b", "ab", 1, "a{x}b"},
        {"block at end after typing", "ab{x}", "abc", 3, "ab{x}c"},
        // Both emoji replaced by one that shares its first UTF-16 unit.
        {"surrogate pair kept whole", "\U0001F600{x}\U0001F600", "\U0001F603", 2, "{x}\U0001F603"},
    };
    // Each edit must yield exactly the new plain text, with the blocks reinserted as expected.
    for (const Row &row : rows) {
        const HiddenTags edited = HiddenTags::of(row.full).edit(row.newPlain, row.caret);
        EXPECT_EQ(edited.plain(), row.newPlain) << row.name;
        EXPECT_EQ(edited.raw(), row.expected) << row.name;
    }
}
