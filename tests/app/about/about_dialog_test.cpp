/*
 * Checks that the About dialog lists licences from a LicenseRegistry: one entry added by hand plus
 * the bundled font licences registered from the subtitle font folder. It also checks that the text
 * pane shows the licence of the selected row.
 */
#include "core/fonts/bundled_fonts.h"
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/licenses/license_registry.h"
#include "core/storage/preferences.h"
#include "features/about/about_dialog.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

TEST(AboutDialog, ListsTheShippedFontsLicencesFromTheManifest)
{
    QTemporaryDir dir;
    // Preferences live in a temporary directory, away from real settings.
    auto preferences = Preferences::openFile(dir.filePath("settings.ini"));
    LocaleController locale(*preferences);
    // System locales are fixed to en-US, so the English title can be compared.
    CurrentLocalizations l10n(locale, [] { return QStringList{QStringLiteral("en-US")}; });
    LicenseRegistry licenses;
    licenses.add({"Inter"}, "Inter licence text");
    registerBundledFontLicenses(licenses,
                                QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts"));

    AboutDialog about(licenses, l10n);
    EXPECT_EQ(about.windowTitle(), "About Kolvane");
    auto *list = about.findChild<QListWidget *>("about-licenses");
    auto *text = about.findChild<QPlainTextEdit *>("about-license-text");
    ASSERT_TRUE(list && text);
    QStringList labels;
    for (int row = 0; row < list->count(); ++row)
        labels.append(list->item(row)->text());
    // The test expects the hand-added entry in the first row.
    EXPECT_EQ(labels.first(), "Inter");
    EXPECT_TRUE(labels.contains("Noto Sans JP (OFL-1.1)")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.join('|').contains("Arimo ("));

    // With nothing selected by the test, the pane shows the first row's text.
    EXPECT_EQ(text->toPlainText(), "Inter licence text");
    // indexOf returns qsizetype, which setCurrentRow does not take without a cast.
    list->setCurrentRow(int(labels.indexOf("Noto Sans JP (OFL-1.1)")));
    EXPECT_TRUE(text->toPlainText().contains("SIL Open Font License"));
}

} // namespace
} // namespace kolvane
