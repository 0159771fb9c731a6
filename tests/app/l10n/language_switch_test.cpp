/*
 * Tests that changing the app locale while the window is open retranslates it in place, turns the
 * layout right to left for Arabic and back, and updates the status line message. They also check
 * that a language stored in the settings applies at start, and that the language dialog marks the
 * current choice and reports what was picked. Each test builds its Providers over the fixture's
 * temporary folder, so a second Providers made in the same test reads the settings the first one
 * wrote.
 */
#include "app/kolvane_app.h"
#include "app/providers.h"
#include "common/widgets/language_dialog.h"
#include "core/l10n/supported_locales.h"
#include "features/editor_screen/status_line.h"

#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

class LanguageSwitchTest : public ::testing::Test
{
protected:
    // Each call makes a fresh Providers over the same temporary folder and settings file. The last
    // callback answers en-US only, which is why clearing the choice brings the English labels
    // back.
    std::unique_ptr<Providers> makeProviders()
    {
        const QString ini = m_dir.filePath(QStringLiteral("settings.ini"));
        return std::make_unique<Providers>(
            Providers::Setup{std::make_shared<BoxDatabase>(m_dir.path()),
                             &m_channels,
                             [ini] { return Preferences::openFile(ini); },
                             [] {
                                 return QStringList{QStringLiteral("en-US")};
                             }});
    }
    // A control of the screen with a translated label: the list tab.
    static QToolButton *languageButton(QWidget &root)
    {
        // Finds the button by object name and gives null when it is absent, so callers assert on
        // the result before using it.
        return root.findChild<QToolButton *>(QStringLiteral("tab-list"));
    }
    static void settle()
    {
        // LanguageChange reaches the widgets as posted events.
        QCoreApplication::sendPostedEvents();
        // sendPostedEvents delivers the queued LanguageChange events; processEvents then handles
        // whatever they queue in turn.
        QCoreApplication::processEvents();
    }
    // The Arabic step sets the direction on the whole application, which outlives the test;
    // without this reset, later tests would start right to left.
    void TearDown() override { qApp->setLayoutDirection(Qt::LeftToRight); }

    QTemporaryDir m_dir;
    MethodChannels m_channels;
};

TEST_F(LanguageSwitchTest, ChangingTheLanguageRetranslatesTheOpenWindow)
{
    auto providers = makeProviders();
    KolvaneApp root(*providers);
    root.show();
    settle();
    QToolButton *button = languageButton(root);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("List"));

    providers->localeController().set(AppLocale::fromTag(u"es"));
    settle();
    EXPECT_EQ(languageButton(root), button); // the same widget, not a rebuilt one
    EXPECT_EQ(button->text(), QStringLiteral("Lista"));
    EXPECT_EQ(qtTrId("add"), QStringLiteral("Añadir")); // qtTrId follows as well
    EXPECT_EQ(root.layoutDirection(), Qt::LeftToRight);

    providers->localeController().set(AppLocale::fromTag(u"ar"));
    settle();
    // The application direction flips first, and the window and its controls follow it without
    // being rebuilt.
    EXPECT_EQ(qApp->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(root.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(button->layoutDirection(), Qt::RightToLeft);

    // No choice means the system language, which makeProviders fixes as en-US.
    providers->localeController().set(std::nullopt);
    settle();
    EXPECT_EQ(button->text(), QStringLiteral("List"));
    EXPECT_EQ(root.layoutDirection(), Qt::LeftToRight);
}

// A message must not stay in the language it was set in.
TEST_F(LanguageSwitchTest, TheStatusLineFollowsTheLanguage)
{
    auto providers = makeProviders();
    KolvaneApp root(*providers);
    root.show();
    settle();
    EditorController &editor = providers->editorController();
    editor.addSubtitle();
    editor.undo();
    auto *status = root.findChild<StatusLine *>(QStringLiteral("statusLine"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->message(), QStringLiteral("Undone"));

    providers->localeController().set(AppLocale::fromTag(u"es"));
    settle();
    // Compares against the table's own text rather than a Spanish literal, so a new wording does
    // not break the test.
    EXPECT_EQ(status->message(), qtTrId("undone"));
    EXPECT_NE(status->message(), QStringLiteral("Undone"));
    // The controller's state holds the translated message too, not only the widget.
    EXPECT_EQ(editor.state().statusMessage, status->message());
}

TEST_F(LanguageSwitchTest, TheStoredChoiceAppliesAtStart)
{
    // This Providers is destroyed at the end of the statement; only the value written to
    // settings.ini carries over to the next one.
    makeProviders()->preferences().setText(QStringLiteral("appLocale"), QStringLiteral("es-419"));
    auto providers = makeProviders();
    KolvaneApp root(*providers);
    root.show();
    settle();
    EXPECT_EQ(providers->appLocalizations().state().localeName(), QStringLiteral("es_419"));
    EXPECT_EQ(languageButton(root)->text(), QStringLiteral("Lista"));
    // The es-419 table says "Agregar" where plain es says "Añadir" (as the first test shows), so
    // this proves the regional table was picked and not only the language.
    EXPECT_EQ(qtTrId("add"), QStringLiteral("Agregar"));
}

TEST_F(LanguageSwitchTest, LanguageDialogMarksTheChoiceAndReturnsTheRowChosen)
{
    const AppLocalizations en = lookupAppLocalizations(AppLocale::fromTag(u"en"));
    {
        LanguageDialog dialog(en, std::nullopt);
        const auto rows = dialog.findChildren<QRadioButton *>();
        // The first row is the system language and the other 21 are the locales, in a fixed order:
        // index 2 is German and index 5 is Latin American Spanish.
        ASSERT_EQ(rows.size(), 22);
        EXPECT_EQ(rows.first()->text(), QStringLiteral("System language"));
        EXPECT_TRUE(rows.first()->isChecked());
        EXPECT_EQ(rows.at(5)->text(), QStringLiteral("Español (Latinoamérica)"));
        rows.at(2)->click(); // "Deutsch"
        // chosen() nests two optionals: an empty outer value means dismissed, and an empty inner
        // value means the system language was picked.
        ASSERT_TRUE(dialog.chosen().has_value());
        EXPECT_EQ(*dialog.chosen(), AppLocale::fromTag(u"de"));
        // Clicking a row both records the choice and accepts the dialog.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    {
        LanguageDialog dialog(en, AppLocale::fromTag(u"zh-Hant"));
        auto *marked = dialog.findChild<QRadioButton *>(QStringLiteral("language-option-zh-Hant"));
        ASSERT_NE(marked, nullptr);
        EXPECT_TRUE(marked->isChecked());
        // Choosing "System language" is a choice (none), unlike dismissing.
        dialog.findChild<QRadioButton *>(QStringLiteral("language-option-system"))->click();
        ASSERT_TRUE(dialog.chosen().has_value());
        EXPECT_FALSE(dialog.chosen()->has_value());
    }
    LanguageDialog dismissed(en, std::nullopt);
    // Rejecting leaves the outer optional empty, unlike the system row above.
    dismissed.reject();
    EXPECT_FALSE(dismissed.chosen().has_value());
}

} // namespace
} // namespace kolvane
