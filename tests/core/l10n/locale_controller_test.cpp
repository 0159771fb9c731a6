/*
 * Tests LocaleController, which reads the locale choice from Preferences in a queued step after
 * construction and writes the choice back on set. It also tests CurrentLocalizations, which
 * follows that choice and otherwise resolves from a supplied list of system locale names. Each
 * test opens settings.ini in its own temporary folder, and runQueued must run before the loaded
 * state is read. Signal emissions are counted through a shared counter.
 */
#include "core/l10n/current_localizations.h"
#include "core/l10n/locale_controller.h"
#include "core/l10n/supported_locales.h"
#include "core/storage/preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

class LocaleControllerTest : public ::testing::Test
{
protected:
    std::unique_ptr<Preferences> openPreferences()
    {
        return Preferences::openFile(m_dir.filePath(QStringLiteral("settings.ini")));
    }
    // Draining posted events is when the controller reads its stored choice.
    static void runQueued() { QCoreApplication::processEvents(); }

    QTemporaryDir m_dir;
};

// Counts the emissions of a signal (Qt Test is not linked into the core tests).
template<typename Sender, typename Signal>
std::shared_ptr<int> countEmissions(Sender *sender, Signal signal)
{
    auto count = std::make_shared<int>(0);
    // The lambda holds a copy of the shared pointer, so the counter stays alive for the connection
    // while the test reads it.
    QObject::connect(sender, signal, [count] { ++*count; });
    return count;
}

const QString kKey = QString::fromLatin1(LocaleController::kPreferenceKey);

TEST_F(LocaleControllerTest, LoadsTheStoredChoiceAfterConstruction)
{
    auto prefs = openPreferences();
    prefs->setText(kKey, QStringLiteral("es-419"));
    LocaleController controller(*prefs);
    const auto changed = countEmissions(&controller, &LocaleController::changed);
    EXPECT_FALSE(controller.state().has_value()); // not yet: loading is queued
    runQueued();
    ASSERT_TRUE(controller.state().has_value());
    EXPECT_EQ(controller.state()->tag(), QStringLiteral("es-419"));
    EXPECT_EQ(*changed, 1);
}

TEST_F(LocaleControllerTest, IgnoresUnknownStoredTags)
{
    // Refused: a tag not offered, the underscore form, empty text and an unknown language.
    for (const char *stored : {"pt-BR", "es_419", "", "xx"}) {
        auto prefs = openPreferences();
        prefs->setText(kKey, QString::fromLatin1(stored));
        LocaleController controller(*prefs);
        runQueued();
        EXPECT_FALSE(controller.state().has_value()) << stored;
    }
}

TEST_F(LocaleControllerTest, SetStoresTheTagAndNoneRemovesIt)
{
    auto prefs = openPreferences();
    LocaleController controller(*prefs);
    runQueued();
    controller.set(AppLocale::fromTag(u"zh-Hant"));
    EXPECT_EQ(prefs->text(kKey), QStringLiteral("zh-Hant"));
    // Clearing the choice removes the key, which a freshly opened file confirms.
    controller.set(std::nullopt);
    EXPECT_FALSE(controller.state().has_value());
    EXPECT_FALSE(openPreferences()->contains(kKey)); // gone from the file too

    controller.set(AppLocale::fromTag(u"sv")); // not offered: nothing changes
    EXPECT_FALSE(controller.state().has_value());
    EXPECT_FALSE(prefs->contains(kKey));
}

TEST_F(LocaleControllerTest, AChoiceMadeBeforeLoadingWins)
{
    auto prefs = openPreferences();
    prefs->setText(kKey, QStringLiteral("de"));
    LocaleController controller(*prefs);
    // A choice set before the queued load runs is kept instead of the stored "de".
    controller.set(AppLocale::fromTag(u"fr"));
    runQueued();
    EXPECT_EQ(controller.state()->tag(), QStringLiteral("fr"));
}

TEST_F(LocaleControllerTest, AStoreThatCannotBeWrittenKeepsTheChoice)
{
    // A settings "file" that is a folder can be neither read nor written.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked.ini"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    // With a folder as the settings path, the choice still changes in memory.
    auto prefs = Preferences::openFile(blocked);
    LocaleController controller(*prefs);
    runQueued();
    EXPECT_FALSE(controller.state().has_value());
    controller.set(AppLocale::fromTag(u"ja"));
    EXPECT_EQ(controller.state()->tag(), QStringLiteral("ja"));
}

TEST_F(LocaleControllerTest, CurrentTableFollowsTheChoiceThenTheSystem)
{
    auto prefs = openPreferences();
    LocaleController controller(*prefs);
    // sv-SE is not offered, so es-MX decides, and its table is es_419.
    CurrentLocalizations current(controller, [] {
        return QStringList{QStringLiteral("sv-SE"), QStringLiteral("es-MX")};
    });
    const auto changed = countEmissions(&current, &CurrentLocalizations::changed);
    runQueued();
    EXPECT_EQ(current.state().localeName(), QStringLiteral("es_419"));
    EXPECT_EQ(current.text("add"), QStringLiteral("Agregar"));

    controller.set(AppLocale::fromTag(u"es"));
    EXPECT_EQ(current.state().localeName(), QStringLiteral("es"));
    EXPECT_EQ(current.text("add"), QStringLiteral("Añadir"));
    // The count is 1 after this set, so the queued load with nothing stored emitted no change.
    EXPECT_EQ(*changed, 1);

    // Clearing the choice falls back to the system list again.
    controller.set(std::nullopt);
    EXPECT_EQ(current.state().localeName(), QStringLiteral("es_419"));
    EXPECT_EQ(*changed, 2);
}

} // namespace
} // namespace kolvane
