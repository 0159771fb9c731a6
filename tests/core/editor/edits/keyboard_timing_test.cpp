/*
 * Tests the keyboard timing edits as plain functions on documents, without an editor: choosing the
 * line before or after, adding a line at the playhead, cutting text at a share, and splitting the
 * selected line. Results come back as a new document, or as a variant holding nothing, an edit, or
 * a refusal with its reason.
 */
#include "core/editor/edits/keyboard_timing.h"
#include "core/editor/edits/text_split.h"

#include "core/editor/editor_fixture.h"

#include <algorithm>

namespace kolvane::testing {
namespace {

// a 1-2 s, b 3-4 s, c 5-6 s.
AssDocument threeLines()
{
    return documentOf({makeLine(1000ms, 2000ms, "a"),
                       makeLine(3000ms, 4000ms, "b"),
                       makeLine(5000ms, 6000ms, "c")});
}

TEST(KeyboardTiming, AdjacentLineFollowsSelectionElseThePlayhead)
{
    const AssDocument doc = threeLines();
    using S = edits::LineStep;
    const struct
    {
        QStringList selected;
        Microseconds playhead;
        S step;
        std::optional<QString> expected;
    } cases[] = {
        {{"b"}, 0ms, S::next, "c"},
        {{"b"}, 0ms, S::previous, "a"},
        {{"a", "c"}, 0ms, S::previous, "b"}, // from the line selected last
        {{"c"}, 0ms, S::next, std::nullopt},
        {{"a"}, 9000ms, S::previous, std::nullopt},
        {{}, 3000ms, S::next, "b"}, // a line starting at the playhead is next
        {{}, 3500ms, S::previous, "b"},
        {{}, 3000ms, S::previous, "a"},
        {{}, 7000ms, S::next, std::nullopt},
        {{"gone"}, 4500ms, S::next, "c"},
    };
    for (const auto &c : cases) {
        // With a selection, the step starts from the last selected id, so stepping back from a
        // then c gives b. With no selection, or an unknown id, the playhead decides: the line
        // starting at 3000 ms counts as next at 3000 ms but not as previous.
        EXPECT_EQ(edits::adjacentLine(doc, c.selected, c.playhead, c.step), c.expected)
            << c.selected.join(',').toStdString() << " " << c.playhead.count();
    }
}

TEST(KeyboardTiming, AddedLineStopsShortOfTheNextLine)
{
    AssDocument doc = threeLines();
    const struct
    {
        Microseconds playhead;
        AssTime end;
    } cases[] = {
        {Microseconds(2'004'000), 3000ms}, // the next line starts within the default length
        {2850ms, 4850ms},                  // too close to the next line: the default length
        {6500ms, 8500ms},                  // nothing after it
        {1500ms, 3000ms},                  // inside a line: the next one still counts
    };
    for (const auto &c : cases) {
        // The input document is not changed, so every case starts from the same three lines with b
        // selected.
        const EditResult edit = edits::addLineAtPlayhead(doc, {"b"}, c.playhead);
        const QString id = edit.selectedIds->first();
        const auto &events = edit.document.events();
        const auto added = std::find_if(
            events.cbegin(), events.cend(), [&](const AssEvent &e) { return e.id() == id; });
        ASSERT_NE(added, events.cend());
        EXPECT_EQ(added->start(), edits::roundTo10ms(c.playhead));
        // 2004 ms rounds to 2000 ms, and the 2 s default would reach 4000 ms, so the line ends at
        // b's start of 3000 ms. At 2850 ms, b starts only 150 ms later, and the full default
        // length is kept.
        EXPECT_EQ(added->end(), c.end) << c.playhead.count();
        EXPECT_TRUE(added->text().isEmpty());
        // The new line is placed in start order.
        EXPECT_TRUE(std::is_sorted(events.cbegin(), events.cend(), [](auto &x, auto &y) {
            return x.start() < y.start();
        }));
    }
}

TEST(KeyboardTiming, AddedLineTakesStyleAndLayerOfTheSelectedLine)
{
    AssEventFields fields;
    fields.id = "s";
    fields.start = 0ms;
    fields.end = 1000ms;
    fields.style = "Sign";
    fields.layer = 3;
    const AssDocument doc = documentOf({AssEvent(fields)});
    const EditResult edit = edits::addLineAtPlayhead(doc, {"s"}, 5000ms);
    const AssEvent &added = edit.document.events().last();
    EXPECT_EQ(added.style(), "Sign");
    // Style and layer come from the selected line; with nothing selected, the line takes Default.
    EXPECT_EQ(added.layer(), 3);
    EXPECT_EQ(edits::addLineAtPlayhead(doc, {}, 5000ms).document.events().last().style(),
              "Default");
}

TEST(KeyboardTiming, SplitTextCutsAtTheBreakNearestThePlayheadsShare)
{
    const struct
    {
        QString text;
        double share;
        QString first;
        QString second;
    } cases[] = {
        {"one two three four", 0.5, "one two", "three four"},
        {"one two three four", 0.1, "one", "two three four"},
        {"one two three four", 0.95, "one two three", "four"},
        // A line break wins over a space almost as near.
        {"Where are you going\\Nso late", 0.6, "Where are you going", "so late"},
        {"Where are you\ngoing now", 0.5, "Where are you", "going now"},
        // The opening tags start both halves; inner tags stay where they are.
        {"{\\an8\\pos(10,20)}left {\\i1}right",
         0.5,
         "{\\an8\\pos(10,20)}left",
         "{\\an8\\pos(10,20)}{\\i1}right"},
        // Tags take no room: counted as letters they would pull the cut to "bbbb".
        {"{\\an8}aaaa {\\b1\\i1\\u1\\s1\\fs40\\bord3}bbbb cccc",
         0.35,
         "{\\an8}aaaa",
         "{\\an8}{\\b1\\i1\\u1\\s1\\fs40\\bord3}bbbb cccc"},
        // Nothing to cut between: the whole text goes into both halves.
        {"Hello", 0.5, "Hello", "Hello"},
        {"  Hello  ", 0.5, "  Hello  ", "  Hello  "},
        {"日本語のテキスト", 0.5, "日本語のテキスト", "日本語のテキスト"},
        {"", 0.5, "", ""},
    };
    for (const auto &c : cases) {
        // In "one two three four" the spaces sit after 3, 7 and 13 of 18 characters. A share of
        // 0.5 points at 9, whose nearest break is 7; 0.1 points at 1.8, whose nearest break is 3.
        // The space at the cut is dropped from both halves.
        const auto [first, second] = edits::splitTextAt(c.text, c.share);
        EXPECT_EQ(first, c.first) << c.text.toStdString() << " @" << c.share;
        EXPECT_EQ(second, c.second) << c.text.toStdString() << " @" << c.share;
    }
}

TEST(KeyboardTiming, SplitIsRefusedOutsideTheLine)
{
    const AssDocument doc = threeLines();
    const struct
    {
        QStringList selected;
        Microseconds playhead;
        int outcome; // 0 nothing, 1 split, 2 refused
    } cases[] = {
        {{"b"}, 3500ms, 1},
        {{"b"}, 2500ms, 2},
        {{"b"}, 4000ms, 2},
        {{"b"}, 3100ms, 2}, // the first half would be too short
        {{}, 3500ms, 0},
        {{"a", "b"}, 3500ms, 0},
        {{"gone"}, 3500ms, 0},
    };
    for (const auto &c : cases) {
        // b runs from 3000 to 4000 ms. 2500 and 4000 lie outside it, and 3100 leaves only 100 ms
        // before the cut.
        const edits::TimingEdit edit = edits::splitSelectedLine(doc, c.selected, c.playhead);
        EXPECT_EQ(int(edit.index()), c.outcome) << c.playhead.count();
        if (const auto *refused = std::get_if<EditRefused>(&edit)) {
            EXPECT_EQ(refused->reason, StatusText::text("splitNeedsPlayheadInside"));
        }
    }
}

TEST(KeyboardTiming, SplitDividesTheWordsBetweenTheHalves)
{
    const AssDocument doc
        = documentOf({makeLine(0ms, 4000ms, "a", "{\\an8}I will not go there tonight")});
    // 1500 of 4000 ms is a share of 0.375. Of the 27 characters after the tag, that points near
    // 10, the space after "not", and the tag opens both halves.
    const edits::TimingEdit edit = edits::splitSelectedLine(doc, {"a"}, 1500ms);
    const auto *result = std::get_if<EditResult>(&edit);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->document.events().size(), 2);
    EXPECT_EQ(result->document.events()[0].text(), "{\\an8}I will not");
    EXPECT_EQ(result->document.events()[1].text(), "{\\an8}go there tonight");
}

} // namespace
} // namespace kolvane::testing
