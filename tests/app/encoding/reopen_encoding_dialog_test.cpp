/*
 * Tests ReopenEncodingDialog on a Czech subtitle file that is opened as windows-1252. The list
 * starts with the current encoding, marked, and the preview shows the bytes as the highlighted
 * encoding reads them. Typing in the search field filters the list and moves the highlight onto
 * what is shown. Arrow keys in the field move through the list. An empty result leaves nothing to
 * reopen with, and Reopen accepts the highlighted encoding.
 */
#include "core/l10n/app_localizations.h"
#include "features/encoding/reopen_encoding_dialog.h"
#include "support/shown_text.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// The bytes come from a fixture in the source tree; if it cannot be read, the dialog gets an empty
// array and the preview checks fail.
QByteArray czechFile()
{
    QFile file(
        QStringLiteral(KOLVANE_SOURCE_DIR "/tests/core/ass/fixtures/encodings/cs_1250_short.srt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReopenEncodingDialogTest : public ::testing::Test
{
protected:
    // The dialog starts with the Czech bytes and "windows-1252" as the encoding they were opened
    // with.
    ReopenEncodingDialog dialog{
        czechFile(), QStringLiteral("windows-1252"), englishAppLocalizations()};
    QPushButton *reopen() const
    {
        return dialog.findChild<QPushButton *>(QStringLiteral("reopen-encoding-ok"));
    }
};

TEST_F(ReopenEncodingDialogTest, TheCurrentEncodingComesFirstMarkedAndPreviewed)
{
    ASSERT_GT(dialog.list()->count(), 20);
    EXPECT_EQ(test::shown(dialog.list()->item(0)->text()), "windows-1252 (current)");
    EXPECT_EQ(dialog.shownEncodings().first(), "windows-1252");
    // The current encoding is listed once only, not again at its usual place.
    EXPECT_EQ(dialog.shownEncodings().count("windows-1252"), 1);
    EXPECT_EQ(dialog.chosenEncoding(), "windows-1252");
    // The wrong reading shows in the preview: no Czech letters.
    EXPECT_TRUE(dialog.preview()->toPlainText().startsWith("Dobr"));
    EXPECT_FALSE(dialog.preview()->toPlainText().contains(QStringLiteral("Příliš")));
}

TEST_F(ReopenEncodingDialogTest, TypingFiltersTheListAndTheArrowsPickFromIt)
{
    dialog.show();
    QTest::keyClicks(dialog.searchField(), "1250");
    // "1250" leaves a single match, and the preview re-decodes the bytes as windows-1250, showing
    // the Czech sentence.
    EXPECT_EQ(dialog.shownEncodings(), QStringList{"windows-1250"});
    // The current encoding is filtered out: the highlight moves to what is shown.
    EXPECT_EQ(dialog.chosenEncoding(), "windows-1250");
    EXPECT_TRUE(dialog.preview()->toPlainText().contains(
        QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy.")));
    EXPECT_TRUE(reopen()->isEnabled());

    dialog.searchField()->setText("iso 8859");
    const QStringList iso = dialog.shownEncodings();
    // The query differs from the names in case and has a space where they have a hyphen, yet it
    // still matches at least three ISO-8859 names.
    ASSERT_GE(iso.size(), 3);
    for (const QString &encoding : iso)
        EXPECT_TRUE(encoding.startsWith("ISO-8859-")) << encoding.toStdString();
    EXPECT_EQ(dialog.chosenEncoding(), iso[0]);
    // Down pressed in the search field moves the list's highlight to the second match and leaves
    // the typed text alone.
    QTest::keyClick(dialog.searchField(), Qt::Key_Down);
    EXPECT_EQ(dialog.chosenEncoding(), iso[1]);
    EXPECT_EQ(dialog.searchField()->text(), "iso 8859"); // the key went to the list

    // Nothing found: nothing to reopen with.
    dialog.searchField()->setText("klingon");
    EXPECT_TRUE(dialog.shownEncodings().isEmpty());
    EXPECT_EQ(dialog.chosenEncoding(), std::nullopt);
    EXPECT_FALSE(reopen()->isEnabled());
    EXPECT_TRUE(dialog.preview()->toPlainText().isEmpty());

    // Clearing the search shows every encoding again, in the first order.
    dialog.searchField()->clear();
    EXPECT_EQ(dialog.shownEncodings().first(), "windows-1252");
    EXPECT_EQ(dialog.shownEncodings().size(), dialog.list()->count());
}

TEST_F(ReopenEncodingDialogTest, ReopenAcceptsTheHighlightedEncoding)
{
    dialog.show();
    QTest::keyClicks(dialog.searchField(), "1250");
    // Clicking Reopen accepts the dialog, and chosenEncoding() then reports what was highlighted.
    reopen()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenEncoding(), "windows-1250");
}

} // namespace
} // namespace kolvane
