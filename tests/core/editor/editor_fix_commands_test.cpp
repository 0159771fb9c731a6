#include "editor_fixture.h"

namespace kolvane::testing {
namespace {

using TimingFixes = EditorTest;

// 34 visible characters: 2 s at 17 CPS.
const QString kLong = QStringLiteral("{\\i1}Thirty-four visible characters, ok");

struct EndCase
{
    const char *name;
    AssEventList lines;
    QStringList selected;
    QList<AssTime> ends; // every line's end afterwards, in order
};

void expectEnds(const AssDocument &doc, const EndCase &c)
{
    ASSERT_EQ(doc.events().size(), c.ends.size()) << c.name;
    for (qsizetype i = 0; i < c.ends.size(); ++i)
        EXPECT_EQ(doc.events()[i].end(), c.ends[i]) << c.name << " line " << i;
}

TEST_F(TimingFixes, ReadingSpeedExtendsUpToTheNextLineMinusTheGap)
{
    const QList<EndCase> cases{
        {"free room", {makeLine(0ms, 1000ms, "a", kLong)}, {"a"}, {2000ms}},
        {"stops before the next line",
         {makeLine(0ms, 1000ms, "a", kLong), makeLine(1500ms, 3000ms, "b")},
         {"a"},
         {1417ms, 3000ms}},
        {"a line in another layer is no limit",
         {makeLine(0ms, 1000ms, "a", kLong),
          AssEvent(
              AssEventFields{.id = "b", .layer = 1, .start = 1500ms, .end = 3000ms, .text = "b"})},
         {"a"},
         {2000ms, 3000ms}},
        {"no selection: every line",
         {makeLine(0ms, 1000ms, "a", kLong), makeLine(5000ms, 6000ms, "b", kLong)},
         {},
         {2000ms, 7000ms}},
    };
    for (const EndCase &c : cases) {
        start(c.lines);
        editor->clearSelection();
        for (const QString &id : c.selected)
            editor->addToSelection(id);
        ASSERT_TRUE(editor->extendSelectedForReadingSpeed(QualityRules{})) << c.name;
        expectEnds(doc(), c);
    }

    // Already slow enough, or boxed in by the next line: nothing to do, and
    // never shortened.
    start({makeLine(0ms, 1000ms, "a", kLong), makeLine(1050ms, 3000ms, "b")});
    editor->select("a");
    EXPECT_FALSE(editor->extendSelectedForReadingSpeed(QualityRules{}));
    EXPECT_EQ(line("a").end(), 1000ms);
    EXPECT_TRUE(editor->state().status.has_value());
}

TEST_F(TimingFixes, MinimumGapChainsAcrossTheSelectionAsOneStep)
{
    start({makeLine(0ms, 1000ms, "a"),
           makeLine(1000ms, 2050ms, "b"),
           makeLine(2000ms, 3000ms, "c"),
           makeLine(3010ms, 4000ms, "d"),
           makeLine(4050ms, 4100ms, "e")});
    editor->selectAll();
    ASSERT_TRUE(editor->enforceMinimumGapOnSelected(83ms));
    // The overlap of b and c is cut too; the last line has no next.
    expectEnds(doc(), {"gaps", {}, {}, {917ms, 1917ms, 2927ms, 3967ms, 4100ms}});
    EXPECT_EQ(history.state().present.label, "fix:gap");
    editor->undo();
    EXPECT_EQ(line("a").end(), 1000ms);
    EXPECT_EQ(line("c").end(), 3000ms);
    EXPECT_EQ(line("d").end(), 4000ms);

    // A line that would end up too short keeps its time.
    start({makeLine(0ms, 300ms, "a"), makeLine(250ms, 1000ms, "b")});
    editor->selectAll();
    EXPECT_FALSE(editor->enforceMinimumGapOnSelected(83ms));
}

TEST_F(TimingFixes, CloseSmallGapsLeavesTheMinimumGap)
{
    start({makeLine(0ms, 1000ms, "a"),
           makeLine(1300ms, 2000ms, "b"),
           makeLine(2050ms, 3000ms, "c"),
           makeLine(4000ms, 5000ms, "d")});
    editor->selectAll();
    ASSERT_TRUE(editor->closeSmallGapsOfSelected(500ms, 83ms));
    // 300 ms closes to 83; 50 ms is already below the gap; 1 s is no small gap.
    expectEnds(doc(), {"close", {}, {}, {1217ms, 2000ms, 3000ms, 5000ms}});
    ASSERT_TRUE(editor->closeSmallGapsOfSelected(2000ms, 0ms));
    expectEnds(doc(), {"close to touching", {}, {}, {1300ms, 2050ms, 4000ms, 5000ms}});
}

} // namespace
} // namespace kolvane::testing
