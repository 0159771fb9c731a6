/*
 * Tests FontLibrary's import, refusal, removal, legacy aliases and migration of stored paths, and
 * the FontsController refresh cycle built on it. Each test uses the real renderer library, the
 * shipped fonts and fresh temporary folders. LibraryFixture builds a BoxDatabase in the temporary
 * folder, plus a FontLibrary whose store asks that same library for a file's family. Before
 * import, shippedAs copies a shipped font under a chosen name into a "sources" folder, and
 * userFiles lists what the library put in the user font folder. Controller tests run the Qt event
 * loop through waitForRefresh until a refresh finishes.
 */
#include "../support/render_fixture.h"
#include "support/renamed_font.h"

#include "core/fonts/font_library.h"
#include "core/fonts/fonts_controller.h"
#include "core/log/dev_log.h"
#include "core/storage/box_database.h"
#include "renderer/kvl_font_native.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// A library over temporary folders, the real renderer library and the
// shipped fonts.
struct LibraryFixture : ::testing::Test
{
    // Members are initialised in declaration order, so the temporary folder must exist before the
    // paths, the database and the library below are derived from it.
    QTemporaryDir dir;
    QString sources = dir.filePath("sources");
    FontPaths dirs{test::shippedFontsDir(),
                   dir.filePath("support/fonts"),
                   dir.filePath("support/fontconfig"),
                   dir.filePath("cache/fontconfig")};
    std::shared_ptr<BoxDatabase> boxes = std::make_shared<BoxDatabase>(dir.filePath("documents"));
    KvlFontNative native;
    // Declared after boxes and native because makeLibrary reads both during initialisation. The
    // store's lambda captures this and dereferences library only when it is called, which is after
    // this member is set.
    std::unique_ptr<FontLibrary> library = makeLibrary();
    // Two-thread pool that fontScanner runs the controller's scans on.
    BackgroundPool scans{QStringLiteral("font-scan"), 2};

    std::unique_ptr<FontLibrary> makeLibrary()
    {
        auto store = std::make_unique<BoxFontStore>(
            boxes, [this](const QString &path) { return library->familyOf(path); });
        return std::make_unique<FontLibrary>(
            std::move(store),
            native,
            [this] { return dirs; },
            QStringLiteral("none"),
            Environment{});
    }

    // A copy of a shipped font under another name.
    QString shippedAs(const QString &shipped, const QString &name)
    {
        QDir().mkpath(sources);
        const QString target = QDir(sources).filePath(name);
        // QFile::copy refuses to overwrite an existing file, so an earlier copy with the same name
        // is removed first.
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(QDir(dirs.shippedDir).filePath(shipped), target));
        return target;
    }
    QStringList userFiles() const { return QDir(dirs.userDir).entryList(QDir::Files, QDir::Name); }
};

TEST_F(LibraryFixture, ImportingTheSameNameTwiceKeepsBothCopies)
{
    // Content is a TrueType file under an upper-case ".OTF" name, so the family checked below
    // comes from the font data, not from the file name.
    const QString demo = shippedAs("Bangers-Regular.ttf", "Demo.OTF");
    const std::optional<ImportedFont> first = library->importFile(demo);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->family, "Bangers");
    EXPECT_EQ(first->path, QDir(dirs.userDir).filePath("Demo.OTF"));

    // The second import of the same file must not overwrite the first. It gets the base name, an
    // underscore, thirteen digits and a lower-case extension.
    const std::optional<ImportedFont> second = library->importFile(demo);
    ASSERT_TRUE(second);
    const QString name = QFileInfo(second->path).fileName();
    EXPECT_TRUE(QRegularExpression("^Demo_\\d{13}\\.otf$").match(name).hasMatch())
        << name.toStdString();
    EXPECT_EQ(userFiles().size(), 2);
    // The library lists both entries in the order they were imported.
    EXPECT_EQ(library->imported(), (QList<ImportedFont>{*first, *second}));
    // A successful import leaves the full configuration for the Japanese fallback on disk.
    EXPECT_TRUE(QFile::exists(library->confFiles()->full(HanFallback::ja)));
}

TEST_F(LibraryFixture, RefusesWhatIsNotASingleReadableFont)
{
    // Three ways to fail: a font copied under a collection's extension, non-font content under a
    // font name, and a path that does not exist.
    const QString cases[] = {
        shippedAs("Arimo-Regular.ttf", "Collection.ttc"),
        shippedAs("manifest.json", "NotAFont.ttf"),
        QDir(sources).filePath("Missing.ttf"),
    };
    for (const QString &path : cases)
        EXPECT_FALSE(library->importFile(path)) << path.toStdString();
    // A refused import copies nothing into the user folder and records nothing.
    EXPECT_TRUE(userFiles().isEmpty());
    EXPECT_TRUE(library->imported().isEmpty());
}

