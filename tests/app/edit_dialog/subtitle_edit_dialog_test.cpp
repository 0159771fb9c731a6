/*
 * Exercises SubtitleEditDialog on a real editor built by SubtitleListTest. The fixture loads two
 * lines and creates a hide-tags controller on the preferences. Each test opens the dialog
 * directly, from the list pane or from the timeline pane, then edits named children and saves or
 * cancels. Results are read from the editor's document and the undo history, which counts a step
 * only after the fake timers pass the history debounce. The cases cover caret mapping when tags
 * are hidden, the formatting tools, the style combo, wrapping of tool rows, text direction, the
 * preview and time validation.
 */
#include "../subtitle_list/subtitle_list_fixture.h"

#include "core/edit_dialog/hide_tags_controller.h"
#include "core/l10n/app_localizations.h"
#include "features/edit_dialog/subtitle_edit_dialog.h"
#include "features/editor_screen/editor_panes.h"
#include "features/timeline/timeline_pane.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

namespace kolvane::testing {
namespace {

// The edit dialog on a real editor and the list pane it is opened from.
class SubtitleEditDialogTest : public SubtitleListTest
{
protected:
    // Line a runs from 1 s to 2 s and starts with an \an8 block and an italic block around world;
    // line b is bold from its start.
    void SetUp() override
    {
        SubtitleListTest::SetUp();
        start({makeLine(1000ms, 2000ms, "a", QStringLiteral("{\\an8}Hello {\\i1}world{\\i0}")),
               makeLine(3000ms, 4000ms, "b", QStringLiteral("{\\b1}Hello"))});
        hideTags = std::make_unique<HideTagsController>(preferences.get());
        translators.install(l10n->state());
    }
    void TearDown() override
    {
        // Deleted first, while the editor, hide-tags controller and localizations it was opened
        // with still exist; once a pane that owned it is deleted, the QPointer is null and this
        // does nothing.
        delete dialog.data();
        SubtitleListTest::TearDown();
    }

    void open(const QString &id)
    {
        dialog = showSubtitleEditDialog(list.get(), {*editor, *hideTags, *l10n}, id);
        ASSERT_NE(dialog, nullptr);
    }
    // Finds a named child of the open dialog, or null if none has that name and type.
    template<typename T> [[nodiscard]] T *part(const char *name) const
    {
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }
    [[nodiscard]] QPlainTextEdit *field() const { return part<QPlainTextEdit>("edit-text"); }
    // Sets the anchor at from and the caret at to; equal positions give a bare caret.
    void select(int from, int to) const
    {
        QTextCursor cursor = field()->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        field()->setTextCursor(cursor);
    }
    void click(const char *name) const
    {
        QTest::mouseClick(part<QAbstractButton>(name), Qt::LeftButton);
    }
    // Undo steps are recorded after a debounce, so the fake timers run past it before the history
    // is counted.
    void settleHistory() { timers.advance(HistoryController::kDebounce); }

    TranslatorInstaller translators;
    std::unique_ptr<HideTagsController> hideTags;
    QPointer<SubtitleEditDialog> dialog;
};

TEST_F(SubtitleEditDialogTest, BoldAroundASelectionWhileTagsAreHidden)
{
    hideTags->set(true);
    open(QStringLiteral("b"));
    // With tags hidden, {\b1}Hello shows as Hello, and positions in the field count only visible
    // characters.
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("Hello"));
    select(1, 4);
    click("edit-tool-bold");
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("Hello"));
    EXPECT_EQ(field()->textCursor().position(), 4);
    click("edit-save");
    // The new block is added after H even though the line already opens with \b1: H, then ell
    // wrapped in \b1 and \b0, then o.
    EXPECT_EQ(line("b").text(), QStringLiteral("{\\b1}H{\\b1}ell{\\b0}o"));
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

TEST_F(SubtitleEditDialogTest, TheSwitchKeepsTheCaretOnTheSameCharacter)
{
    open(QStringLiteral("a"));
    auto *toggle = part<QToolButton>("edit-hide-tags");
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Hide tags"));
    // {\an8} takes positions 0 to 6 and "Hello " 6 to 12, and {\i1} starts at 12, so 14 falls
    // inside that block.
    select(14, 14); // inside the italic block before "world"
    click("edit-hide-tags");
    EXPECT_TRUE(hideTags->state()); // the preference follows the switch
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Show tags"));
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("Hello world"));
    // A caret inside a hidden block moves to the visible place after it: 6, just before w in Hello
    // world.
    EXPECT_EQ(field()->textCursor().position(), 6);
    click("edit-hide-tags");
    EXPECT_FALSE(hideTags->state());
    EXPECT_EQ(field()->textCursor().position(), 17); // after the block, before the 'w'

