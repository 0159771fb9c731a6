#include "core/l10n/app_localizations.h"
#include "support/english_table_keys.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// The ASS tags ("\N", "\pos") of a text that Qt shows with the backslash on
// the wrong side of the name when it lays the text out right to left, as an
// Arabic window does. A backslash is a neutral character: between an Arabic
// word and a Latin name it takes the paragraph's direction and is drawn to
// the right of the name.
// `text` laid out right to left on one line, as an Arabic window shows it.
struct RightToLeftLine
{
    explicit RightToLeftLine(const QString &text)
        : layout(text, QGuiApplication::font())
    {
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        line.setLineWidth(1e6); // one line, so that every position is comparable
        layout.endLayout();
    }
    QTextLayout layout;
    QTextLine line;
};

QStringList reversedTags(const QString &text)
{
    const RightToLeftLine shown(text);
    const QTextLine &line = shown.line;
    static const QRegularExpression tag(QStringLiteral("\\\\[A-Za-z]+"));
    QStringList reversed;
    for (const auto &match : tag.globalMatch(text)) {
        // The leading edge of a letter drawn left to right is its left side.
        const qreal backslash = line.cursorToX(match.capturedStart());
        const qreal name = line.cursorToX(match.capturedStart() + 1);
        if (backslash >= name)
            reversed << match.captured();
    }
    return reversed;
}

TEST(ArabicBidi, TagsReadLeftToRightInsideArabicTexts)
{
    const AppLocalizations ar = lookupAppLocalizations(AppLocale::fromTag(u"ar"));
    ASSERT_TRUE(ar.hasTable());
    for (const char *key : {"editTip", "transitionSlideDisabled"}) {
        const QString text = ar.text(key);
        ASSERT_TRUE(text.contains(QLatin1Char('\\'))) << key;
        EXPECT_EQ(reversedTags(text), QStringList{}) << key;
        // Without the left-to-right marks the same layout shows "N\": the
        // measure above sees the fault the marks mend.
        EXPECT_FALSE(reversedTags(QString(text).remove(QChar(0x200E))).isEmpty()) << key;
    }
}

// Where Qt draws each character of `text` in one right-to-left line: the x of
// the glyph it belongs to, or NaN when it draws nothing (a directional mark).
QList<qreal> drawnPositions(const QString &text)
{
    const RightToLeftLine shown(text);
    QList<qreal> x(text.size(), qQNaN());
    for (qsizetype i = 0; i < text.size(); ++i) {
        for (const QGlyphRun &run : shown.layout.glyphRuns(int(i), 1)) {
            if (!run.positions().isEmpty())
                x[i] = run.positions().first().x();
        }
    }
    return x;
}

struct Span
{
    qreal left = qInf();
    qreal right = -qInf();
};

Span spanOf(const QList<qreal> &x, qsizetype from, qsizetype to)
{
    Span span;
    for (qsizetype i = from; i < to; ++i) {
        if (!qIsNaN(x[i])) {
            span.left = std::min(span.left, x[i]);
            span.right = std::max(span.right, x[i]);
        }
    }
    return span;
}

// Characters outside [from, to) drawn between `left` and `right`.
QString drawnBetween(const QString &text,
                     const QList<qreal> &x,
                     qreal left,
                     qreal right,
                     qsizetype from,
                     qsizetype to)
{
    QString found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if ((i < from || i >= to) && !qIsNaN(x[i]) && x[i] > left && x[i] < right
            && !text[i].isSpace())
            found += text[i];
    }
    return found;
}

bool isArabicLetter(QChar c)
{
    return c.script() == QChar::Script_Arabic && c.isLetter();
}

// Every text of the Arabic table with its arguments put in.
QList<std::pair<QByteArray, QString>> arabicTexts(const AppLocalizations &ar,
                                                  const QString &argument)
{
    QList<std::pair<QByteArray, QString>> texts;
    for (const test::TableKey &key : test::englishTableKeys()) {
        if (!key.plural)
            texts.append(
                {key.id, ar.text(key.id.constData(), QStringList{argument, argument, argument})});
    }
    return texts;
}

