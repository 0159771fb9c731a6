/*
 * Drives the wide editor screen the way a user does, checking four things. The timeline and column
 * splitters resize their panes and are capped at half the window. Those sizes survive a narrow
 * layout and a new screen. Ctrl+S and Ctrl+Shift+S save, with the title showing unsaved changes.
 * The Open Recent menu lists files newest first and disables entries whose files are gone. Screens
 * come from the EditorScreenTest fixture's makeScreen and resizeTo, and saves and titles are read
 * from its recorded dialogs and titles.
 */
#include "editor_screen_fixture.h"

#include "core/storage/recent_files.h"
#include "features/editor_screen/editor_app_bar.h"
#include "features/editor_screen/editor_body.h"
#include "features/editor_screen/tab_switcher.h"

#include <QMenu>
#include <QSplitter>

namespace kolvane {
namespace {

// A one-line document whose dialogue text is "On disk"; a save that wrote the edited document back
// no longer matches these bytes.
const QByteArray kAss = "[Script Info]\nScriptType: v4.00+\n\n[Events]\n"
                        "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, "
                        "Effect, Text\n"
                        "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,On disk\n";

// Drags a splitter's handle by `by` pixels, as the user does.
void dragHandle(QSplitter &splitter, int index, QPoint by)
{
    // Pressing at the handle's centre and releasing at the same offset makes the splitter see one
    // drag of exactly `by`.
    QSplitterHandle *handle = splitter.handle(index);
    const QPoint from = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, from + by);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, from + by);
}

class WorkspaceTest : public EditorScreenTest
{
protected:
    [[nodiscard]] QWidget *timeline() const { return m_screen->body()->panes().wideTimeline; }
    [[nodiscard]] int timelinePartHeight() const
    {
        // The second part of the timeline splitter is the timeline's share of the height.
        return m_screen->body()->timelineSplitter()->sizes().at(1);
    }
};

TEST_F(WorkspaceTest, SplittersResizeThePanesWithinLimitsAndAreRemembered)
{
    EditorScreen &screen = makeScreen({1400, 1000});
    EditorBody &body = *screen.body();
    EXPECT_EQ(timelinePartHeight(), WorkspaceSplit::kDefaultTimelineHeight);
    const int timelineBefore = timeline()->height();

    // Dragging the handle up by 200 px grows the timeline part and the timeline widget itself by
    // the same 200 px.
    dragHandle(*body.timelineSplitter(), 1, {0, -200});
    settle();
    EXPECT_EQ(timelinePartHeight(), WorkspaceSplit::kDefaultTimelineHeight + 200);
    EXPECT_EQ(timeline()->height(), timelineBefore + 200);
    // No further than half the window.
    dragHandle(*body.timelineSplitter(), 1, {0, -600});
    settle();
    // In a 1000 px tall window, half is 500, however far past it the handle is dragged.
    EXPECT_EQ(timelinePartHeight(), 500);

    const int listBefore = body.panes().list->width();
    // Dragging the columns handle left by 150 px widens the list by 150 px.
    dragHandle(*body.columnsSplitter(), 1, {-150, 0});
    settle();
    EXPECT_EQ(body.panes().list->width(), listBefore + 150);
    const QList<int> columns = body.columnsSplitter()->sizes();

    // A smaller window keeps the half; the next screen comes back as left.
    resizeTo({1400, 800});
    // At 800 px tall the cap becomes 400. Going back to 1000 restores 500, so the larger size was
    // kept rather than overwritten by the capped one.
    EXPECT_EQ(timelinePartHeight(), 400);
    resizeTo({1400, 1000});
    EXPECT_EQ(timelinePartHeight(), 500);
    // Destroying the screen and making a new one shows that both splitters' sizes were stored, not
    // only held by the widgets.
    m_screen.reset();
    EditorScreen &again = makeScreen({1400, 1000});
    EXPECT_EQ(timelinePartHeight(), 500);
    EXPECT_EQ(again.body()->columnsSplitter()->sizes(), columns);
}