    // The dialog follows the preference, wherever it is changed.
    select(8, 8); // between "He" and "llo"
    hideTags->set(true);
    // Caret 8 sits after the six characters of {\an8} and after He, so the hidden view puts it at
    // 2.
    EXPECT_EQ(field()->textCursor().position(), 2);
}

TEST_F(SubtitleEditDialogTest, TypingHiddenAndSavingKeepsTheBlocks)
{
    hideTags->set(true);
    open(QStringLiteral("a"));
    select(5, 5);
    // Position 5 in the hidden view is right after Hello; the comma lands there and every block
    // keeps its place in the stored text.
    QTest::keyClicks(field(), QStringLiteral(","));
    part<QLineEdit>("edit-start")->setText(QStringLiteral("1:02:03.456"));
    part<QLineEdit>("edit-end")->setText(QStringLiteral("1:02:05"));
    const qsizetype pastBefore = history.state().past.size();
    click("edit-save");
    settleHistory();
    const AssEvent saved = line("a");
    EXPECT_EQ(saved.text(), QStringLiteral("{\\an8}Hello, {\\i1}world{\\i0}"));
    // 1:02:03.456 is 3600000 + 120000 + 3456 = 3723456 ms; the end has no fraction and reads as
    // 3725000 ms.
    EXPECT_EQ(saved.start(), AssTime(3723456ms));
    EXPECT_EQ(saved.end(), AssTime(3725000ms));
    EXPECT_EQ(saved.style(), QStringLiteral("Default"));
    EXPECT_EQ(history.state().past.size(), pastBefore + 1); // one undo step
}

TEST_F(SubtitleEditDialogTest, SavingAnUntouchedLineRecordsNoUndoStep)
{
    const auto before = editor->state().document;
    const qsizetype pastBefore = history.state().past.size();
    hideTags->set(true); // a round trip through the hidden view changes nothing either
    open(QStringLiteral("a"));
    click("edit-save");
    settleHistory();
    EXPECT_EQ(editor->state().document, before);
    // Nothing changed, so the history gains no step even after the debounce.
    EXPECT_EQ(history.state().past.size(), pastBefore);
}

TEST_F(SubtitleEditDialogTest, CancelAndEscapeChangeNothing)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        const auto before = editor->state().document;
        const qsizetype pastBefore = history.state().past.size();
        open(QStringLiteral("a"));
        // Both the typed text and a tool's change are in the dialog when it is closed without
        // saving.
        QTest::keyClicks(field(), QStringLiteral("changed"));
        click("edit-tool-shadow");
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            click("edit-cancel");
        QApplication::processEvents();
        settleHistory();
        EXPECT_EQ(editor->state().document, before); // not even republished
        EXPECT_EQ(history.state().past.size(), pastBefore);
        EXPECT_FALSE(history.hasPending());
    }
}

TEST_F(SubtitleEditDialogTest, TheListsEditButtonOpensTheDialogForThatLine)
{
    // The list pane gets the same dialog context that open uses, so its rows can open the dialog
    // themselves.
    QWidget *pane = makeListPane(*editor, *l10n, messages, {*editor, *hideTags, *l10n});
    pane->resize(420, 700);
    pane->show();
    auto *view = pane->findChild<SubtitleListView *>();
    const QRect rect = view->visualRect(view->model()->index(1, 0));
    // Clicks the centre of the edit button that the row delegate lays out for row 1, which is line
    // b.
    QTest::mouseClick(view->viewport(),
                      Qt::LeftButton,
                      {},
                      SubtitleRowDelegate::geometry(rect, view->layoutDirection()).edit.center());
    dialog = pane->findChild<SubtitleEditDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Edit subtitle"));
    // Tags are shown by default, so the field holds the stored text with its bold block.
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("{\\b1}Hello"));
    // Deleting the pane also deletes the dialog found among its children.
    delete pane;
}