// "Ctrl+O فتح فيديو" names the key and then what it does: the Arabic word is
// drawn right after the key, reading right to left, with nothing between.
TEST(ArabicBidi, EachShortcutSitsBesideTheWordThatFollowsIt)
{
    const AppLocalizations ar = lookupAppLocalizations(AppLocale::fromTag(u"ar"));
    ASSERT_TRUE(ar.hasTable());
    static const QRegularExpression shortcut(QStringLiteral("Ctrl\\+[A-Z](?:/[A-Z])?"));
    int checked = 0;
    for (const auto &[key, text] : arabicTexts(ar, QStringLiteral("Arimo"))) {
        const QList<qreal> x = drawnPositions(text);
        for (const auto &match : shortcut.globalMatch(text)) {
            qsizetype wordStart = match.capturedEnd();
            while (wordStart < text.size() && text[wordStart].isSpace())
                ++wordStart;
            qsizetype wordEnd = wordStart;
            while (wordEnd < text.size() && isArabicLetter(text[wordEnd]))
                ++wordEnd;
            if (wordEnd == wordStart)
                continue; // "(Ctrl+Z)" closes a sentence: no word follows
            ++checked;
            const Span keySpan = spanOf(x, match.capturedStart(), match.capturedEnd());
            const Span word = spanOf(x, wordStart, wordEnd);
            EXPECT_LT(word.right, keySpan.left)
                << key.constData() << ": " << match.captured().toStdString();
            EXPECT_EQ(
                drawnBetween(text, x, word.right, keySpan.left, match.capturedStart(), wordEnd),
                QString())
                << key.constData() << ": " << match.captured().toStdString();
        }
    }
    EXPECT_GT(checked, 0);
}

// A file name or a path put into an Arabic sentence is drawn as one piece, in
// its own order: "01 - intro (final).mp4" does not become "intro (final).mp4 -
// 01", and a path reads left to right across Arabic folder names.
TEST(ArabicBidi, ArgumentsComeOutAsOneUnitInTheirOwnOrder)
{
    const AppLocalizations ar = lookupAppLocalizations(AppLocale::fromTag(u"ar"));
    ASSERT_TRUE(ar.hasTable());
    const QString folder = QStringLiteral(u"مقاطع");
    const QString name = QStringLiteral(u"حلقة");
    const QList<std::pair<QString, QStringList>> arguments = {
        {QStringLiteral("01 - intro (final).mp4"),
         {QStringLiteral("01"),
          QStringLiteral("intro"),
          QStringLiteral("final"),
          QStringLiteral("mp4")}},
        {QStringLiteral("/home/sara/") + folder + u'/' + name + QStringLiteral(" 1.mp4"),
         {QStringLiteral("home"), QStringLiteral("sara"), folder, name, QStringLiteral("mp4")}},
    };
    int checked = 0;
    for (const auto &[argument, pieces] : arguments) {
        for (const auto &[key, text] : arabicTexts(ar, argument)) {
            const qsizetype at = text.indexOf(argument);
            if (at < 0)
                continue; // takes no argument
            ++checked;
            const QList<qreal> x = drawnPositions(text);
            const Span unit = spanOf(x, at, at + argument.size());
            EXPECT_EQ(drawnBetween(text, x, unit.left, unit.right, at, at + argument.size()),
                      QString())
                << key.constData() << ": " << text.toStdString();
            qreal previous = -qInf();
            for (const QString &piece : pieces) {
                const qsizetype p = at + argument.indexOf(piece);
                const qreal left = spanOf(x, p, p + piece.size()).left;
                EXPECT_GT(left, previous) << key.constData() << ": " << piece.toStdString()
                                          << " in " << text.toStdString();
                previous = left;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace kolvane
