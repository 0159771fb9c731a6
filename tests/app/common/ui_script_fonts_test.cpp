/*
 * Loads the bundled interface fonts for traditional Chinese and then the rest into the application
 * font. It checks that sample text in six scripts draws with no missing-glyph boxes. It also
 * checks which Han face comes first for the language, both before and after applyOrder switches to
 * Japanese. The application font is restored at the end so later tests see the original.
 */
#include "common/theme/ui_script_fonts.h"

#include "core/fonts/bundled_fonts.h"

#include <QApplication>
#include <QGlyphRun>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// Glyph 0 is the box a face draws for a character it does not have.
bool drawsWithoutBoxes(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A text that produced no glyph run counts as not drawn.
    if (runs.isEmpty())
        return false;
    for (const QGlyphRun &run : runs) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return false;
        }
    }
    return true;
}

TEST(UiScriptFontsTest, EveryInterfaceScriptIsDrawnAndTheLanguagesHanFaceComesFirst)
{
    auto &app = *qobject_cast<QApplication *>(QCoreApplication::instance());
    const QFont before = app.font();
    UiScriptFonts fonts;
    fonts.loadFor(app, BundledFontsLocator::resolve(), QStringLiteral("zh_Hant"));
    fonts.loadRest(app, BundledFontsLocator::resolve());

    const QStringList families = app.font().families();
    const auto firstHan = std::find_if(families.begin(), families.end(), [](const QString &f) {
        // "Noto Sans" plus a space and a two-letter suffix is 12 characters, as in Noto Sans TC,
        // so this finds the first such face in the family list.
        return f.startsWith(QLatin1String("Noto Sans")) && f.size() == 12;
    });
    ASSERT_NE(firstHan, families.end()) << families.join(", ").toStdString();
    EXPECT_EQ(*firstHan, QStringLiteral("Noto Sans TC"));
    for (const QString &text :
         {u"ทำสำเนา"_qs, u"हिन्दी"_qs, u"العربية"_qs, u"日本語"_qs, u"繁體中文"_qs, u"한국어"_qs}) {
        EXPECT_TRUE(drawsWithoutBoxes(text, app.font())) << text.toStdString();
    }

    fonts.applyOrder(app, QStringLiteral("ja"));
    const QStringList japanese = app.font().families();
    EXPECT_LT(japanese.indexOf(QStringLiteral("Noto Sans JP")),
              japanese.indexOf(QStringLiteral("Noto Sans TC")));
    app.setFont(before);
}

} // namespace
} // namespace kolvane
