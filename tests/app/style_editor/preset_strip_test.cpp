#include "features/style_editor/preset_strip.h"

#include "support/english_localizations.h"

#include <QSet>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// Each preset chip shows its whole name, on two lines when it must, so that
// no two chips read alike ("Soft shad…", or Italian's two "Riquadro…").
TEST(PresetStrip, ChipsShowWholeDistinctNamesInEveryLatinAndCyrillicTable)
{
    test::EnglishLocalizations l10n;
    PresetStrip strip(*l10n);
    for (const char *tag :
         {"en", "de", "es", "es-419", "fr", "id", "it", "nl", "pl", "pt", "ru", "tr", "uk", "vi"}) {
        l10n.switchTo(QString::fromLatin1(tag));
        QSet<QString> shown;
        for (const PresetChip *chip : strip.chips()) {
            const QStringList lines = chip->nameLines();
            ASSERT_FALSE(lines.isEmpty()) << tag;
            EXPECT_LE(lines.size(), 2) << tag;
            const QString joined = lines.join(QLatin1Char(' '));
            EXPECT_FALSE(joined.contains(QChar(0x2026))) << tag << ": " << joined.toStdString();
            EXPECT_EQ(QString(joined).remove(QLatin1Char(' ')),
                      chip->text().remove(QLatin1Char(' ')))
                << tag;
            EXPECT_LE(chip->width(), PresetChip::kMaxWidth) << tag;
            shown.insert(joined);
        }
        EXPECT_EQ(shown.size(), strip.chips().size()) << tag;
    }
}

} // namespace
} // namespace kolvane
