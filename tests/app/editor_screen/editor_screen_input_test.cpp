/*
 * Drives a real editor screen through keys, drops, clicks and application signals, then checks the
 * effects. Results are read from the EditorController state, the history, the dialog count and the
 * status line. Most tests start from activeScreen, so the window is active and focused and key
 * events reach the screen's shortcut handling. Modal dialogs are answered by a
 * QTimer::singleShot(0) queued before the call that opens them. It fires inside the dialog's own
 * event loop, where activeModalWidget finds it.
 */
#include "editor_screen_fixture.h"

#include "core/editor_screen/playhead_value.h"
#include "features/editor_screen/editor_app_bar.h"
#include "features/editor_screen/editor_body.h"
#include "features/editor_screen/editor_dialogs.h"
#include "features/editor_screen/file_drop_zone.h"
#include "features/editor_screen/status_line.h"
#include "support/shown_text.h"

#include <QDialog>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace kolvane {
namespace {

// Two cues. The drop test expects exactly two lines, and the first holding "First dropped line".
const QByteArray kSrt = "1\n00:00:01,000 --> 00:00:02,500\nFirst dropped line\n\n"
                        "2\n00:00:03,000 --> 00:00:04,000\nSecond dropped line\n";

class EditorInputTest : public EditorScreenTest
{
protected:
    EditorScreen &activeScreen()
    {
        EditorScreen &screen = makeScreen({1000, 700});
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        screen.setFocus();
        settle();
        return screen;
    }

    // Sends an enter, then a drop to the screen's drop zone. The hint must show between the two
    // events and be gone after the drop.
    void drop(const QList<QUrl> &urls)
    {
        QMimeData mime;
        mime.setUrls(urls);
        QWidget *zone = m_screen->dropZone();
        QDragEnterEvent enter(
            QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &enter);
        EXPECT_TRUE(m_screen->dropZone()->hintShown());
        QDropEvent event(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &event);
        EXPECT_FALSE(m_screen->dropZone()->hintShown());
    }
};

TEST_F(EditorInputTest, ATextFieldTypesPlainKeysButCtrlSStillExports)
{
    EditorScreen &screen = activeScreen();
    // The field is a child of the body, so the shortcut check sees a focused text field within the
    // screen.
    auto *field = new QLineEdit(screen.body());
    field->show();
    field->setFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), field);

    QTest::keyClick(field, Qt::Key_Space);
    EXPECT_EQ(field->text(), QStringLiteral(" "));
    EXPECT_FALSE(editor().state().isPlaying);

    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(m_dialogs->saves, 1);
    EXPECT_TRUE(QFile::exists(path("saved.ass")));

    // Read-only, the field types nothing, so Space reaches the play toggle.
    field->setReadOnly(true);
    QTest::keyClick(field, Qt::Key_Space);
    EXPECT_TRUE(editor().state().isPlaying) << "a read-only field does not type";
}

