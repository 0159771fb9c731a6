/*
 * Tests SpellingWalk, which steps through a LineMisspellings table in the document's line order,
 * and replaceMisspelt, which rewrites the word at one stop or at every matching entry. The tables
 * are written by hand as start, length and word, so no checker is involved. Positions count the
 * raw text with its tags, which is why line c's word starts at 5 after "{\\b1}".
 */
#include "../editor/editor_fixture.h"

#include "core/spelling/spelling_walk.h"

namespace kolvane::testing {
namespace {

// The walk over found words, without a checker: the stops come from the table.
TEST(SpellingWalk, StepsInLineOrderAndPassesHandledWords)
{
    const AssDocument document = documentOf({makeLine(0ms, 1000ms, "a", "xx yy xx"),
                                             makeLine(1000ms, 2000ms, "b", "ok"),
                                             makeLine(2000ms, 3000ms, "c", "{\\b1}xx")});
    const LineMisspellings found{{"a", {{0, 2, "xx"}, {3, 2, "yy"}, {6, 2, "xx"}}},
                                 {"c", {{5, 2, "xx"}}}};
    SpellingWalk walk;
    std::optional<SpellingStop> stop = walk.next(document, found);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->lineId, "a");
    EXPECT_EQ(stop->word.start, 0);

    walk.pass(*stop, 2, false); // ignored once
    stop = walk.next(document, found);
    EXPECT_EQ(stop->word.word, "yy");
    walk.pass(*stop, 2, true); // handled everywhere
    stop = walk.next(document, found);
    EXPECT_EQ(stop->word.start, 6);
    walk.pass(*stop, 2, true);
    // The walk ends with no stop, because "xx" was passed with true and so line c's "xx" is
    // skipped as well.
    EXPECT_FALSE(walk.next(document, found)); // "xx" of line c is handled too
}

TEST(SpellingWalk, ReplacesAtTheStopOrEverywhereButNotWhereTheTextMoved)
{
    const AssDocument document = documentOf({makeLine(0ms, 1000ms, "a", "tset a tset"),
                                             makeLine(1000ms, 2000ms, "b", "{\\i1}tset"),
                                             makeLine(2000ms, 3000ms, "c", "moved tset")});
    // Line c's entry is stale: its text changed after the check.
    const LineMisspellings found{
        {"a", {{0, 4, "tset"}, {7, 4, "tset"}}}, {"b", {{5, 4, "tset"}}}, {"c", {{0, 4, "tset"}}}};
    // The stop is the second "tset" of line a, at position 7.
    const SpellingStop stop{0, "a", {7, 4, "tset"}};

    const QHash<QString, AssEvent> one = replaceMisspelt(document, found, stop, "test", false);
    ASSERT_EQ(one.size(), 1);
    // With false only the stop's range is rewritten; the "tset" at 0 stays.
    EXPECT_EQ(one["a"].text(), "tset a test");

    const QHash<QString, AssEvent> all = replaceMisspelt(document, found, stop, "test", true);
    // Line c is left out: its entry at 0 with length 4 now covers "move", not "tset", so it no
    // longer matches its text.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all["a"].text(), "test a test");
    EXPECT_EQ(all["b"].text(), "{\\i1}test");
}

} // namespace
} // namespace kolvane::testing
