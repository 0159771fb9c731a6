#include "../subtitle_list/subtitle_list_fixture.h"

#include "common/theme/app_theme.h"
#include "core/edit_dialog/hide_tags_controller.h"
#include "core/spelling/document_spelling.h"
#include "core/spelling/spelling_service.h"
#include "features/edit_dialog/spelling_highlighter.h"
#include "features/edit_dialog/subtitle_edit_dialog.h"
#include "features/edit_dialog/subtitle_text_field.h"
#include "features/spelling/check_spelling_dialog.h"
#include "features/subtitle_list/row_spelling_count.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

namespace kolvane::testing {
namespace {

class SpellingWidgetsTest : public SubtitleListTest
{
protected:
    void SetUp() override
    {
        SubtitleListTest::SetUp();
        start({makeLine(1000ms, 2000ms, "a", QStringLiteral("{\\an8}Ths is a tset")),
               makeLine(3000ms, 4000ms, "b", QStringLiteral("Another tset here"))});
        AssScriptInfo info = doc().info().copy();
        info.language = QStringLiteral("en");
        editor->updateScriptInfo(info, QStringLiteral("setup"));
        spelling = std::make_unique<SpellingService>(
            *editor, SpellingService::Folders{systemDictionaryFolders(), dir.filePath("words")});
        settle();
        hideTags = std::make_unique<HideTagsController>(preferences.get());
    }
    void TearDown() override
    {
        delete editDialog.data();
        delete checkDialog.data();
        SubtitleListTest::TearDown();
    }

    void settle()
    {
        spelling->waitForIdle();
        QCoreApplication::processEvents();
    }
    // The user stops typing long enough for the field to be checked.
    void pause()
    {
        timers.advance(SpellingHighlighter::kTypingPause);
        settle();
    }
    void openEditor(const QString &id)
    {
        editDialog = showSubtitleEditDialog(
            list.get(),
            {.editor = *editor, .hideTags = *hideTags, .l10n = *l10n, .spelling = spelling.get()},
            id);
        ASSERT_NE(editDialog, nullptr);
        settle();
    }
    [[nodiscard]] SubtitleTextField *field() const
    {
        return editDialog->findChild<SubtitleTextField *>(QStringLiteral("edit-text"));
    }
    // The underlined ranges of the field, as the text they cover.
    [[nodiscard]] QStringList underlined() const
    {
        QStringList words;
        const QString text = field()->toPlainText();
        for (const TextWord &w : field()->drawnWords())
            words.append(text.mid(w.start, w.length));
        return words;
    }
    // Red pixels of the field's viewport across the text from `from` to
    // `to` on one line: in the upper half of the line (through the letters)
    // and from its middle down to just below it (under them).
    struct Red
    {
        int through = 0;
        int under = 0;
    };
    [[nodiscard]] Red redAt(int from, int to) const
    {
        const QImage shot = field()->viewport()->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        QTextCursor cursor = field()->textCursor();
        cursor.setPosition(from);
        const QRect start = field()->cursorRect(cursor);
        cursor.setPosition(to);
        const QRect end = field()->cursorRect(cursor);
        Red red;
        for (int y = start.top(); y <= start.bottom() + 2; ++y) {
            for (int x = std::min(start.left(), end.left()) + 1;
                 x < std::max(start.left(), end.left());
                 ++x) {
                const QColor c = shot.pixelColor(QPoint(int(x * dpr), int(y * dpr)));
                if (c.red() > 150 && c.red() > c.green() + 60 && c.red() > c.blue() + 60)
                    ++(y < start.center().y() ? red.through : red.under);
            }
        }
        return red;
    }
    QMenu *openMenuAt(int position)
    {
        QTextCursor cursor = field()->textCursor();
        cursor.setPosition(position);
        const QPoint at = field()->cursorRect(cursor).center();
        emit field()->customContextMenuRequested(at);
        // The menu opens once the checker's suggestions arrive.
        QMenu *shown = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                settle();
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (auto *menu = qobject_cast<QMenu *>(w);
                        menu && menu->objectName() == QStringLiteral("spelling-menu")
                        && menu->isVisible())
                        shown = menu;
                }
                return shown != nullptr;
            },
            3000);
        return shown;
    }
    QAction *action(QMenu *menu, const QString &name) const
    {
        for (QAction *a : menu->actions()) {
            if (a->objectName() == name)
                return a;
        }
        return nullptr;
    }

    std::unique_ptr<SpellingService> spelling;
    std::unique_ptr<HideTagsController> hideTags;
    QPointer<SubtitleEditDialog> editDialog;
    QPointer<CheckSpellingDialog> checkDialog;
};

TEST_F(SpellingWidgetsTest, TheTextFieldUnderlinesMisspeltWordsAndFollowsTyping)
{
    openEditor("a");
    EXPECT_EQ(underlined(), (QStringList{"Ths", "tset"}));
    field()->setPlainText(QStringLiteral("{\\an8}This is a\nsecond tsets"));
    // Until the answer comes no underline stands on the wrong letters.
    EXPECT_TRUE(underlined().isEmpty() || underlined() == QStringList{"tset"});
    settle();
    EXPECT_EQ(underlined(), QStringList{"tsets"});
}

