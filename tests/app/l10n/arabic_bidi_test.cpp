#include "core/l10n/app_localizations.h"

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
QStringList reversedTags(const QString &text)
{
    QTextLayout layout(text, QGuiApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6); // one line, so that every position is comparable
    layout.endLayout();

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

} // namespace
} // namespace kolvane