TEST_F(SubtitleEditDialogTest, TheTimelinesEditRequestOpensTheDialogForThatLine)
{
    QWidget *pane = makeTimelinePane(*editor, *l10n, messages, {*editor, *hideTags, *l10n}, {});
    auto *timeline = qobject_cast<TimelinePane *>(pane);
    ASSERT_NE(timeline, nullptr);
    // The signal alone, with no click, opens the dialog as a child of the timeline pane.
    emit timeline->editRequested(QStringLiteral("a"));
    dialog = pane->findChild<SubtitleEditDialog *>();
    ASSERT_NE(dialog, nullptr);
    // Line a starts at 1000 ms, shown as hours, minutes, seconds and two decimals.
    EXPECT_EQ(part<QLineEdit>("edit-start")->text(), QStringLiteral("0:00:01.00"));
    delete pane;
}

TEST_F(SubtitleEditDialogTest, AMissingStyleShowsTheFirstButSavesItsOwn)
{
    editor->updateEvent(QStringLiteral("b"), line("b").copyWith({.style = QStringLiteral("Gone")}));
    open(QStringLiteral("b"));
    // Gone is not in the style list, so the combo falls back to its first entry, Default; Save
    // still writes the line's own style back.
    EXPECT_EQ(part<QComboBox>("edit-style")->currentText(), QStringLiteral("Default"));
    click("edit-save");
    EXPECT_EQ(line("b").style(), QStringLiteral("Gone"));
}

TEST_F(SubtitleEditDialogTest, AnOpenStyleListKeepsItsHighlightThroughPlaybackAndLineEdits)
{
    editor->updateStyle(QStringLiteral("Sign"), AssStyle::defaultStyle(QStringLiteral("Sign")));
    editor->updateStyle(QStringLiteral("Title"), AssStyle::defaultStyle(QStringLiteral("Title")));
    open(QStringLiteral("a"));
    auto *styles = part<QComboBox>("edit-style");
    // Default plus the two styles added here.
    ASSERT_EQ(styles->count(), 3);
    styles->showPopup();
    QAbstractItemView *list = styles->view();
    ASSERT_TRUE(list->isVisible());
    list->setCurrentIndex(styles->model()->index(2, 0)); // the mouse rests on "Title"

    editor->setPlayhead(500ms);
    editor->togglePlay();
    timers.advance(EditorController::kPlayTick * 5);
    editor->togglePlay();
    // Another line's edit changes the document but not the styles.
    editor->updateEvent(QStringLiteral("b"), line("b").copyWith({.text = QStringLiteral("Hi")}));
    // Neither playback nor the other line's edit rebuilt the popup: it stays open with row 2
    // current, and the line's own style is still chosen.
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentIndex().row(), 2);
    EXPECT_EQ(styles->currentText(), QStringLiteral("Default"));

    // A new style is offered at once, the line's own still chosen.
    editor->updateStyle(QStringLiteral("Karaoke"),
                        AssStyle::defaultStyle(QStringLiteral("Karaoke")));
    EXPECT_EQ(styles->count(), 4);
    EXPECT_EQ(styles->currentText(), QStringLiteral("Default"));
    styles->hidePopup();
}

