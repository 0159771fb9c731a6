/*
 * Tests how the subtitle list keeps rows in view. A selection made elsewhere scrolls its row into
 * view. During playback the current line stays visible unless the user has just scrolled, and a
 * paused playhead leaves the list where it is. The fixture loads 100 one-second lines, so row i is
 * the line playing at i seconds. Tests drive time through the fixture's manual timers and input
 * through real wheel and mouse events sent to the view's viewport.
 */
#include "subtitle_list_fixture.h"

#include "features/subtitle_list/list_follower.h"

#include <QApplication>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

namespace kolvane::testing {
namespace {

class ListFollowTest : public SubtitleListTest
{
protected:
    void SetUp() override
    {
        SubtitleListTest::SetUp();
        // Line i runs from i s to i s + 900 ms and its text is its number, so a playhead at 60 s
        // lands on row 60.
        AssEventList lines;
        for (int i = 0; i < 100; ++i)
            lines.append(makeLine(AssTime(i * 1000), AssTime(i * 1000 + 900), QString::number(i)));
        start(lines);
        // Delivers pending events before any test reads row rectangles.
        QCoreApplication::processEvents();
    }
    [[nodiscard]] bool rowInView(int row) const
    {
        // A row counts as in view when any part of its rectangle overlaps the viewport, so a row
        // cut off at the edge also passes.
        return view().viewport()->rect().intersects(view().visualRect(model().index(row)));
    }
    void wheelUp() const
    {
        const QPointF at = view().viewport()->rect().center();
        // An angle delta of {0, 360} is three 120-unit notches of upward wheel turn. It is sent at
        // the viewport centre with no buttons or modifiers, like a real user scroll.
        QWheelEvent wheel(at,
                          view().viewport()->mapToGlobal(at),
                          {},
                          {0, 360},
                          Qt::NoButton,
                          Qt::NoModifier,
                          Qt::NoScrollPhase,
                          false);
        // sendEvent delivers synchronously, so the scroll has happened before the caller reads the
        // scroll bar.
        QApplication::sendEvent(view().viewport(), &wheel);
    }
    void playFrom(AssTime at)
    {
        editor->setPlayhead(at);
        editor->togglePlay();
        // One clock tick lets the list see a running playhead before the test checks anything.
        timers.advance(PlaybackClock::kTick);
    }
};

TEST_F(ListFollowTest, ATapOnTheTextGoesToTheLineTheCheckBoxOnlySelects)
{
    // A tap on row 2's text moves the playhead to its 2 s start and selects only it. The tap on
    // row 4's check box then adds 4 and leaves the playhead at 2 s.
    click(rowGeometry(2).text.center());
    EXPECT_EQ(editor->state().playhead, 2000ms);
    EXPECT_EQ(editor->state().selectedIds, QStringList{"2"});
    click(rowGeometry(4).check.center());
    EXPECT_EQ(editor->state().playhead, 2000ms);
    EXPECT_EQ(editor->state().selectedIds, (QStringList{"2", "4"}));
}

TEST_F(ListFollowTest, SelectingALineElsewhereScrollsItsRowIntoView)
{
    ASSERT_FALSE(rowInView(80));
    editor->select("80"); // as a tap on its timeline block does
    EXPECT_TRUE(rowInView(80));
    // Select all is not a reason to jump to the last row.
    view().scrollToTop();
    editor->selectAll();
    EXPECT_TRUE(rowInView(0));
    EXPECT_FALSE(rowInView(99));
}

TEST_F(ListFollowTest, PlaybackKeepsTheCurrentLineInViewUnlessTheUserScrolled)
{
    playFrom(60'000ms);
    ASSERT_TRUE(editor->state().isPlaying);
    EXPECT_TRUE(rowInView(60));

    // The user scrolls up to read: for three seconds the list stays there.
    wheelUp();
    const int readAt = view().verticalScrollBar()->value();
    // 2.9 s after the wheel the list still holds the user's position. Another 0.2 s puts the hold
    // past three seconds and the playhead past 63 s, so following resumes and row 63 is shown.
    timers.advance(2900ms);
    EXPECT_EQ(view().verticalScrollBar()->value(), readAt);
    EXPECT_FALSE(rowInView(62));
    timers.advance(200ms);
    EXPECT_TRUE(rowInView(63));

    // Turned off, it does not follow at all.
    QTest::mouseClick(child<QToolButton>("subtitle-list-follow"), Qt::LeftButton);
    EXPECT_FALSE(list->follower()->playback().isEnabled());
    // With following off, 2 s of playback must leave the list at the top.
    view().scrollToTop();
    timers.advance(2000ms);
    EXPECT_TRUE(rowInView(0));
}

TEST_F(ListFollowTest, APausedPlayheadDoesNotScrollTheList)
{
    // Moving the playhead while paused must not scroll: row 0 stays shown and row 90 stays out of
    // view.
    editor->setPlayhead(90'000ms);
    QCoreApplication::processEvents();
    EXPECT_TRUE(rowInView(0));
    EXPECT_FALSE(rowInView(90));
}

} // namespace
} // namespace kolvane::testing
