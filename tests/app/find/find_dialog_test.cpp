/*
 * Drives the find dialog and the editor's keyboard shortcuts through a real editor screen. The
 * tests check that a typed query marks the matching rows in the subtitle list, and that Return,
 * Shift+Return and F3 step the selection through those matches. They also check that replace-all
 * rewrites text outside override tags and undoes in one step, and that timing keys reach the
 * editor only while no text field has the focus. Each test builds its screen with screenWith, then
 * reads results back through the list model's match role, the result label and the editor's
 * selection.
 */
#include "app/editor_screen/editor_screen_fixture.h"
#include "core/editor/editor_fixture.h"

#include "features/editor_screen/editor_body.h"
#include "features/find/find_dialog.h"
#include "features/subtitle_list/subtitle_list_model.h"
#include "features/subtitle_list/subtitle_list_widget.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kolvane {
namespace {

using namespace std::chrono_literals;
using testing::makeLine;

// Helpers shared by the tests below; they read m_screen, which makeScreen in the base fixture
// sets.
class FindDialogTest : public EditorScreenTest
{
protected:
    // Waits until the screen's window is active so that key clicks sent to it are delivered, then
    // loads `lines` as the document and gives the focus to the screen itself, so that shortcuts go
    // to the editor and not to a child field.
    EditorScreen &screenWith(AssEventList lines)
    {
        EditorScreen &screen = makeScreen({1000, 700});
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        editor().loadDocument(testing::documentOf(std::move(lines)));
        screen.setFocus();
        settle();
        return screen;
    }

    // Ids of the rows the list model marks with FindMatchRole, in row order; empty once the dialog
    // has cleared its marks, as after Escape below.
    QStringList markedRows()
    {
        QStringList ids;
        const SubtitleListModel &model = *m_screen->findChild<SubtitleListWidget *>()->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row).data(SubtitleListModel::FindMatchRole).toBool())
                ids.append(model.lineAt(row).id());
        }
        return ids;
    }

    // The editor's current selection, read after each step to see where the find moved.
    QStringList selected() { return editor().state().selectedIds; }
};