// German and Ukrainian names of the tools are longer than the dialog is wide:
// the row wraps, so every tool stays whole and reachable without scrolling.
TEST_F(SubtitleEditDialogTest, LongToolNamesWrapInsideTheDialog)
{
    for (const char *tag : {"de", "uk", "ar"}) {
        locale->set(AppLocale::fromTag(QString::fromLatin1(tag)));
        open(QStringLiteral("a"));
        dialog->show();
        QApplication::processEvents();
        auto *tools = part<QWidget>("edit-tools");
        ASSERT_NE(tools, nullptr);
        const QRect inside = dialog->rect();
        for (auto *button : tools->findChildren<QToolButton *>()) {
            // Each button's rectangle, mapped into dialog coordinates, must lie fully inside the
            // dialog, and no button may be narrower than its size hint.
            const QRect shown(button->mapTo(dialog.data(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(inside.contains(shown)) << tag << ": " << button->text().toStdString();
            EXPECT_GE(button->width(), button->sizeHint().width()) << tag;
        }
        // Each locale gets a fresh dialog built after the locale changes.
        delete dialog.data();
    }
}

// The text reads in its own direction whatever the interface's: Arabic from
// the right edge, English from the left; an empty field from the
// interface's side.
TEST_F(SubtitleEditDialogTest, TheTextStartsAtItsOwnSide)
{
    open(QStringLiteral("b"));
    const auto startsAtRight = [&](const QString &text) {
        field()->setPlainText(text);
        field()->viewport()->grab(); // lays the lines out
        const QTextBlock block = field()->document()->firstBlock();
        EXPECT_TRUE(block.layout() && block.layout()->lineCount() == 1);
        const QTextLine line = block.layout()->lineAt(0);
        // The line needs more than 50 px of slack; a line that filled the width would touch both
        // sides and say nothing about alignment.
        EXPECT_GT(line.width() - line.naturalTextWidth(), 50) << "a short line";
        // An empty text has no natural rectangle, so the caret's rectangle stands for the starting
        // side.
        const QRectF box = text.isEmpty() ? field()->cursorRect() : line.naturalTextRect();
        return box.center().x() > field()->viewport()->width() / 2;
    };
    // Left-to-right runs again at the end to show that switching back restores the earlier result.
    for (const Qt::LayoutDirection ui : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
        dialog->setLayoutDirection(ui);
        EXPECT_FALSE(startsAtRight(QStringLiteral("Hello there"))) << ui;
        EXPECT_TRUE(startsAtRight(QStringLiteral("مرحبا بالعالم"))) << ui;
        // The tag letters and the \N before the Hebrew do not make this line start from the left.
        EXPECT_TRUE(startsAtRight(QStringLiteral("{\\i1}\\Nשלום{\\i0} world"))) << ui;
        // Only an empty field takes its side from the interface direction.
        EXPECT_EQ(startsAtRight(QString()), ui == Qt::RightToLeft) << ui;
    }
}

TEST_F(SubtitleEditDialogTest, NoDialogForAnUnknownLine)
{
    // zz matches no line, so no dialog is created.
    EXPECT_EQ(showSubtitleEditDialog(list.get(), {*editor, *hideTags, *l10n}, QStringLiteral("zz")),
              nullptr);
}

TEST_F(SubtitleEditDialogTest, ThePreviewShowsTheUnsavedLine)
{
    open(QStringLiteral("b"));
    part<QLineEdit>("edit-start")->setText(QStringLiteral("1:02:03.45"));
    part<QLineEdit>("edit-end")->setText(QStringLiteral("1:02:04.00"));
    field()->selectAll();
    QTest::keyClick(field(), Qt::Key_Delete);
    const AssEvent shown = dialog->previewLine();
    // For empty text the preview shows an (empty) placeholder, and it carries the id preview
    // rather than the line's own id.
    EXPECT_EQ(shown.text(), QStringLiteral("(empty)"));
    // 1:02:03.45 reads as 3,723,450 ms, taken from the unsaved start field.
    EXPECT_EQ(shown.start(), AssTime(3'723'450));
    EXPECT_EQ(shown.id(), QStringLiteral("preview"));
    ASSERT_NE(dialog->missingGlyphsSlot(), nullptr);
    // The slot for missing-glyph notes exists but takes no height here.
    EXPECT_EQ(dialog->missingGlyphsSlot()->height(), 0);
    click("edit-save");
    EXPECT_EQ(line("b").text(), QString()); // saved empty, not "(empty)"
}

// A typo in a time used to save as zero and move the line to 0:00, and an end
// before the start was kept. Save now waits until both read and are in order.
TEST_F(SubtitleEditDialogTest, SaveWaitsForTimesThatReadAndAreInOrder)
{
    open(QStringLiteral("b"));
    auto *start = part<QLineEdit>("edit-start");
    auto *end = part<QLineEdit>("edit-end");
    auto *save = part<QPushButton>("edit-save");
    auto *error = part<QLabel>("edit-time-error");
    // Each case sets both fields; Save must be enabled exactly when no error text is shown, and
    // the message must match.
    const struct
    {
        const char *start;
        const char *end;
        QString error;
    } cases[] = {
        {"0:00:03.00", "0:00:04.00", QString()},
        {"0:0O:03.00",
         "0:00:04.00",
         QStringLiteral("Enter times as H:MM:SS.cc, for example 0:01:02.50")},
        {"0:00:03.00", "", QStringLiteral("Enter times as H:MM:SS.cc, for example 0:01:02.50")},
        {"0:00:05.00", "0:00:04.00", QStringLiteral("The end is before the start")},
        {"0:00:04.00", "0:00:04.00", QString()},
    };
    // The document as it stood before any attempt; every refused save must leave it equal.
    const auto before = editor->state().document;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " / " + c.end);
        start->setText(QString::fromUtf8(c.start));
        end->setText(QString::fromUtf8(c.end));
        EXPECT_EQ(save->isEnabled(), c.error.isEmpty());
        EXPECT_EQ(error->isVisibleTo(dialog), !c.error.isEmpty());
        EXPECT_EQ(error->text(), c.error);
        if (!c.error.isEmpty()) {
            click("edit-save");
            QTest::keyClick(end, Qt::Key_Return); // nor through the default button
            EXPECT_EQ(editor->state().document, before);
            ASSERT_FALSE(dialog.isNull());
            // After each refused save the dialog stays open and is not accepted.
            EXPECT_NE(dialog->result(), QDialog::Accepted);
        }
    }
    // The end field still holds 0:00:04.00 from the last case, so the line saves as 3.5 s to 4 s.
    start->setText(QStringLiteral("0:00:03.50"));
    click("edit-save");
    EXPECT_EQ(line("b").start(), AssTime(3500ms));
    EXPECT_EQ(line("b").end(), AssTime(4000ms));
}

TEST_F(SubtitleEditDialogTest, AFontNameTheTagCannotCarryInsertsNothing)
{
    // A closing brace in the name cannot go inside a tag block, so the first click leaves the text
    // as it was.
    QString picked = QStringLiteral("Bad}Font");
    dialog = showSubtitleEditDialog(list.get(),
                                    {.editor = *editor,
                                     .hideTags = *hideTags,
                                     .l10n = *l10n,
                                     .pickFont =
                                         [&picked](QWidget *, const QString &) {
                                             // The picker stub ignores its arguments and returns
                                             // whatever picked holds at the time of the click.
                                             return std::optional(picked);
                                         }},
                                    QStringLiteral("b"));
    ASSERT_NE(dialog, nullptr);
    click("edit-tool-font");
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("{\\b1}Hello"));
    picked = QStringLiteral("Noto Sans");
    click("edit-tool-font");
    // A plain name is added as a \fn block after Hello.
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("{\\b1}Hello{\\fnNoto Sans}"));
}

} // namespace
} // namespace kolvane::testing

namespace kolvane::testing {
namespace {

TEST_F(SubtitleEditDialogTest, BoldItalicAndUnderlineWrapAndUnwrapTheSelection)
{
    open(QStringLiteral("b"));
    field()->setPlainText(QStringLiteral("Hello"));
    select(1, 4);
    click("edit-tool-italic");
    // Italic around ell gives H{\i1}ell{\i0}o, so ell now starts at 6, after the five-character
    // block.
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("H{\\i1}ell{\\i0}o"));
    select(6, 9);
    click("edit-tool-underline");
    // The underline block goes inside the italic one, which moves ell to 11.
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("H{\\i1}{\\u1}ell{\\u0}{\\i0}o"));
    select(11, 14);
    click("edit-tool-underline"); // wrapped already: unwraps
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("H{\\i1}ell{\\i0}o"));
    select(6, 9);
    click("edit-tool-italic");
    // Italic over ell at 6 to 9 unwraps it again, leaving plain Hello.
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("Hello"));
    EXPECT_EQ(part<QToolButton>("edit-tool-bold")->accessibleName(), QStringLiteral("Bold"));
}

} // namespace
} // namespace kolvane::testing
