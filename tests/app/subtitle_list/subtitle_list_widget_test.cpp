/*
 * Tests the subtitle list widget as a user meets it: the empty placeholder, row texts and roles,
 * language switching, comment lines, taps and check boxes, edit requests, deleting with an undo
 * bar, reordering by drag and keyboard, and missing-glyph warnings. Each test starts on four
 * lines, a to d, at 1, 3, 5 and 7 s, where c holds only override tags. Widgets are found through
 * the fixture's child() by object name. The recording message bars keep each bar the widget shows,
 * so a test can check its text and press its action.
 */
#include "subtitle_list_fixture.h"

#include "common/widgets/empty_state.h"
#include "core/subtitle_list/undo_offer.h"
#include "support/shown_text.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

namespace kolvane::testing {
namespace {

class SubtitleListWidgetTest : public SubtitleListTest
{
protected:
    void SetUp() override
    {
        SubtitleListTest::SetUp();
        // c has override tags and no visible text, which the model shows as "(empty)".
        start({makeLine(1000ms, 2000ms, "a", QStringLiteral("Alpha")),
               makeLine(3000ms, 4000ms, "b", QStringLiteral("Bravo")),
               makeLine(5000ms, 6000ms, "c", QStringLiteral("{\\an8}{\\fad(100,100)}")),
               makeLine(7000ms, 8000ms, "d", QStringLiteral("Delta"))});
    }
    [[nodiscard]] QString headerTitle() const
    {
        return child<QLabel>("subtitle-list-title")->text();
    }
    [[nodiscard]] QLabel *selectedLabel() const { return child<QLabel>("subtitle-list-selected"); }
    [[nodiscard]] QToolButton *deleteButton() const
    {
        return child<QToolButton>("subtitle-list-delete");
    }
};

TEST_F(SubtitleListWidgetTest, AnEmptyDocumentShowsThePlaceholder)
{
    // With no lines, the stacked body shows the empty state, the title counts 0, the selection
    // label is hidden and delete is disabled.
    editor->loadDocument(documentOf({}));
    auto *body = list->findChild<QStackedWidget *>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->currentWidget(), child<EmptyState>("subtitle-list-empty"));
    EXPECT_EQ(headerTitle(), QStringLiteral("Subtitles (0)"));
    EXPECT_TRUE(selectedLabel()->isHidden());
    EXPECT_FALSE(deleteButton()->isEnabled());

