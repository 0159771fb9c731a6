/*
 * Tests the pure edit functions behind the editor's commands. Each takes a document and returns an
 * optional EditResult holding the new document, an undo label, the changed events and styles, a
 * selection, a debounce flag and a status; nullopt means there is nothing to do. The tests cover
 * rounding, where a split may fall, what each edit reports, the inputs that give no edit, and the
 * three outcomes of setting an edge to the playhead.
 */
#include "core/editor/edits/line_edits.h"
#include "core/editor/edits/style_edits.h"
#include "core/editor/edits/transition_edits.h"

#include "core/editor/editor_fixture.h"

#include <functional>

namespace kolvane::testing {
namespace {

TEST(EditorTimingRules, SnapRoundsToTenthsHalvesAwayFromZero)
{
    const struct
    {
        Microseconds in;
        AssTime out;
    } cases[] = {{149ms, 100ms},
                 {150ms, 200ms},
                 {-49ms, 0ms},
                 {-150ms, -200ms},
                 {49ms, 0ms},
                 {Microseconds(149'999), 100ms},
                 {-151ms, -200ms}};
    for (const auto &c : cases)
        EXPECT_EQ(edits::snap(c.in), c.out) << c.in.count();
}

TEST(EditorTimingRules, SplitPointNeedsTwoHundredMillisecondsEachSide)
{
    const AssEvent line = makeLine(1000ms, 3000ms, "a");
    const struct
    {
        Microseconds playhead;
        std::optional<AssTime> point;
    } cases[] = {
        {1200ms, 1200ms},
        {1190ms, std::nullopt},
        {Microseconds(2'004'000), 2000ms},
        {Microseconds(2'005'000), 2010ms},
        {2800ms, 2800ms},
        {2810ms, std::nullopt},
        {Microseconds(1'195'000), 1200ms}, // rounds up onto the limit
    };
    for (const auto &c : cases)
        EXPECT_EQ(edits::splitPoint(line, c.playhead), c.point) << c.playhead.count();
}

// A document of three lines a, b, c, one second each, two seconds apart.
AssDocument threeLines()
{
    return documentOf(
        {makeLine(0ms, 1000ms, "a"), makeLine(2000ms, 3000ms, "b"), makeLine(4000ms, 5000ms, "c")});
}

AssStyle widerMargins()
{
    AssStyle style = AssStyle::defaultStyle();
    style.marginV = 300;
    return style;
}

// "+" stands for a line the edit made, whatever its id.
QStringList withNewIds(const QStringList &ids, const QSet<QString> &known)
{
    QStringList named;
    for (const QString &id : ids)
        named.append(known.contains(id) ? id : QStringLiteral("+"));
    return named;
}

// What an edit returns is all the editor commits: the label is the undo step,
// the changed ids and styles are the only lines whose transition tags get
// regenerated, and the selection is what the user sees next.
TEST(Edits, EachSaysWhatItChangedAndLeavesItsInputAlone)
{
    const AssDocument input = threeLines();
    const QSet<QString> known{"a", "b", "c"};
    const QStringList b{"b"};
    const struct
    {
        const char *name;
        std::function<std::optional<EditResult>(const AssDocument &)> edit;
        QString label;
        QStringList order;
        QSet<QString> changedEvents;
        QSet<QString> changedStyles;
        std::optional<QStringList> selection;
        bool debounce;
    } cases[] = {
        {"add",
         [](const AssDocument &d) { return edits::addLine(d, 2500ms, "new"); },
         "add",
         {"a", "b", "+", "c"},
         {},
         {},
         QStringList{"+"},
         false},
        {"duplicate",
         [&](const AssDocument &d) { return edits::duplicateLines(d, b); },
         "duplicate",
         {"a", "b", "+", "c"},
         {},
         {},
         QStringList{"+"},
         false},
        {"split",
         [&](const AssDocument &d) { return edits::splitAtPlayhead(d, b, 2500ms); },
         "split",
         {"a", "b", "+", "c"},
         {},
         {},
         QStringList{"+"},
         false},
        {"delete",
         [&](const AssDocument &d) { return edits::deleteLines(d, b); },
         "delete",
         {"a", "c"},
         {},
         {},
         QStringList{},
         false},
        {"shift",
         [](const AssDocument &d) {
             // The 3040 ms offset snaps to 3000. a moves to 3 s and b to 5 s, so c at 4 s now sits
             // between them.
             return edits::shiftLines(d, {"a", "b"}, 3040ms);
         },
         "shift",
         {"a", "c", "b"},
         {"a", "b"},
         {},
         std::nullopt,
         false},
        {"shift one",
         [](const AssDocument &d) { return edits::shiftLine(d, "b", 2500ms); },
         "edit:b",
         {"a", "c", "b"},
         {"b"},
         {},
         std::nullopt,
         true},
        {"update",
         [](const AssDocument &d) {
             // Only the text of c changes, so c is the single changed event and the order stays.
             return edits::updateLines(d, {{"c", d.events()[2].copyWith({.text = "x"})}}, "typed");
         },
         "typed",
         {"a", "b", "c"},
         {"c"},
         {},
         std::nullopt,
         false},
        {"reorder",
         [](const AssDocument &d) { return edits::reorderLines(d, 0, 3); },
         "reorder",
         {"b", "c", "a"},
         {},
         {},
         std::nullopt,
         false},
        {"clear",
         [](const AssDocument &) { return edits::clearAll("fr"); },
         "clear",
         {},
         {},
         {},
         QStringList{},
         false},
        {"style",
         [](const AssDocument &d) { return edits::updateStyle(d, "Default", widerMargins()); },
         "style:Default",
         {"a", "b", "c"},
         {},
         {"Default"},
         std::nullopt,
         false},
        {"assign style",
         [&](const AssDocument &d) { return edits::setStyleOfLines(d, b, "Signs"); },
         "style:assign:Signs",
         {"a", "b", "c"},
         {"b"},
         {},
         std::nullopt,
         false},
        {"line property",
         [&](const AssDocument &d) {
             return edits::setLinePropertiesOfLines(d, b, {{LineProperty::bold, true}}, "bold");
         },
         "bold",
         {"a", "b", "c"},
         {"b"},
         {},
         std::nullopt,
         false},
        {"transition",
         [&](const AssDocument &d) {
             return edits::setTransitionOfLines(
                 d, b, {.inPreset = TransitionPreset::fade, .inMs = 300});
         },
         "transition",
         {"a", "b", "c"},
         {"b"},
         {},
         std::nullopt,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<EditResult> result = c.edit(input);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->label, c.label);
        EXPECT_EQ(withNewIds(idsOf(result->document), known), c.order);
        // changedEvents lists only the lines the edit rewrote; in "shift", c keeps its times and
        // is not listed even though the order around it changes.
        EXPECT_EQ(result->changedEvents, c.changedEvents);
        EXPECT_EQ(result->changedStyles, c.changedStyles);
        EXPECT_EQ(result->selectedIds ? std::optional(withNewIds(*result->selectedIds, known))
                                      : std::nullopt,
                  c.selection);
        EXPECT_EQ(result->debounce, c.debounce);
        // None of these edits sets a status.
        EXPECT_EQ(result->status, std::nullopt);
        // The document the editor still shows is never written through.
        EXPECT_EQ(idsOf(input), (QStringList{"a", "b", "c"}));
        EXPECT_EQ(input.events()[1].start(), 2000ms);
        EXPECT_EQ(input.events()[1].text(), "b");
        EXPECT_EQ(input.styles(), threeLines().styles());
    }
}

// Nothing to do is no edit at all, so no empty undo step is recorded.
TEST(Edits, NothingToDoIsNoEdit)
{
    const AssDocument input = threeLines();
    AssStyle badFont = AssStyle::defaultStyle();
    // A comma in a font name would split the fields of the Style line, so a style carrying one is
    // refused.
    badFont.fontName = "Arial,Bold";
    const struct
    {
        const char *name;
        std::function<std::optional<EditResult>(const AssDocument &)> edit;
    } cases[] = {
        {"duplicate unknown",
         [](const AssDocument &d) {
             return edits::duplicateLines(d, {"z"});
         }},
        {"split two",
         [](const AssDocument &d) {
             return edits::splitAtPlayhead(d, {"a", "b"}, 500ms);
         }},
        {"split near the end",
         [](const AssDocument &d) {
             // b runs from 2000 to 3000 ms, so 2850 leaves 150 ms, under the 200 ms each half
             // needs.
             return edits::splitAtPlayhead(d, {"b"}, 2850ms);
         }},
        {"split unknown",
         [](const AssDocument &d) {
             return edits::splitAtPlayhead(d, {"z"}, 500ms);
         }},
        {"delete none",
         [](const AssDocument &d) {
             return edits::deleteLines(d, {});
         }},
        {"shift none",
         [](const AssDocument &d) {
             return edits::shiftLines(d, {}, 1s);
         }},
        {"shift unknown",
         [](const AssDocument &d) {
             return edits::shiftLines(d, {"z"}, 1s);
         }},
        {"shift below a tenth",
         [](const AssDocument &d) {
             // 49 ms snaps to 0, so nothing moves.
             return edits::shiftLines(d, {"a"}, 49ms);
         }},
        {"shift one unknown",
         [](const AssDocument &d) {
             return edits::shiftLine(d, "z", 1s);
         }},
        {"update unknown",
         [](const AssDocument &d) {
             // Updating an id that is not in the document is no edit.
             return edits::updateLine(d, "z", makeLine(0ms, 1ms, "z"));
         }},
        {"update none",
         [](const AssDocument &d) {
             return edits::updateLines(d, {}, "x");
         }},
        {"reorder before the start",
         [](const AssDocument &d) {
             return edits::reorderLines(d, -1, 0);
         }},
        {"reorder past the end",
         [](const AssDocument &d) {
             // Index 4 lies beyond 3, the one-past-last position that reorder accepts.
             return edits::reorderLines(d, 0, 4);
         }},
        {"style name with a comma",
         [](const AssDocument &d) {
             return edits::updateStyle(d, "A,B", AssStyle::defaultStyle());
         }},
        {"font name with a comma",
         [&](const AssDocument &d) {
             return edits::updateStyle(d, "Default", badFont);
         }},
        {"assign to none",
         [](const AssDocument &d) {
             return edits::setStyleOfLines(d, {}, "Signs");
         }},
        {"assign a bad name",
         [](const AssDocument &d) {
             // The bad name is refused even though a valid line is selected.
             return edits::setStyleOfLines(d, {"a"}, "A,B");
         }},
        {"transition of none",
         [](const AssDocument &d) {
             return edits::setTransitionOfLines(d, {}, {});
         }},
        {"property of none",
         [](const AssDocument &d) {
             return edits::setLinePropertiesOfLines(d, {}, {{LineProperty::bold, true}}, "x");
         }},
        {"repair of a clean file",
         [](const AssDocument &d) {
             // The three plain lines hold nothing to repair.
             return edits::repairOpened(d, {}, std::nullopt);
         }},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(c.edit(input).has_value()) << c.name;
}

TEST(Edits, EdgeToPlayheadIsRefusedWithAReasonOrDoneOrNothing)
{
    const AssDocument input = threeLines();
    const auto edge = [&](const QStringList &selected, Microseconds playhead, SubtitleEdge which) {
        // Wraps setEdgeToPlayhead on the fixed input. Its variant holds nothing, an edit or a
        // refusal.
        return edits::setEdgeToPlayhead(input, selected, playhead, which);
    };
    // Moving b's end to 2150 ms would leave 150 ms of line, so the edit is refused with a reason
    // key.
    const edits::EdgeEdit tooShort = edge({"b"}, 2150ms, SubtitleEdge::end);
    ASSERT_TRUE(std::holds_alternative<EditRefused>(tooShort));
    EXPECT_EQ(std::get<EditRefused>(tooShort).reason, StatusText::text("setEdgeTooShort"));
    EXPECT_TRUE(
        std::holds_alternative<std::monostate>(edge({"a", "b"}, 2500ms, SubtitleEdge::end)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(edge({"z"}, 2500ms, SubtitleEdge::end)));

    // c's start moved before b's: the line goes to its new place.
    const edits::EdgeEdit moved = edge({"c"}, Microseconds(1'504'000), SubtitleEdge::start);
    ASSERT_TRUE(std::holds_alternative<EditResult>(moved));
    const EditResult &result = std::get<EditResult>(moved);
    EXPECT_EQ(result.label, "edge:start");
    EXPECT_EQ(idsOf(result.document), (QStringList{"a", "c", "b"}));
    // 1504 ms snaps to 1500. c keeps its end of 5000 ms, is re-sorted before b, and is the only
    // changed line.
    EXPECT_EQ(result.document.events()[1].start(), 1500ms);
    EXPECT_EQ(result.document.events()[1].end(), 5000ms);
    EXPECT_EQ(result.changedEvents, QSet<QString>{"c"});
}

} // namespace
} // namespace kolvane::testing