TEST_F(WorkspaceTest, TheNarrowLayoutKeepsItsTabs)
{
    EditorScreen &screen = makeScreen({1400, 1000});
    dragHandle(*screen.body()->timelineSplitter(), 1, {0, -200});
    // At 560 px wide the body switches to its narrow layout with the bottom tab bar. Going back to
    // wide restores the dragged timeline height.
    resizeTo({560, 900});
    EXPECT_FALSE(screen.body()->showsWide());
    EXPECT_TRUE(screen.body()->bottomBar()->isVisible());
    resizeTo({1400, 1000});
    EXPECT_TRUE(screen.body()->showsWide());
    EXPECT_EQ(timelinePartHeight(), WorkspaceSplit::kDefaultTimelineHeight + 200);
}

TEST_F(WorkspaceTest, CtrlSSavesInPlaceAndTheTitleMarksUnsavedChanges)
{
    EditorScreen &screen = makeScreen({1400, 1000});
    const QString file = writeFile("work.ass", kAss);
    ASSERT_TRUE(editor().importSubtitleFile(file));
    settle();
    // The title of the freshly imported, unmodified file; later titles are compared against it.
    const QString clean = m_titles.last();
    EXPECT_FALSE(clean.startsWith(QStringLiteral("\u25CF")));

    editor().addSubtitle();
    settle();
    // An edit puts the marker character and a space in front of the clean title.
    EXPECT_EQ(m_titles.last(), QStringLiteral("\u25CF ") + clean);

    // The screen needs focus for the key click to reach its Ctrl+S shortcut.
    screen.setFocus();
    QTest::keyClick(&screen, Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_EQ(m_dialogs->saves, 0); // written back without asking
    EXPECT_EQ(m_titles.last(), clean);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The added subtitle was written, so the file no longer holds the original bytes, and a ".bak"
    // copy sits next to it.
    EXPECT_NE(saved.readAll(), kAss);
    EXPECT_TRUE(QFile::exists(file + QStringLiteral(".bak")));

    // Ctrl+Shift+S asks for a name.
    QTest::keyClick(&screen, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_dialogs->saves, 1);
    // The fixture's dialogs answer the save-as with "saved.ass", which becomes the document's
    // path.
    EXPECT_EQ(editor().state().documentPath, path("saved.ass"));
}

TEST_F(WorkspaceTest, OpenRecentListsFilesAndGreysOutMissingOnes)
{
    EditorScreen &screen = makeScreen({1400, 1000});
    const QString gone = writeFile("gone.ass", kAss);
    const QString kept = writeFile("kept.ass", kAss);
    ASSERT_TRUE(editor().importSubtitleFile(gone));
    ASSERT_TRUE(editor().importSubtitleFile(kept));
    // Both files were opened, so both are in the recent list; removing one from disk is what must
    // grey its entry out.
    ASSERT_TRUE(QFile::remove(gone));

    QMenu menu;
    screen.appBar()->addFileEntries(menu);
    auto *recent = menu.findChild<QMenu *>(QStringLiteral("openRecentMenu"));
    ASSERT_NE(recent, nullptr);
    const QList<QAction *> entries = recent->actions();
    ASSERT_EQ(entries.size(), 2);
    // The most recently opened file comes first.
    EXPECT_EQ(entries[0]->text(), QStringLiteral("kept.ass"));
    EXPECT_TRUE(entries[0]->isEnabled());
    EXPECT_EQ(entries[1]->text(), QStringLiteral("gone.ass"));
    EXPECT_FALSE(entries[1]->isEnabled());

    // The unsaved edit before opening a recent file does not carry over: the opened document is
    // unmodified.
    editor().addSubtitle();
    entries[0]->trigger();
    EXPECT_EQ(editor().state().documentPath, kept);
    EXPECT_FALSE(editor().state().modified);
}

} // namespace
} // namespace kolvane