TEST_F(EditorInputTest, ShortcutsMatchTheirExactModifiersAndFireOnRepeat)
{
    EditorScreen &screen = activeScreen();
    // Ctrl+Space matches no shortcut, so playback stays off. Plain Space then toggles it on and
    // off.
    QTest::keyClick(&screen, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_FALSE(editor().state().isPlaying);
    QTest::keyClick(&screen, Qt::Key_Space);
    EXPECT_TRUE(editor().state().isPlaying);
    QTest::keyClick(&screen, Qt::Key_Space);
    EXPECT_FALSE(editor().state().isPlaying);

    const qsizetype before = lineCount();
    QTest::keyClick(&screen, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(lineCount(), before + 1);
    QTest::keyClick(&screen, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lineCount(), before + 1) << "Ctrl+Shift+Z redoes, it does not undo";
    QTest::keyClick(&screen, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(lineCount(), before);
    QTest::keyClick(&screen, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(lineCount(), before + 1);
    QTest::keyClick(&screen, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&screen, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(lineCount(), before + 1);

    // The last argument marks the event as an auto-repeat, and Ctrl+N must still add a line.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(&screen, &repeat);
    EXPECT_EQ(lineCount(), before + 2);

    QTest::keyClick(&screen, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor().state().selectedIds.size(), lineCount());
    // Ctrl+Delete matches nothing. Plain Backspace then deletes every line, since Ctrl+A selected
    // them all.
    QTest::keyClick(&screen, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(lineCount(), before + 2);
    QTest::keyClick(&screen, Qt::Key_Backspace);
    EXPECT_EQ(lineCount(), 0);
}

TEST_F(EditorInputTest, CtrlShortcutsFireOnARussianLayout)
{
    EditorScreen &screen = activeScreen();
    // What a Russian layout delivers: the Cyrillic letter as the key, the
    // Latin key of the same position as the native key.
    const auto press = [&screen](int cyrillic, const QString &text, quint32 scanCode, char latin) {
        QKeyEvent event(
            QEvent::KeyPress, cyrillic, Qt::ControlModifier, scanCode, quint32(latin), 0, text);
        QApplication::sendEvent(&screen, &event);
    };
    const qsizetype before = lineCount();
    press(0x0422, QStringLiteral("т"), 57, 'N'); // Ctrl+N
    ASSERT_EQ(lineCount(), before + 1);
    press(0x042F, QStringLiteral("я"), 52, 'Z'); // Ctrl+Z
    EXPECT_EQ(lineCount(), before);
    press(0x041D, QStringLiteral("н"), 29, 'Y'); // Ctrl+Y
    EXPECT_EQ(lineCount(), before + 1);
    press(0x0424, QStringLiteral("ф"), 38, 'A'); // Ctrl+A
    EXPECT_EQ(editor().state().selectedIds.size(), lineCount());
}

TEST_F(EditorInputTest, DeleteWithNothingSelectedRecordsNothing)
{
    EditorScreen &screen = activeScreen();
    editor().clearSelection();
    const auto document = editor().state().document;
    const qsizetype steps = m_providers->historyController().state().past.size();
    QTest::keyClick(&screen, Qt::Key_Delete);
    QTest::keyClick(&screen, Qt::Key_Backspace);
    // Comparing the document pointer and the history length shows that neither key made a new
    // document or a step to undo.
    EXPECT_EQ(editor().state().document, document);
    EXPECT_EQ(m_providers->historyController().state().past.size(), steps);
}

TEST_F(EditorInputTest, DropsOpenTheirFilesAndDropsWithoutPathsCallNothing)
{
    activeScreen();
    editor().clearStatus();
    const auto document = editor().state().document;
    // A remote URL and an empty URL give no local file, so the document stays the same object and
    // no status is set.
    drop({QUrl(QStringLiteral("https://example.com/a.srt")), QUrl()});
    EXPECT_EQ(editor().state().document, document);
    EXPECT_FALSE(editor().state().statusMessage.has_value());

    drop({QUrl::fromLocalFile(writeFile("dropped.srt", kSrt))});
    ASSERT_EQ(lineCount(), 2);
    EXPECT_TRUE(editor().state().document->events().first().text().contains(
        QStringLiteral("First dropped line")));
}

TEST_F(EditorInputTest, TheStatusLineShowsTheMessageUntilClosed)
{
    EditorScreen &screen = makeScreen({1000, 700});
    StatusLine &status = *screen.statusLine();
    // The status line is hidden while there is no message, and a layout change must not show it.
    EXPECT_FALSE(status.isVisible()) << "no message, no room taken";
    resizeTo({700, 500});
    EXPECT_FALSE(status.isVisible()) << "still hidden after a move to another layout";
    editor().setStatus(QStringLiteral("Saved somewhere"));
    EXPECT_TRUE(status.isVisible());
    EXPECT_EQ(status.message(), QStringLiteral("Saved somewhere"));
    EXPECT_EQ(status.closeButton()->accessibleName(), QStringLiteral("Close"));
    // Closing clears the message in the controller, not only the widget.
    status.closeButton()->click();
    EXPECT_FALSE(editor().state().statusMessage.has_value());
    EXPECT_FALSE(status.isVisible());
}

TEST_F(EditorInputTest, AFileInALegacyEncodingOffersToReopenItInAnother)
{
    EditorScreen &screen = makeScreen({1000, 700});
    StatusLine &status = *screen.statusLine();
    EXPECT_FALSE(screen.appBar()->overflowValues().contains("reopenEncoding"));
    // "Bal\xFD" reads as windows-1252 ("Balý") in an English interface.
    ASSERT_TRUE(editor().importSubtitleFile(
        writeFile("tr.srt", "1\n00:00:01,000 --> 00:00:02,000\nBal\xFD\n\n")));
    settle();
    EXPECT_EQ(test::shown(status.message()), QString::fromUtf8("Opened: tr.srt \u00B7 Read as windows-1252"));
    ASSERT_TRUE(status.actionButton()->isVisible());
    EXPECT_EQ(status.actionButton()->text(), QString::fromUtf8("Reopen with encoding…"));
    EXPECT_TRUE(screen.appBar()->overflowValues().contains("reopenEncoding"));

    // Queued before the click that opens the dialog. It filters the list with "1254" and confirms.
    QTimer::singleShot(0, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto *search = dialog->findChild<QLineEdit *>(QStringLiteral("reopen-encoding-search"));
        search->setText("1254");
        dialog->findChild<QPushButton *>(QStringLiteral("reopen-encoding-ok"))->click();
    });
    status.actionButton()->click();
    settle();
    // The same bytes are read again in the chosen encoding, replacing the document text.
    EXPECT_EQ(editor().state().document->events().first().text(), QString::fromUtf8("Balı"));
    EXPECT_EQ(test::shown(status.message()), QString::fromUtf8("Opened: tr.srt \u00B7 Read as windows-1254"));

    // An edit clears the message, and its offer with it; the menu still has it.
    editor().addSubtitle();
    settle();
    EXPECT_FALSE(status.actionButton()->isVisible());
    EXPECT_TRUE(screen.appBar()->overflowValues().contains("reopenEncoding"));
}

TEST_F(EditorInputTest, UndoAndRedoButtonsFollowTheHistory)
{
    EditorScreen &screen = makeScreen({1000, 700});
    auto *undo = screen.appBar()->findChild<QToolButton *>(QStringLiteral("undo"));
    auto *redo = screen.appBar()->findChild<QToolButton *>(QStringLiteral("redo"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    editor().addSubtitle();
    EXPECT_TRUE(undo->isEnabled());
    undo->click();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(undo->toolTip(), QStringLiteral("Undo (Ctrl+Z)"));
}

TEST_F(EditorInputTest, ClearAllAsksFirstAndOnlyDeleteClears)
{
    EditorScreen &screen = makeScreen({1000, 700});
    const qsizetype before = lineCount();
    ASSERT_GT(before, 0);
    // Opens the clear confirmation through the overflow menu, then clicks a button found by its
    // object name.
    auto clickIn = [&](const char *button) {
        screen.appBar()->chooseOverflow(QStringLiteral("clear"));
        auto *dialog = screen.findChild<QDialog *>(QStringLiteral("clear-confirmation"));
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        settle();
    };
    clickIn("clear-cancel");
    EXPECT_EQ(lineCount(), before);
    clickIn("clear-delete");
    EXPECT_EQ(lineCount(), 0);
}

TEST_F(EditorInputTest, TheWindowTitleFollowsTheVideo)
{
    makeScreen({1000, 700});
    // The channel handler records every title asked for. The first one is the plain app title.
    ASSERT_FALSE(m_titles.isEmpty()) << "set once after the first frame";
    EXPECT_EQ(m_titles.first(), QStringLiteral("Kolvane - Simple Subtitle Editor"));
    editor().setVideoPath(QStringLiteral("/videos/holiday.clip.mp4"));
    settle();
    // The title drops only the last extension of the video's file name: "holiday.clip.mp4" shows
    // as "holiday.clip".
    EXPECT_EQ(m_titles.last(), QStringLiteral("Kolvane : holiday.clip"));
}

TEST_F(EditorInputTest, ThePlayheadCopyFollowsTheEditor)
{
    EditorScreen &screen = makeScreen({1000, 700});
    std::vector<Microseconds> seen;
    // Records every change signal. The status change must not emit, so exactly one value is seen.
    QObject::connect(&screen.playhead(), &PlayheadValue::changed, [&seen](Microseconds value) {
        seen.push_back(value);
    });
    editor().setPlayhead(Microseconds(1'500'000));
    editor().setStatus(QStringLiteral("unrelated change"));
    EXPECT_EQ(screen.playhead().value(), Microseconds(1'500'000));
    EXPECT_EQ(seen, std::vector<Microseconds>{Microseconds(1'500'000)});
}

TEST_F(EditorInputTest, TheLanguagePickerChangesTheLanguageOnlyWhenARowIsChosen)
{
    EditorScreen &screen = makeScreen({1000, 700});
    LocaleController &locale = m_providers->localeController();
    locale.set(AppLocale::fromTag(u"de"));
    // A null row dismisses the dialog with Escape. Otherwise the radio button with that object
    // name is clicked.
    auto answer = [](const char *row) {
        QTimer::singleShot(0, [row] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            if (row)
                dialog->findChild<QRadioButton *>(QString::fromLatin1(row))->click();
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
    };
    answer(nullptr);
    // chooseLanguage blocks in the dialog, so the answer is queued before it.
    screen.chooseLanguage();
    EXPECT_EQ(locale.state(), AppLocale::fromTag(u"de")) << "dismissing changes nothing";
    answer("language-option-system");
    screen.appBar()->chooseOverflow(QStringLiteral("language"));
    // The system option clears the stored locale to nullopt rather than storing a tag.
    EXPECT_FALSE(locale.state().has_value());
}

TEST_F(EditorInputTest, TheWelcomeShowsOnceAlsoWhenDismissed)
{
    Preferences &preferences = m_providers->preferences();
    preferences.remove(QStringLiteral("hasSeenOnboarding"));
    EditorScreen &screen = makeScreen({1000, 700});
    auto *welcome = screen.findChild<WelcomeDialog *>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    QTest::keyClick(welcome, Qt::Key_Escape);
    settle();
    EXPECT_EQ(preferences.boolean(QStringLiteral("hasSeenOnboarding")), true);

    m_screen.reset();
    EditorScreen &again = makeScreen({1000, 700});
    EXPECT_EQ(again.findChild<WelcomeDialog *>(), nullptr);

    // A press outside the dialog closes it too, and counts as seen.
    m_screen.reset();
    preferences.remove(QStringLiteral("hasSeenOnboarding"));
    EditorScreen &third = makeScreen({1000, 700});
    // QPointer becomes null if the click deletes the barrier, so the later check is safe either
    // way.
    QPointer<QWidget> barrier = third.findChild<QWidget *>(QStringLiteral("dismiss-barrier"));
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->size(), third.size());
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(10, 10));
    settle();
    EXPECT_TRUE(!barrier || !barrier->isVisible());
    auto *closed = third.findChild<WelcomeDialog *>();
    EXPECT_TRUE(!closed || !closed->isVisible());
    EXPECT_EQ(preferences.boolean(QStringLiteral("hasSeenOnboarding")), true);
}

TEST_F(EditorInputTest, LeavingTheApplicationWritesTheAutosaveAtOnce)
{
    makeScreen({1000, 700});
    editor().addSubtitle();
    const qsizetype lines = lineCount();
    // Emitting the signal directly stands in for leaving the application. The backup is read at
    // once, so writing it may not wait for a timer.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    const std::optional<AssDocument> saved = m_providers->backupService().restore();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->events().size(), lines);
}

} // namespace
} // namespace kolvane