    // The placeholder's add button adds one line. The list then switches to the view, counts 1 and
    // has the new line selected.
    QTest::mouseClick(child<QPushButton>("subtitle-list-empty-add"), Qt::LeftButton);
    EXPECT_EQ(model().rowCount(), 1);
    EXPECT_EQ(body->currentWidget(), &view());
    EXPECT_EQ(headerTitle(), QStringLiteral("Subtitles (1)"));
    EXPECT_EQ(selectedLabel()->text(), QStringLiteral("1 selected")); // the new line is selected
    EXPECT_TRUE(deleteButton()->isEnabled());
}

TEST_F(SubtitleListWidgetTest, RowsShowTitleTimesStyleAndState)
{
    editor->select(QStringLiteral("b"));
    const QModelIndex b = model().index(1);
    EXPECT_EQ(b.data().toString(), QStringLiteral("Bravo"));
    // TimingRole joins start and end in h:mm:ss.cc with an arrow, then the style name after a
    // bullet.
    EXPECT_EQ(b.data(SubtitleListModel::TimingRole).toString(),
              QStringLiteral("0:00:03.00 → 0:00:04.00 • Default"));
    EXPECT_EQ(b.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    EXPECT_EQ(b.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Bravo"));
    // The accessible description is the timing text with ", selected" added while the row is
    // selected.
    EXPECT_EQ(b.data(Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("0:00:03.00 → 0:00:04.00 • Default, selected"));
    EXPECT_EQ(model().index(0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    // A line of override tags only.
    EXPECT_EQ(model().index(2).data().toString(), QStringLiteral("(empty)"));

    for (const char *name :
         {"subtitle-list-add", "subtitle-list-select-all", "subtitle-list-delete"})
        EXPECT_FALSE(child<QToolButton>(name)->accessibleName().isEmpty()) << name;
}

TEST_F(SubtitleListWidgetTest, FollowsTheLanguage)
{
    editor->select(QStringLiteral("a"));
    locale->set(AppLocale::fromTag(u"de"));
    // Expected texts come from the same localization keys, so the test checks that the widget
    // follows the switch to German without depending on the German wording.
    EXPECT_EQ(headerTitle(), l10n->text("subtitlesHeader", QStringLiteral("4")));
    EXPECT_NE(headerTitle(), QStringLiteral("Subtitles (4)"));
    EXPECT_EQ(model().index(2).data().toString(), l10n->text("emptyText"));
    EXPECT_NE(model().index(2).data().toString(), QStringLiteral("(empty)"));
    EXPECT_EQ(child<QToolButton>("subtitle-list-select-all")->accessibleName(),
              l10n->text("selectAll"));
}

TEST_F(SubtitleListWidgetTest, CommentLinesAreMarkedAndNotCounted)
{
    AssEventFields note = makeLine(500ms, 900ms, "n", QStringLiteral("check this")).fields();
    note.comment = true;
    // The comment line is a row of its own but is left out of the header count: 2 rows, "Subtitles
    // (1)".
    start({AssEvent(note), makeLine(1000ms, 2000ms, "a")});
    EXPECT_EQ(model().rowCount(), 2);
    EXPECT_EQ(headerTitle(), QStringLiteral("Subtitles (1)"));
    EXPECT_TRUE(model().index(0).data(SubtitleListModel::CommentRole).toBool());
    EXPECT_TRUE(model()
                    .index(0)
                    .data(Qt::AccessibleDescriptionRole)
                    .toString()
                    .contains(QStringLiteral("Comment")));

    // Turning the comment into dialogue counts it, without rebuilding the list.
    QSignalSpy resets(&model(), &QAbstractItemModel::modelReset);
    editor->updateEvent(QStringLiteral("n"), AssEvent(note).copyWith({.comment = false}));
    // The count goes from 1 to 2 by updating in place, and the reset spy checks that no rebuild
    // happened.
    EXPECT_EQ(headerTitle(), QStringLiteral("Subtitles (2)"));
    // Back to a comment with a later start: the row moves and still counts right.
    editor->updateEvent(QStringLiteral("n"),
                        line(QStringLiteral("n")).copyWith({.start = 1500ms, .comment = true}));
    // n now starts at 1.5 s, after a's 1 s, so it sorts below a.
    EXPECT_EQ(rowIds(), (QStringList{"a", "n"}));
    EXPECT_EQ(headerTitle(), QStringLiteral("Subtitles (1)"));
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(SubtitleListWidgetTest, TapsAndCheckBoxesToggleTheSelection)
{
    editor->select(QStringLiteral("a"));
    // A tap on the text of an already selected row clears it instead of selecting it again.
    click(rowGeometry(0).text.center()); // the selected row deselects
    EXPECT_TRUE(editor->state().selectedIds.isEmpty());

    click(rowGeometry(1).text.center());
    // Row 1's text tap selects b, and row 3's check box adds d without clearing b.
    click(rowGeometry(3).check.center()); // adds without clearing
    EXPECT_EQ(editor->state().selectedIds, (QStringList{"b", "d"}));
    EXPECT_EQ(selectedLabel()->text(), QStringLiteral("2 selected"));
    EXPECT_FALSE(selectedLabel()->isHidden());

    click(rowGeometry(1).check.center());
    EXPECT_EQ(editor->state().selectedIds, (QStringList{"d"}));

    // Keyboard: Space toggles the current row.
    view().setCurrentIndex(model().index(0));
    QTest::keyClick(&view(), Qt::Key_Space);
    // a comes after d because the selection keeps the order in which lines were added to it.
    EXPECT_EQ(editor->state().selectedIds, (QStringList{"d", "a"}));

    QTest::mouseClick(child<QToolButton>("subtitle-list-select-all"), Qt::LeftButton);
    // Select all gives ids in document order.
    EXPECT_EQ(editor->state().selectedIds, (QStringList{"a", "b", "c", "d"}));
}

TEST_F(SubtitleListWidgetTest, TheEditButtonAndEnterAskToEditTheLine)
{
    QSignalSpy edits(list.get(), &SubtitleListWidget::editRequested);
    // The edit area of row 2 and Enter on row 3 each emit editRequested with the line's id, and
    // neither changes the selection.
    click(rowGeometry(2).edit.center());
    view().setCurrentIndex(model().index(3));
    QTest::keyClick(&view(), Qt::Key_Return);
    ASSERT_EQ(edits.count(), 2);
    EXPECT_EQ(edits[0][0].toString(), QStringLiteral("c"));
    EXPECT_EQ(edits[1][0].toString(), QStringLiteral("d"));
    EXPECT_TRUE(editor->state().selectedIds.isEmpty()); // editing is not a tap
}

TEST_F(SubtitleListWidgetTest, DeletingOffersAPersistentUndo)
{
    const struct
    {
        QStringList selected;
        QString text;
    } cases[] = {
        {{"a", "b", "d"}, QStringLiteral("3 subtitles deleted")},
        {{"c"}, QStringLiteral("1 subtitle deleted")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        editor->clearSelection();
        for (const QString &id : c.selected)
            editor->addToSelection(id);
        const QStringList before = rowIds();
        QTest::mouseClick(deleteButton(), Qt::LeftButton);
        // Every case starts from four rows because the previous case's undo restored them.
        EXPECT_EQ(model().rowCount(), 4 - c.selected.size());
        ASSERT_FALSE(messages.bars.isEmpty());
        // takeLast empties the list again, so the next case checks only its own bar.
        const MessageBar bar = messages.bars.takeLast();
        EXPECT_EQ(bar.text, c.text);
        EXPECT_EQ(bar.actionLabel, QStringLiteral("Undo"));
        EXPECT_TRUE(bar.persistent);
        // Delete is disabled after the click because the deleted lines were the whole selection.
        EXPECT_FALSE(deleteButton()->isEnabled());
        ASSERT_TRUE(bar.action);
        bar.action();
        // The bar's action restores both the rows and the document in their earlier order.
        EXPECT_EQ(rowIds(), before);
        EXPECT_EQ(idsOf(doc()), before);
    }
}

// The bar's Undo used to be a plain undo: after a later edit it reverted that
// edit and the deleted lines stayed gone.
TEST_F(SubtitleListWidgetTest, TheDeleteBarGoesWithTheNextStepOrAfterTenSeconds)
{
    editor->select("a");
    QTest::mouseClick(deleteButton(), Qt::LeftButton);
    ASSERT_EQ(messages.bars.size(), 1);
    MessageBar bar = messages.bars.takeLast();
    // The bar is bound to an object whose lifetime decides when the bar goes away.
    ASSERT_FALSE(bar.boundTo.isNull());
    editor->addSubtitle();
    const auto afterAdd = editor->state().document;
    // Runs the deletions queued with deleteLater, so the bound object, ended by the add, is really
    // gone before boundTo is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bar.boundTo.isNull()) << "the bar goes with its offer";
    bar.action(); // pressed before the bar went: changes nothing
    // Calling the stale action leaves the document exactly as the add left it: three lines after
    // deleting a, plus the new one, makes 4, with a still missing.
    EXPECT_EQ(editor->state().document, afterAdd);
    EXPECT_EQ(idsOf(doc()).size(), 4);
    EXPECT_FALSE(idsOf(doc()).contains("a"));

    editor->select("b");
    QTest::mouseClick(deleteButton(), Qt::LeftButton);
    bar = messages.bars.takeLast();
    // Advancing the manual clock by the offer's lifetime ends the offer without any further edit.
    timers.advance(UndoOffer::kLifetime);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bar.boundTo.isNull());
}

TEST_F(SubtitleListWidgetTest, DraggingByTheHandleReorders)
{
    // The first of four dropped below the third.
    const RowGeometry first = rowGeometry(0);
    const QRect third = view().visualRect(model().index(2));
    QTest::mousePress(view().viewport(), Qt::LeftButton, {}, first.handle.center());
    QTest::mouseMove(view().viewport(), QPoint(first.handle.center().x(), third.center().y() + 5));
    // Releasing 5 px below the third row's centre falls in gap 3, the gap between rows 2 and 3.
    EXPECT_EQ(view().dropGap(), 3);
    QTest::mouseRelease(view().viewport(),
                        Qt::LeftButton,
                        {},
                        QPoint(first.handle.center().x(), third.center().y() + 5));
    // Dropping a in gap 3 puts it between c and d.
    EXPECT_EQ(idsOf(doc()), (QStringList{"b", "c", "a", "d"}));
    EXPECT_EQ(rowIds(), idsOf(doc()));
    EXPECT_TRUE(editor->state().selectedIds.isEmpty()); // a drag is not a tap

    // A drag from the body is no reorder; dropping where it started changes nothing.
    const RowGeometry second = rowGeometry(1);
    QTest::mousePress(view().viewport(), Qt::LeftButton, {}, second.handle.center());
    // A press and release at the same handle point, with no move between, is no reorder.
    QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, second.handle.center());
    EXPECT_EQ(idsOf(doc()), (QStringList{"b", "c", "a", "d"}));

    // Keyboard: Alt+Up moves the current line up.
    view().setCurrentIndex(model().index(3));
    // Alt+Up on row 3 swaps a with d, and the current index follows the moved line to row 2.
    QTest::keyClick(&view(), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(idsOf(doc()), (QStringList{"b", "c", "d", "a"}));
    EXPECT_EQ(view().currentIndex().row(), 2);
}

TEST_F(SubtitleListWidgetTest, MissingGlyphsShowOnlyWithASource)
{
    start({makeLine(0ms, 1000ms, "j", QStringLiteral("こんにちは")),
           makeLine(1000ms, 2000ms, "e", QStringLiteral("Hello"))});
    // With no glyph checker set, no row carries a missing-text warning.
    EXPECT_TRUE(model().index(0).data(SubtitleListModel::MissingTextRole).toString().isEmpty());
    const int plainHeight = view().visualRect(model().index(0)).height();

    // The checker reports each code point above U+3000 once, so every kana of the first line is
    // missing and "Hello" has nothing missing.
    list->setMissingGlyphs([](const QString &text) {
        QList<char32_t> missing;
        for (const char32_t c : text.toUcs4()) {
            if (c > 0x3000 && !missing.contains(c))
                missing.append(c);
        }
        return missing;
    });
    EXPECT_EQ(test::shown(model().index(0).data(SubtitleListModel::MissingTextRole).toString()),
              QStringLiteral("Blank in preview and export: こ ん に ち は"));
    EXPECT_TRUE(model().index(1).data(SubtitleListModel::MissingTextRole).toString().isEmpty());
    QCoreApplication::processEvents(); // the view lays out again
    // The warning line makes row 0 taller once laid out, while row 1 keeps its plain height.
    EXPECT_GT(view().visualRect(model().index(0)).height(), plainHeight);
    EXPECT_EQ(view().visualRect(model().index(1)).height(), plainHeight);
}

} // namespace
} // namespace kolvane::testing
