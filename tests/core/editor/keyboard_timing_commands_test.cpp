/*
 * Checks EditorController's keyboard timing commands through the EditorTest fixture, whose manual
 * timers move the playhead in fixed display ticks, so each position below is exact. Every test
 * loads lines with start, drives the editor through its public calls and reads the results back
 * from state(), line() and doc(). The playback tests set the playhead, start playing and advance
 * the timers before they run a command.
 */
#include "editor_fixture.h"

#include <functional>
#include <string_view>

namespace kolvane::testing {
namespace {

using KeyboardTimingCommands = EditorTest;

// Every timing key acts on the playhead of the moment while playback goes on.
TEST_F(KeyboardTimingCommands, EachCommandWorksWhilePlaying)
{
    // Each case pairs a command with its checks; the loop calls start with the same three lines
    // before every case instead of sharing one document.
    const struct
    {
        const char *name;
        std::function<void(EditorController &)> command;
        std::function<void()> check;
    } cases[] = {
        {"start",
         [](EditorController &e) { e.setSelectedEdgeToPlayhead(SubtitleEdge::start); },
         [this] {
             EXPECT_EQ(line("b").start(), 2500ms);
             EXPECT_EQ(line("b").end(), 4000ms);
         }},
        {"end",
         [](EditorController &e) { e.setSelectedEdgeToPlayhead(SubtitleEdge::end); },
         [this] {
             EXPECT_EQ(line("a").end(), 2500ms); // a is selected for this one
         }},
        {"next",
         [](EditorController &e) { e.selectAdjacentLine(edits::LineStep::next); },
         [this] {
             EXPECT_EQ(editor->state().selectedIds, QStringList{"c"});
         }},
        {"add",
         [](EditorController &e) { e.addLineAtPlayhead(); },
         [this] {
             EXPECT_EQ(doc().events().size(), 4);
             const QString added = editor->state().selectedIds.first();
             EXPECT_EQ(line(added).start(), 2500ms);
             EXPECT_EQ(line(added).end(), 3000ms); // up to b
         }},
        {"split",
         [](EditorController &e) {
             // a is chosen because it spans 1000 to 4000 ms and so holds the 2500 ms playhead,
             // while the preselected b only starts at 3000 ms.
             e.select("a");
             e.splitSelectedAtPlayhead();
         },
         [this] {
             EXPECT_EQ(doc().events().size(), 4);
             EXPECT_EQ(line("a").end(), 2500ms);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        start({makeLine(1000ms, 4000ms, "a", "one two"),
               makeLine(3000ms, 4000ms, "b"),
               makeLine(5000ms, 6000ms, "c")});
        // The end case works on a: moving its end to 2.5 s keeps it after its 1 s start, while b
        // begins at 3 s.
        editor->select(std::string_view(c.name) == "end" ? "a" : "b");
        // The playhead moves on the display's 16 ms ticks: 31 of them reach 2.5 s.
        editor->setPlayhead(2004ms);
        editor->togglePlay();
        timers.advance(496ms);
        ASSERT_EQ(editor->state().playhead, 2500ms);
        c.command(*editor);
        c.check();
        EXPECT_TRUE(editor->state().isPlaying);
        // This is read after the command because next also moves the playhead to c's start at 5000
        // ms, as the stepping test below shows; 208 ms is 13 whole 16 ms ticks.
        const Microseconds after = editor->state().playhead;
        timers.advance(208ms);
        EXPECT_EQ(editor->state().playhead, after + 208ms); // still playing on
        editor->pause();
    }
}

TEST_F(KeyboardTimingCommands, StepToLineMovesThePlayheadToItsStart)
{
    start({makeLine(1000ms, 2000ms, "a"), makeLine(3000ms, 4000ms, "b")});
    editor->clearSelection();
    editor->setPlayhead(2500ms);
    // With nothing selected the step is taken from the playhead: the line before 2500 ms is a, and
    // the playhead jumps to its start.
    EXPECT_TRUE(editor->selectAdjacentLine(edits::LineStep::previous));
    EXPECT_EQ(editor->state().selectedIds, QStringList{"a"});
    EXPECT_EQ(editor->state().playhead, 1000ms);
    EXPECT_TRUE(editor->selectAdjacentLine(edits::LineStep::next));
    EXPECT_EQ(editor->state().playhead, 3000ms);
    EXPECT_FALSE(editor->selectAdjacentLine(edits::LineStep::next)); // the last line
    EXPECT_EQ(editor->state().selectedIds, QStringList{"b"});
    EXPECT_FALSE(history.state().canUndo()); // moving around is no edit
}

TEST_F(KeyboardTimingCommands, PlayingTheLineStopsAtItsEnd)
{
    start({makeLine(1000ms, 1950ms, "a"), makeLine(3000ms, 4000ms, "b")});
    editor->select("a");
    editor->setPlayhead(5000ms);
    editor->playSelectedLine();
    EXPECT_TRUE(editor->state().isPlaying);
    EXPECT_EQ(editor->state().playhead, 1000ms);
    // 900 ms is 56 whole ticks, which reach 1896 ms, still short of a's 1950 ms end; the next 100
    // ms holds the tick that would reach 1960 ms.
    timers.advance(900ms);
    EXPECT_TRUE(editor->state().isPlaying);
    timers.advance(100ms); // 2000 ms would pass the end
    EXPECT_FALSE(editor->state().isPlaying);
    EXPECT_EQ(editor->state().playhead, 1950ms);
    timers.advance(1000ms);
    EXPECT_EQ(editor->state().playhead, 1950ms); // the clock stopped too
}

TEST_F(KeyboardTimingCommands, PlayingTheLineFollowsTheVideoAndGivesWayToASeek)
{
    start({makeLine(1000ms, 2000ms, "a")});
    editor->setVideoClock(true); // positions come from the player
    editor->select("a");
    editor->playSelectedLine();
    // Each setPlayhead here acts as a position report from the player; 2040 ms passes a's 2000 ms
    // end, so playback stops and the playhead is pulled back to the end.
    editor->setPlayhead(1500ms);
    editor->setPlayhead(2040ms);
    EXPECT_FALSE(editor->state().isPlaying);
    EXPECT_EQ(editor->state().playhead, 2000ms);

    editor->playSelectedLine();
    editor->setPlayhead(8000ms); // the user seeks away: playback goes on there
    editor->setPlayhead(8040ms);
    EXPECT_TRUE(editor->state().isPlaying);

    editor->togglePlay();
    editor->playSelectedLine();
    editor->togglePlay(); // a pause forgets the line's end
    editor->togglePlay();
    editor->setPlayhead(1500ms);
    editor->setPlayhead(2040ms);
    EXPECT_TRUE(editor->state().isPlaying);
}

TEST_F(KeyboardTimingCommands, RefusedSplitSaysWhy)
{
    start({makeLine(1000ms, 2000ms, "a")});
    editor->select("a");
    editor->setPlayhead(3000ms);
    // 3000 ms lies outside a's 1000 to 2000 ms, so the split returns false, sets the status text
    // and leaves the single event.
    EXPECT_FALSE(editor->splitSelectedAtPlayhead());
    EXPECT_EQ(editor->state().status, StatusText::text("splitNeedsPlayheadInside"));
    EXPECT_EQ(doc().events().size(), 1);
}

} // namespace
} // namespace kolvane::testing
