/*
 * Tests the ini-backed Preferences store and the UserFolders paths it uses by default. Values
 * written through one Preferences object must read back from a fresh object opened on the same
 * file. Typed reads return nullopt for a missing key or for a value of another type, and setters
 * return false when the file cannot be written. The UserFolders test sets the override environment
 * variable through a ScopedEnv, so every folder and the settings file fall under a temporary
 * directory until the ScopedEnv is destroyed.
 */
#include "core/storage/preferences.h"
#include "core/storage/user_folders.h"
#include "support/scoped_env.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// The first object goes out of scope before the second one opens, so the reads come from a new
// object on the same file.
TEST(PreferencesTest, TextAndBooleanSurviveReopen)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("p.ini"));
    {
        auto prefs = Preferences::openFile(ini);
        EXPECT_TRUE(prefs->setText(QStringLiteral("appLocale"), QStringLiteral("zh-Hant")));
        EXPECT_TRUE(prefs->setBoolean(QStringLiteral("hasSeenOnboarding"), true));
        EXPECT_TRUE(prefs->setBoolean(QStringLiteral("editDialog.hideTags"), false));
    }
    auto prefs = Preferences::openFile(ini);
    EXPECT_EQ(prefs->text(QStringLiteral("appLocale")), QStringLiteral("zh-Hant"));
    EXPECT_EQ(prefs->boolean(QStringLiteral("hasSeenOnboarding")), true);
    EXPECT_EQ(prefs->boolean(QStringLiteral("editDialog.hideTags")), false);
    EXPECT_EQ(prefs->boolean(QStringLiteral("appLocale")), std::nullopt) << "text is not a boolean";
    EXPECT_TRUE(prefs->remove(QStringLiteral("appLocale")));
    EXPECT_FALSE(prefs->contains(QStringLiteral("appLocale")));
    EXPECT_EQ(prefs->text(QStringLiteral("appLocale")), std::nullopt);
}

TEST(PreferencesTest, UnwritableStoreReportsFailure)
{
    QTemporaryDir dir;
    // A folder where the ini file should be: the store can never be written.
    const QString ini = dir.filePath(QStringLiteral("blocked.ini"));
    // mkpath creates a directory at the ini path itself, so writing a file there has to fail.
    ASSERT_TRUE(QDir().mkpath(ini));
    auto prefs = Preferences::openFile(ini);
    EXPECT_FALSE(prefs->setText(QStringLiteral("appLocale"), QStringLiteral("de")));
}

TEST(UserFoldersTest, OverrideMovesEveryFolderBelowIt)
{
    QTemporaryDir dir;
    // The ScopedEnv is held in a unique_ptr so that reset() can restore the environment partway
    // through the test.
    auto userDir
        = std::make_unique<test::ScopedEnv>(UserFolders::kOverrideVariable, dir.path().toUtf8());
    EXPECT_TRUE(UserFolders::documents().startsWith(dir.path()));
    EXPECT_TRUE(UserFolders::appSupport().startsWith(dir.path()));
    EXPECT_TRUE(UserFolders::cache().startsWith(dir.path()));
    EXPECT_TRUE(UserFolders::settingsFile().startsWith(dir.path()));
    // documents() must create its folder, not only return its path, and it must differ from
    // appSupport().
    EXPECT_TRUE(QDir(UserFolders::documents()).exists());
    EXPECT_NE(UserFolders::documents(), UserFolders::appSupport());

    auto prefs = Preferences::openDefault();
    // Writing through the default store must create the settings file under the override.
    prefs->setText(QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_TRUE(QFile::exists(UserFolders::settingsFile()));
    userDir.reset();
    // With the override gone, the paths no longer fall under the temporary folder.
    EXPECT_FALSE(UserFolders::documents().startsWith(dir.path()));
}

} // namespace
} // namespace kolvane
