/*
 * Checks the encoding helpers. encodingChoices offers a list of encodings with the guess first,
 * encodingMatches filters names by a loose search, and encodingPreview decodes the start of a file
 * into its first lines that hold letters.
 */
#include "core/formats/encoding_choices.h"

#include <QSet>
#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace kolvane;

namespace {

TEST(EncodingChoices, TheGuessComesFirstAndEveryChoiceDecodes)
{
    for (const QString &guess : {QStringLiteral("windows-1250"),
                                 QStringLiteral("Shift_JIS"),
                                 QStringLiteral("UTF-8"),
                                 QStringLiteral("no-such"),
                                 QString()}) {
        const QStringList choices = encodingChoices(guess);
        ASSERT_GT(choices.size(), 20) << guess.toStdString();
        // An unknown or empty guess puts UTF-8 first instead.
        if (guess == u"no-such" || guess.isEmpty())
            EXPECT_EQ(choices.first(), "UTF-8");
        else
            EXPECT_EQ(choices.first(), guess);
        QSet<QString> seen;
        // Every choice must be a name QStringDecoder accepts, and no two may differ only in case.
        for (const QString &choice : choices) {
            EXPECT_TRUE(QStringDecoder(choice.toLatin1().constData()).isValid())
                << choice.toStdString();
            EXPECT_FALSE(seen.contains(choice.toLower())) << choice.toStdString();
            seen.insert(choice.toLower());
        }
    }
}

TEST(EncodingChoices, SearchIgnoresCaseAndPunctuation)
{
    struct Case
    {
        const char *encoding;
        const char *query;
        bool found;
    };
    const Case cases[] = {
        {"windows-1250", "", true},
        {"windows-1250", "1250", true},
        {"windows-1250", "Windows 1250", true},
        {"windows-1250", "win1250", false}, // "win" is not "windows-"
        {"windows-1250", "WINDOWS-125", true},
        {"ISO-8859-2", "iso88592", true},
        {"ISO-8859-2", "8859-15", false},
        {"Shift_JIS", "shift jis", true},
        {"Shift_JIS", "-", true}, // punctuation alone is an empty search
    };
    for (const Case &c : cases)
        EXPECT_EQ(encodingMatches(c.encoding, c.query), c.found) << c.encoding << " / " << c.query;
}

TEST(EncodingChoices, PreviewShowsTheFirstLinesWithLettersInTheEncoding)
{
    const QByteArray czech
        = "\xEF\xBB\xBF"
          "1\r\n00:00:01,000 --> 00:00:03,000\r\nDobr\xC3\xBD den\r\n\r\n"
          "2\r\n00:00:04,000 --> 00:00:06,000\r\n\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD\r\n"
          "k\xC5\xAF\xC5\x88\r\n";
    // Five lines are allowed but only three hold letters: the cue numbers and timing lines are
    // skipped, and the byte order mark does not show.
    EXPECT_EQ(encodingPreview(czech, "UTF-8", 5), QString::fromUtf8("Dobrý den\nžluťoučký\nkůň"));
    EXPECT_EQ(encodingPreview(czech, "UTF-8", 2), QString::fromUtf8("Dobrý den\nžluťoučký"));
    // The same bytes read as Latin-1 show the mojibake the user is to spot,
    // the mark first.
    EXPECT_EQ(encodingPreview(czech, "windows-1252", 2),
              QStringLiteral("\u00EF\u00BB\u00BF1\nDobr\u00C3\u00BD den"));
    // An unknown encoding, or no bytes at all, gives an empty preview.
    EXPECT_EQ(encodingPreview(czech, "no-such", 5), QString());
    EXPECT_EQ(encodingPreview({}, "UTF-8", 5), QString());
}

TEST(EncodingChoices, PreviewOfALargeFileDecodesOnlyItsStart)
{
    QByteArray big;
    // About a million bytes of numbered lines, each ending in the same letter; with a million
    // lines allowed, fewer than 1000 come back, so only the start is decoded.
    for (int i = 0; big.size() < 1'000'000; ++i)
        big += "line " + QByteArray::number(i) + " \xC4\x8D\n";
    const QString preview = encodingPreview(big, "UTF-8", 1'000'000);
    // Whole lines only: the cut through the last one leaves it out.
    const QStringList lines = preview.split(u'\n');
    EXPECT_LT(lines.size(), 1000);
    EXPECT_GT(lines.size(), 100);
    // Each kept line ends in the whole letter, so no line cut through its two-byte character is
    // shown.
    for (const QString &line : lines)
        EXPECT_TRUE(line.endsWith(QChar(0x010D))) << line.toStdString();
}

} // namespace