TEST_F(SpellingWidgetsTest, TheFieldPaintsWavesUnderMisspeltWordsOnly)
{
    openEditor("a");
    // A word too long for a line wraps; each piece is underlined. The last
    // line reads right to left, and the text is one line too long to show.
    const QString longWord = QStringLiteral("Zqxv").repeated(30);
    const QString rtl
        = QStringLiteral("\u05e9\u05dc\u05d5\u05dd tset good \u05e9\u05dc\u05d5\u05dd");
    field()->setPlainText(QStringLiteral("Ths is\na good tset\nand one more\n") + longWord + u'\n'
                          + rtl);
    settle();
    const QString text = field()->toPlainText();
    // Between two letters in a right-to-left line: a word's edge there is
    // also the edge of the run beside it, which the caret may stand at.
    const auto range = [&](const QString &word, qsizetype after = 0) {
        const int at = int(text.indexOf(word, after));
        const int inset = after > 0 ? 1 : 0;
        return std::pair{at + inset, at + int(word.size()) - inset};
    };
    const qsizetype inRtl = text.indexOf(rtl);
    const auto [longFrom, longTo] = range(longWord);
    ASSERT_TRUE(underlined().contains(longWord));
    const struct
    {
        std::pair<int, int> range;
        bool misspelt;
    } cases[] = {
        {range("Ths"), true},
        {range("tset"), true},
        {{longFrom, longFrom + 3}, true},
        {{longTo - 3, longTo}, true}, // on the wrapped line
        {range("is"), false},
        {range("good"), false},
    };
    for (const auto &c : cases) {
        const QString word = text.mid(c.range.first, c.range.second - c.range.first);
        const Red red = redAt(c.range.first, c.range.second);
        EXPECT_EQ(red.under > 0, c.misspelt) << word.toStdString();
        EXPECT_EQ(red.through, 0) << word.toStdString();
    }
    const QList<QRectF> pieces = field()->underlineRects(
        {.start = longFrom, .length = longTo - longFrom, .word = longWord});
    ASSERT_GE(pieces.size(), 2);
    EXPECT_LT(pieces[0].bottom(), pieces[1].top());

    // The caret's blinking repaints a sliver across a word: the wave there
    // matches the rest of it.
    const QImage whole = field()->viewport()->grab().toImage();
    const QRect sliver = pieces[1].toAlignedRect().adjusted(0, -8, 0, 2);
    for (const int x : {5, 6, 7}) {
        QImage redrawn = whole.copy();
        field()->viewport()->render(
            &redrawn,
            sliver.topLeft() + QPoint(x, 0),
            QRegion(QRect(sliver.topLeft() + QPoint(x, 0), QSize(3, sliver.height()))));
        EXPECT_TRUE(redrawn == whole) << x;
    }

    // Scrolling shows the last line, with its underlines.
    QScrollBar *scroll = field()->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    scroll->setValue(scroll->maximum());
    QCoreApplication::processEvents();
    const auto [tsetFrom, tsetTo] = range("tset", inRtl);
    const auto [goodFrom, goodTo] = range("good", inRtl);
    EXPECT_GT(redAt(tsetFrom, tsetTo).under, 0);
    EXPECT_EQ(redAt(tsetFrom, tsetTo).through, 0);
    EXPECT_EQ(redAt(goodFrom, goodTo).under, 0);
}