TEST_F(FindDialogTest, KeysFindAndStepWhileTheDialogStaysOpen)
{
    // Line c holds the match inside italic tags and line a has "Hello" with a capital, so the
    // query "hello" must match across case and tags to give a and c.
    EditorScreen &screen = screenWith({makeLine(0ms, 1000ms, "a", "Hello there"),
                                       makeLine(1000ms, 2000ms, "b", "nothing"),
                                       makeLine(2000ms, 3000ms, "c", "{\\i1}hello{\\i0} again")});
    // Replace with nothing to find yet: what is typed first is the query.
    QTest::keyClick(&screen, Qt::Key_H, Qt::ControlModifier);
    settle();
    // Ctrl+H and Ctrl+F show the same dialog object; it is only hidden here, so the later checks
    // look at this instance.
    FindDialog *dialog = screen.findDialog();
    ASSERT_NE(dialog, nullptr);
    auto *find = dialog->findChild<QLineEdit *>("find-text");
    EXPECT_EQ(dialog->focusWidget(), find);
    dialog->hide();

    QTest::keyClick(&screen, Qt::Key_F, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(dialog->isVisible());
    // Non-modal, so the screen still receives keys such as F3 while the dialog stays open.
    EXPECT_FALSE(dialog->isModal());
    ASSERT_EQ(dialog->focusWidget(), find);
    QTest::keyClicks(find, "hello");
    EXPECT_EQ(markedRows(), (QStringList{"a", "c"}));
    EXPECT_EQ(dialog->findChild<QLabel *>("find-result")->text(), "2 matches");

    // First Return goes to match 1 ("a"), the second to match 2 ("c"), and Shift+Return goes back
    // to "a"; F3 on the screen then moves forward to "c" again.
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(selected(), QStringList{"a"});
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(selected(), QStringList{"c"});
    EXPECT_EQ(dialog->findChild<QLabel *>("find-result")->text(), "Match 2 · 2 matches");
    QTest::keyClick(find, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selected(), QStringList{"a"});
    // The editor's F3 goes on with the same search.
    QTest::keyClick(&screen, Qt::Key_F3);
    EXPECT_EQ(selected(), QStringList{"c"});

    // Escape hides the dialog and clears the row marks but keeps the query, so reopening with
    // Ctrl+H marks a and c again.
    QTest::keyClick(find, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(markedRows().isEmpty());
    QTest::keyClick(&screen, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(find->text(), "hello"); // kept while closed
    // The field the dialog gives the focus to (the window itself is not
    // active on the test platform).
    EXPECT_EQ(dialog->focusWidget(), dialog->findChild<QLineEdit *>("find-replacement"));
    EXPECT_EQ(markedRows(), (QStringList{"a", "c"}));
}

TEST_F(FindDialogTest, ReplaceAllKeepsTagsAndUndoesInOneStep)
{
    // "COLOUR" is replaced as well, and in line b only the text between the tags changes.
    EditorScreen &screen = screenWith({makeLine(0ms, 1000ms, "a", "colour and COLOUR"),
                                       makeLine(1000ms, 2000ms, "b", "{\\i1}colour{\\i0}s")});
    screen.showFind(true);
    FindDialog *dialog = screen.findDialog();
    dialog->findChild<QLineEdit *>("find-text")->setText("colour");
    dialog->findChild<QLineEdit *>("find-replacement")->setText("color");
    dialog->findChild<QPushButton *>("find-replace-all")->click();
    EXPECT_EQ(editor().state().document->events()[0].text(), "color and color");
    EXPECT_EQ(editor().state().document->events()[1].text(), "{\\i1}color{\\i0}s");
    // After the replacement no line matches "colour" any longer.
    EXPECT_EQ(dialog->findChild<QLabel *>("find-result")->text(), "No matches");
    // A single undo restores both lines, so the replace-all counts as one undo step.
    editor().undo();
    EXPECT_EQ(editor().state().document->events()[0].text(), "colour and COLOUR");
    EXPECT_EQ(editor().state().document->events()[1].text(), "{\\i1}colour{\\i0}s");

    // With regular expressions on, "(colour" opens a group it never closes; the label reports the
    // error and replace-all is disabled.
    dialog->findChild<QCheckBox *>("find-regex")->setChecked(true);
    dialog->findChild<QLineEdit *>("find-text")->setText("(colour");
    EXPECT_TRUE(dialog->findChild<QLabel *>("find-result")->text().startsWith(
        "Invalid regular expression"));
    EXPECT_FALSE(dialog->findChild<QPushButton *>("find-replace-all")->isEnabled());
}

TEST_F(FindDialogTest, TimingKeysReachTheEditorButTypeInTextFields)
{
    EditorScreen &screen = screenWith({makeLine(1000ms, 3000ms, "a", "one two"),
                                       makeLine(4000ms, 5000ms, "b", "three")});
    editor().select("a");
    editor().setPlayhead(1500ms);
    // "[" sets the selected line's start to the playhead (1500 ms) and "]" sets its end (2500 ms).
    QTest::keyClick(&screen, Qt::Key_BracketLeft);
    EXPECT_EQ(editor().state().document->events()[0].start(), 1500ms);
    editor().setPlayhead(2500ms);
    QTest::keyClick(&screen, Qt::Key_BracketRight);
    EXPECT_EQ(editor().state().document->events()[0].end(), 2500ms);
    // Alt+Down selects the next line, b, and moves the playhead to its start at 4000 ms.
    QTest::keyClick(&screen, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(selected(), QStringList{"b"});
    EXPECT_EQ(editor().state().playhead, 4000ms);
    QTest::keyClick(&screen, Qt::Key_P);
    EXPECT_TRUE(editor().state().isPlaying);
    // Ctrl+Shift+N adds a line, so the count goes from 2 to 3; pause below stops the playback that
    // P started.
    QTest::keyClick(&screen, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lineCount(), 3);
    editor().pause();

    // With a line edit focused, "/" and "[" are typed into it as text, and no line is added.
    auto *field = new QLineEdit(screen.body());
    field->show();
    field->setFocus();
    settle();
    QTest::keyClick(field, Qt::Key_Slash);
    QTest::keyClick(field, Qt::Key_BracketLeft);
    EXPECT_EQ(field->text(), "/[");
    EXPECT_EQ(lineCount(), 3);
}

} // namespace
} // namespace kolvane