// "\\fn" runs to the next backslash or brace and Style lines split at commas:
// a family holding one could never be written into a subtitle file intact.
TEST_F(LibraryFixture, RefusesAFamilyNameNoSubtitleLineCanCarry)
{
    QFile tinos(QDir(dirs.shippedDir).filePath("Tinos-Regular.ttf"));
    ASSERT_TRUE(tinos.open(QIODevice::ReadOnly));
    const QByteArray bytes = tinos.readAll();
    // Each call rewrites the same Renamed.ttf, a copy of Tinos whose family is replaced. The QFile
    // goes out of scope on return, so the file is closed before anyone reads it.
    const auto renamedCopy = [&](const QByteArray &family) {
        QDir().mkpath(sources);
        QFile out(QDir(sources).filePath("Renamed.ttf"));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(renamed(bytes, "Tinos", family));
        return out.fileName();
    };
    for (const QByteArray family : {"Ti}os", "Ti\\os", "Ti{os", "Ti,os"}) {
        SCOPED_TRACE(family.toStdString());
        // The family is read back intact, so the refusal on the next line comes from the character
        // in the name, not from an unreadable file.
        EXPECT_EQ(library->familyOf(renamedCopy(family)), QString::fromLatin1(family));
        EXPECT_FALSE(library->importFile(renamedCopy(family)));
    }
    EXPECT_TRUE(userFiles().isEmpty());
    EXPECT_TRUE(library->imported().isEmpty());
    // An underscore is not one of the separators, so this family is accepted.
    const std::optional<ImportedFont> plain = library->importFile(renamedCopy("Tin_s"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->family, "Tin_s");
}

TEST_F(LibraryFixture, RemovingAFontWhoseFileIsGoneStillForgetsIt)
{
    const std::optional<ImportedFont> kept
        = library->importFile(shippedAs("Tinos-Regular.ttf", "Keep.ttf"));
    const std::optional<ImportedFont> gone
        = library->importFile(shippedAs("Bangers-Regular.ttf", "Gone.ttf"));
    ASSERT_TRUE(kept && gone);
    // The imported copy and the whole configuration folder are deleted before removal, so remove
    // must cope with both being absent.
    ASSERT_TRUE(QFile::remove(gone->path));
    ASSERT_TRUE(QDir(dirs.confDir).removeRecursively());

    library->remove(*gone);
    EXPECT_EQ(library->imported(), QList<ImportedFont>{*kept});
    // The configuration was written again.
    EXPECT_TRUE(QFile::exists(library->confFiles()->local(HanFallback::tw)));

    library->remove(*kept);
    EXPECT_TRUE(library->imported().isEmpty());
    // Removing the last font also deletes its copy, leaving the user folder empty.
    EXPECT_TRUE(userFiles().isEmpty());
}

TEST_F(LibraryFixture, LegacyAliasesNameTheFileWithOnlyLettersAndDigits)
{
    ASSERT_TRUE(library->importFile(shippedAs("Tinos-Regular.ttf", "My Font-Bold.ttf")));
    const QHash<QString, QString> aliases = library->legacyAliases();
    // The file's base name without its extension, with each character that is not a letter or
    // digit replaced by an underscore: "My Font-Bold" becomes "My_Font_Bold".
    EXPECT_EQ(aliases, (QHash<QString, QString>{{"Custom_My_Font_Bold", "Tinos"}}));
    // "é.v2.otf" loses ".otf". The é and the remaining dot each become an underscore, giving
    // "__v2", so é does not count as a letter here.
    EXPECT_EQ(FontLibrary::legacyAliasOf("/x/é.v2.otf"), "Custom___v2");
}

TEST_F(LibraryFixture, OldPathsMigrateThroughTheRealFontQuery)
{
    const QString real = shippedAs("Tinos-Regular.ttf", "Old.ttf");
    const QString broken = shippedAs("manifest.json", "Broken.ttf");
    // Writes the stored "paths" value, joined by "||", straight into the box. imported() must
    // query each file: the real font comes back as Tinos and the non-font is dropped.
    boxes->open(BoxFontStore::kBoxName)->put("paths", real + "||" + broken);
    EXPECT_EQ(library->imported(), (QList<ImportedFont>{{real, "Tinos"}}));

    // Forgetting it leaves the user's own file outside the font folder alone.
    library->remove({real, "Tinos"});
    EXPECT_TRUE(library->imported().isEmpty());
    // The path lies outside the user font folder, so forgetting it must not delete the file.
    EXPECT_TRUE(QFile::exists(real));
}

// Runs the event loop until the controller finished a refresh.
bool waitForRefresh(FontsController &fonts)
{
    QEventLoop loop;
    // The 60-second timer exits with 1, a refresh exits with 0. Both connections use the loop as
    // context, so they are dropped with it.
    QTimer::singleShot(60000, &loop, [&loop] { loop.exit(1); });
    QObject::connect(&fonts, &FontsController::refreshed, &loop, [&loop] { loop.exit(0); });
    return loop.exec() == 0;
}

TEST_F(LibraryFixture, ControllerScansLocalThenFullAndSeesImports)
{
    QList<bool> stages; // includesSystem of each published registry
    FontsController fonts(*library, fontScanner(scans));
    QObject::connect(&fonts, &FontsController::changed, [&] {
        stages.append(fonts.state().registry.includesSystem());
    });
    ASSERT_TRUE(waitForRefresh(fonts));
    EXPECT_FALSE(fonts.state().scanning);
    EXPECT_TRUE(fonts.state().registry.includesSystem());
    EXPECT_TRUE(stages.contains(false));
    EXPECT_EQ(fonts.state().registry.find("arimo")->source, FontSource::bundled);
    ASSERT_TRUE(fonts.state().glyphs);
    EXPECT_TRUE(fonts.state().glyphs->missingIn(QString::fromUtf8("Hello 日本語 مرحبا")).isEmpty());
    EXPECT_EQ(fonts.state().previewConf(HanFallback::zh)->path,
              fonts.state().conf->full(HanFallback::zh));

    EXPECT_EQ(fonts.importFontFile(shippedAs("Bangers-Regular.ttf", "Mine.ttf")), "Bangers");
    // importFontFile raises the revision at once, before the refresh it starts has finished.
    EXPECT_EQ(fonts.state().revision, 1);
    ASSERT_TRUE(waitForRefresh(fonts));
    EXPECT_EQ(fonts.state().registry.find("bangers")->source, FontSource::imported);
    ASSERT_TRUE(fonts.state().importedFamily("BANGERS"));

    fonts.remove(*fonts.state().importedFamily("Bangers"));
    EXPECT_EQ(fonts.state().revision, 2);
    ASSERT_TRUE(waitForRefresh(fonts));
    // Once the imported copy is gone, the family is still found, now from the shipped folder.
    EXPECT_EQ(fonts.state().registry.find("bangers")->source, FontSource::bundled);
    EXPECT_TRUE(fonts.state().imported.isEmpty());
}

TEST_F(LibraryFixture, ImportRaisesTheRevisionEvenWhenTheScanFails)
{
    // The callback is posted with a queued connection, so it runs later from the event loop, as a
    // real scan would. It reports no registry and a message.
    const FontScanner failing = [](const QString &, QObject *receiver, auto done) {
        QMetaObject::invokeMethod(
            receiver,
            [done] {
                done({std::nullopt, "no library"});
            },
            Qt::QueuedConnection);
    };
    FontsController fonts(*library, failing);
    ASSERT_TRUE(waitForRefresh(fonts));
    EXPECT_FALSE(fonts.state().scanning);
    clearRecentDevLogLines();

    int confChanges = 0;
    QObject::connect(&fonts, &FontsController::confRevisionChanged, [&] { ++confChanges; });
    ASSERT_TRUE(fonts.importFontFile(shippedAs("Tinos-Regular.ttf", "T.ttf")));
    EXPECT_EQ(fonts.state().revision, 1);
    EXPECT_GE(confChanges, 1);
    ASSERT_TRUE(waitForRefresh(fonts));
    // The failed scan leaves the revision where the import put it and still clears scanning.
    EXPECT_EQ(fonts.state().revision, 1);
    EXPECT_FALSE(fonts.state().scanning);
    EXPECT_EQ(fonts.state().imported.size(), 1);
    EXPECT_TRUE(recentDevLogLines().join('\n').contains("font scan failed: no library"));

    // Nothing imported: no new revision.
    EXPECT_FALSE(fonts.importFontFile(QDir(sources).filePath("none.otf")));
    // A missing file imports nothing and so does not raise the revision.
    EXPECT_EQ(fonts.state().revision, 1);
}

} // namespace
} // namespace kolvane