TEST_F(SpellingWidgetsTest, TypingMovesTheUnderlinesOfUntouchedWordsAtOnce)
{
    openEditor("a");
    // The dash keeps typing off "Ths": a space typed before a space could
    // as well have gone in right before the word.
    field()->setPlainText(QStringLiteral("- Ths is\na tset"));
    settle();
    ASSERT_EQ(underlined(), (QStringList{"Ths", "tset"}));
    QTextCursor caret = field()->textCursor();
    caret.setPosition(0);
    field()->setTextCursor(caret);
    // Before the checker answers, the words a keystroke did not touch keep
    // their underline at their new place, in its block and the next one.
    for (const char key : QByteArray("Oh wrold")) {
        QTest::keyClick(field(), key);
        EXPECT_EQ(underlined(), (QStringList{"Ths", "tset"})) << key;
        pause();
    }
    EXPECT_EQ(underlined(), (QStringList{"wrold", "Ths", "tset"}));
    // Typing in the second block leaves the first one's underlines alone.
    QTest::keyClick(field(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(field(), 's');
    EXPECT_EQ(underlined(), (QStringList{"wrold", "Ths"}));
    pause();
    EXPECT_EQ(underlined(), (QStringList{"wrold", "Ths", "tsets"}));
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("Oh wrold- Ths is\na tsets"));
}

TEST_F(SpellingWidgetsTest, TypingIsCheckedOnceItPauses)
{
    openEditor("b");
    auto *underlines = editDialog->findChild<SpellingHighlighter *>();
    ASSERT_NE(underlines, nullptr);
    int answers = 0;
    QObject::connect(underlines, &SpellingHighlighter::checked, [&] { ++answers; });
    QTest::keyClick(field(), Qt::Key_End);
    for (const char key : QByteArray(" wrold")) {
        QTest::keyClick(field(), key);
        settle(); // an answer on its way would come now
        timers.advance(SpellingHighlighter::kTypingPause - 10ms);
        settle();
    }
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(underlined(), QStringList{"tset"});

    pause();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(underlined(), (QStringList{"tset", "wrold"}));
    EXPECT_EQ(underlines->misspelt().last().start, field()->toPlainText().indexOf("wrold"));
}

TEST_F(SpellingWidgetsTest, ContextMenuSuggestsReplacesAndIgnoresInTheDocument)
{
    openEditor("a");
    const int tset = int(field()->toPlainText().indexOf(QStringLiteral("tset")));
    QMenu *menu = openMenuAt(tset + 1);
    ASSERT_NE(menu, nullptr);
    // Hunspell's order of suggestions varies between dictionary versions.
    QAction *first = nullptr;
    for (QAction *a : menu->actions()) {
        if (a->objectName() == QLatin1String("spelling-suggestion") && a->text() == u"test")
            first = a;
    }
    ASSERT_NE(first, nullptr);
    first->trigger();
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("{\\an8}Ths is a test"));
    menu->close();

    // Right away, before the checker answers for the new text, the other
    // misspelt word still has its menu.
    menu = openMenuAt(8);
    ASSERT_NE(menu, nullptr);
    action(menu, QStringLiteral("spelling-ignore"))->trigger();
    menu->close();
    settle();
    EXPECT_EQ(documentIgnoredWords(doc().info()), QSet<QString>{QStringLiteral("Ths")});
    EXPECT_TRUE(underlined().isEmpty());

    EXPECT_EQ(openMenuAt(0), nullptr) << "no spelling entries away from a misspelt word";
}

TEST_F(SpellingWidgetsTest, CheckDialogWalksChangesAllAsOneUndoStep)
{
    checkDialog = showCheckSpellingDialog(list.get(), {*editor, *spelling, *l10n});
    settle();
    ASSERT_TRUE(checkDialog->current());
    EXPECT_EQ(checkDialog->current()->word.word, "Ths");
    checkDialog->replacement()->setText(QStringLiteral("This"));
    checkDialog->change();
    settle();
    EXPECT_EQ(line("a").text(), QStringLiteral("{\\an8}This is a tset"));
    ASSERT_TRUE(checkDialog->current());
    EXPECT_EQ(checkDialog->current()->word.word, "tset");

    checkDialog->replacement()->setText(QStringLiteral("test"));
    checkDialog->changeAll();
    settle();
    EXPECT_EQ(line("a").text(), QStringLiteral("{\\an8}This is a test"));
    EXPECT_EQ(line("b").text(), QStringLiteral("Another test here"));
    EXPECT_FALSE(checkDialog->current());

    editor->undo();
    EXPECT_EQ(line("a").text(), QStringLiteral("{\\an8}This is a tset"));
    EXPECT_EQ(line("b").text(), QStringLiteral("Another tset here"));
    editor->undo();
    EXPECT_EQ(line("a").text(), QStringLiteral("{\\an8}Ths is a tset"));
}

TEST_F(SpellingWidgetsTest, CheckDialogIgnoreSkipsOnceAndAddRemembersTheWord)
{
    checkDialog = showCheckSpellingDialog(list.get(), {*editor, *spelling, *l10n});
    settle();
    checkDialog->ignore();
    EXPECT_EQ(checkDialog->current()->word.word, "tset");
    checkDialog->add();
    settle();
    EXPECT_FALSE(checkDialog->current()); // the second line's "tset" is known now
    EXPECT_EQ(spelling->countFor("b"), 0);
    EXPECT_EQ(spelling->countFor("a"), 1); // "Ths" was only passed over
}

TEST_F(SpellingWidgetsTest, ListRowsShowTheirCountInRed)
{
    watchSpellingCounts(*list, *spelling);
    // Whether the row's badge place, above its edit button, has red in it.
    const auto redAt = [this](int row) {
        const QImage shot = list->view()->viewport()->grab().toImage();
        const RowGeometry g = rowGeometry(row);
        for (int y = g.card.top(); y < g.edit.top(); ++y) {
            for (int x = g.edit.left(); x <= g.handle.right(); ++x) {
                if (QColor(shot.pixel(x, y)) == AppTheme::dark().error)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(redAt(0));
    EXPECT_TRUE(redAt(1));

    spelling->ignoreInDocument(QStringLiteral("tset"));
    spelling->ignoreInDocument(QStringLiteral("Ths"));
    settle();
    EXPECT_FALSE(redAt(0));
    EXPECT_FALSE(redAt(1));
}

} // namespace
} // namespace kolvane::testing
