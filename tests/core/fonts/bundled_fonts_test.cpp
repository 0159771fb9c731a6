/*
 * Tests the bundled subtitle fonts. The manifest shipped in the source tree has to name every
 * family the program relies on, and its recorded sizes and SHA-256 digests have to match the
 * files. The parser has to reject malformed manifests with an error naming the offending key path.
 * The locator has to find the font folder beside the executable, in a source tree above a build
 * folder, or in an installed share folder. Font licences have to register into a LicenseRegistry,
 * with the text read only when the entries are listed. The helpers build one minimal valid
 * manifest and variants of it with a single field changed.
 */
#include "core/fonts/bundled_fonts.h"
#include "core/fonts/font_config.h"
#include "core/licenses/license_registry.h"
#include "core/log/dev_log.h"
#include "support/scoped_env.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// KOLVANE_SOURCE_DIR is a string macro, and adjacent literals join at compile time into one path.
const QString kSourceFonts = QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts");

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing font shows up as a failed size or
    // digest check instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // The parent folders are made first because opening a QFile for writing does not create them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT inside a void helper returns only from the helper, and the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every family the generated configuration names, plus the presets' faces.
QSet<QString> familiesTheProgramNeeds()
{
    // Families the configuration names directly. The loop below adds the CJK families of each
    // HanFallback option.
    QSet<QString> needed{"Arimo",
                         "Tinos",
                         "Cousine",
                         "Noto Sans Arabic",
                         "Noto Sans Devanagari",
                         "Noto Sans Thai",
                         "Noto Sans KR",
                         "Bangers",
                         "Luckiest Guy"};
    for (const HanFallback fallback : HanFallback::all()) {
        for (const QString &family : fallback.cjkFamilies())
            needed.insert(family);
    }
    return needed;
}

TEST(BundledFontManifest, ShippedManifestNamesEveryNeededFamilyAndItsFiles)
{
    const auto loaded = BundledFontManifest::load(kSourceFonts);
    ASSERT_TRUE(loaded.manifest.has_value()) << loaded.error.toStdString();

    QSet<QString> shipped;
    for (const BundledFontFamily &family : loaded.manifest->families) {
        shipped.insert(family.family);
        EXPECT_FALSE(family.files.isEmpty()) << family.family.toStdString();
        EXPECT_TRUE(QFileInfo(kSourceFonts + "/" + family.licenseFile).isFile())
            << family.licenseFile.toStdString();
        for (const BundledFontFile &file : family.files)
            EXPECT_TRUE(QFileInfo(kSourceFonts + "/" + file.file).isFile())
                << file.file.toStdString();
    }
    // QSet::contains with a set is true only when every needed family is among the shipped ones.
    EXPECT_TRUE(shipped.contains(familiesTheProgramNeeds()));
}

TEST(BundledFontManifest, RecordedSizesAndDigestsMatchTheFiles)
{
    // The raw JSON is read so that each file's recorded "bytes" and "sha256" can be compared
    // straight against the file on disk.
    const QJsonObject root
        = QJsonDocument::fromJson(readBytes(kSourceFonts + "/manifest.json")).object();
    for (const QJsonValue &family : root.value("families").toArray()) {
        for (const QJsonValue &entry : family.toObject().value("files").toArray()) {
            const QJsonObject file = entry.toObject();
            const QByteArray bytes = readBytes(kSourceFonts + "/" + file.value("file").toString());
            EXPECT_EQ(bytes.size(), file.value("bytes").toInteger())
                << file.value("file").toString().toStdString();
            // toHex gives lowercase hex, so the manifest's digests have to be written in lowercase
            // to compare equal.
            EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(),
                      file.value("sha256").toString().toLatin1());
        }
    }
}

QJsonObject validManifest()
{
    // The sha256 value here is not a real digest. Parsing accepts it, which shows that parse
    // checks structure and types only.
    const QJsonObject file{{"file", "A.ttf"}, {"weight", 400}, {"bytes", 10}, {"sha256", "ab"}};
    const QJsonObject family{{"family", "A"},
                             {"group", "latin"},
                             {"license", "OFL-1.1"},
                             {"licenseFile", "OFL.txt"},
                             {"scripts", QJsonArray{"latin"}},
                             {"files", QJsonArray{file}}};
    return {{"source", "test"}, {"families", QJsonArray{family}}};
}

// Applies change to the first family (or, with fileLevel, its first file).
QByteArray mutated(const std::function<void(QJsonObject &)> &change, bool fileLevel)
{
    // QJsonObject and QJsonArray values are copies, so each nested level is taken out, changed,
    // and written back on the way up. Without this the change would be lost.
    QJsonObject root = validManifest();
    QJsonArray families = root["families"].toArray();
    QJsonObject family = families[0].toObject();
    if (fileLevel) {
        QJsonArray files = family["files"].toArray();
        QJsonObject file = files[0].toObject();
        change(file);
        files[0] = file;
        family["files"] = files;
    } else {
        change(family);
    }
    families[0] = family;
    root["families"] = families;
    return QJsonDocument(root).toJson();
}

TEST(BundledFontManifest, ParsesTheKeptFields)
{
    const auto parsed = BundledFontManifest::parse(QJsonDocument(validManifest()).toJson());
    ASSERT_TRUE(parsed.manifest.has_value()) << parsed.error.toStdString();
    ASSERT_EQ(parsed.manifest->families.size(), 1);
    const BundledFontFamily &family = parsed.manifest->families[0];
    EXPECT_EQ(family.family, "A");
    EXPECT_EQ(family.license, "OFL-1.1");
    EXPECT_EQ(family.licenseFile, "OFL.txt");
    ASSERT_EQ(family.files.size(), 1);
    EXPECT_EQ(family.files[0].file, "A.ttf");
}

TEST(BundledFontManifest, RejectsAnyMissingOrMistypedKey)
{
    // remove and set build the change functions that mutated() applies to the family or to its
    // first file.
    const auto remove = [](const char *key) {
        return [key](QJsonObject &o) {
            o.remove(key);
        };
    };
    const auto set = [](const char *key, QJsonValue value) {
        return [key, value](QJsonObject &o) {
            o[key] = value;
        };
    };
    struct Case
    {
        QByteArray json;
        const char *mentions;
    };
    QJsonObject noSource = validManifest();
    noSource.remove("source");
    // Each case pairs bad input with text the error must contain. The paths show that errors name
    // the full location, such as families[0].files[0].weight, and that both "400" and 400.5 are
    // refused as non-integers.
    const Case cases[] = {
        {"{\"source\": ", "JSON"},
        {"[]", "the manifest"},
        {QJsonDocument(noSource).toJson(), "source is missing"},
        {R"({"source": "x", "families": {}})", "families must be an array"},
        {R"({"source": "x", "families": [3]})", "families[0] must be an object"},
        {mutated(remove("group"), false), "families[0].group is missing"},
        {mutated(set("family", 5), false), "families[0].family must be a string"},
        {mutated(set("licenseFile", QJsonValue::Null), false), "families[0].licenseFile"},
        {mutated(set("scripts", "latin"), false), "families[0].scripts must be an array"},
        {mutated(set("scripts", QJsonArray{"latin", 1}), false), "families[0].scripts"},
        {mutated(set("files", QJsonObject{}), false), "families[0].files must be an array"},
        {mutated(remove("file"), true), "families[0].files[0].file is missing"},
        {mutated(set("weight", "400"), true), "families[0].files[0].weight must be an integer"},
        {mutated(set("weight", 400.5), true), "families[0].files[0].weight must be an integer"},
        {mutated(remove("bytes"), true), "families[0].files[0].bytes is missing"},
        {mutated(set("sha256", 12), true), "families[0].files[0].sha256 must be a string"},
    };
    for (const Case &c : cases) {
        const auto parsed = BundledFontManifest::parse(c.json);
        EXPECT_FALSE(parsed.manifest.has_value()) << c.json.toStdString();
        EXPECT_TRUE(parsed.error.contains(c.mentions))
            << "error '" << parsed.error.toStdString() << "' for " << c.json.toStdString();
    }

    // A folder with no manifest.json fails with an error naming that file.
    const auto missing = BundledFontManifest::load("/nonexistent/kolvane/fonts");
    EXPECT_FALSE(missing.manifest.has_value());
    EXPECT_TRUE(missing.error.contains("manifest.json"));
}

TEST(BundledFontsLocator, FindsTheFontsBesideTheBuiltExecutables)
{
    // The executable path only has to be a path, and the locator works from its folder.
    const QString executable = QStringLiteral(KOLVANE_BIN_DIR "/kolvane");
    const QString expected
        = QDir::cleanPath(QStringLiteral(KOLVANE_BIN_DIR "/assets/subtitle_fonts"));
    EXPECT_EQ(BundledFontsLocator::bundledAssetDir(executable), expected);
    EXPECT_EQ(BundledFontsLocator::resolve(executable), expected);
    // With no argument, resolve() starts from the running test's own location and has to find a
    // real manifest there.
    EXPECT_TRUE(QFileInfo::exists(BundledFontsLocator::resolve() + "/manifest.json"));
}

TEST(BundledFontsLocator, FallsBackToASourceTreeAboveTheBuildFolder)
{
    QTemporaryDir tree;
    // Nothing exists in the empty tree, so resolve gives the folder beside the executable even
    // though it is missing.
    const QString executable = tree.filePath("build/bin/kolvane");
    EXPECT_EQ(BundledFontsLocator::resolve(executable),
              tree.filePath("build/bin/assets/subtitle_fonts"));

    // Once a manifest exists at the tree root, two levels above bin, that source folder is chosen
    // instead.
    writeBytes(tree.filePath("assets/subtitle_fonts/manifest.json"), "{}");
    EXPECT_EQ(BundledFontsLocator::resolve(executable), tree.filePath("assets/subtitle_fonts"));
}

TEST(BundledFontsLocator, FindsTheInstalledDataFolderRelativeToTheExecutable)
{
    QTemporaryDir prefix;
    const QString executable = prefix.filePath("bin/kolvane");
    // An install layout: the executable in prefix/bin and the fonts in
    // prefix/share/kolvane/subtitle_fonts.
    writeBytes(prefix.filePath("share/kolvane/subtitle_fonts/manifest.json"), "{}");
    EXPECT_EQ(BundledFontsLocator::resolve(executable),
              prefix.filePath("share/kolvane/subtitle_fonts"));

    // A copy beside the executable (a build folder, Windows) comes first.
    writeBytes(prefix.filePath("bin/assets/subtitle_fonts/manifest.json"), "{}");
    EXPECT_EQ(BundledFontsLocator::resolve(executable),
              prefix.filePath("bin/assets/subtitle_fonts"));
}

TEST(FontPaths, PlatformDefaultPlacesUserFoldersUnderSupportAndCache)
{
    QTemporaryDir user;
    const FontPaths paths = [&] {
        // The variable is set only for the lambda's scope. platformDefault reads it while it is
        // set, and the returned paths keep the values after it is restored.
        const test::ScopedEnv userDir("KOLVANE_USER_DIR", user.path().toUtf8());
        return FontPaths::platformDefault();
    }();
    EXPECT_EQ(paths.userDir, user.filePath("support/fonts"));
    EXPECT_EQ(paths.confDir, user.filePath("support/fontconfig"));
    EXPECT_EQ(paths.cacheDir, user.filePath("cache/fontconfig"));
    // shippedDir does not depend on the user folder; it still points at a folder holding a real
    // manifest.
    EXPECT_TRUE(QFileInfo::exists(paths.shippedDir + "/manifest.json"));
}

TEST(BundledFontLicenses, OneEntryPerFamilyReadWhenTheListIsShown)
{
    QTemporaryDir dir;
    LicenseRegistry registry;
    registry.add({"Inter"}, "inter licence");
    // dir is still empty here, so registration must not read it yet.
    registerBundledFontLicenses(registry, dir.path());
    registry.add({"later"}, "later licence");

    // Written after registration: the source must only read it when asked.
    QByteArray manifest = QJsonDocument(validManifest()).toJson();
    // Renaming the family to "Alpha" touches only the quoted "A", since "A.ttf" does not match the
    // quoted pattern.
    manifest.replace("\"A\"", "\"Alpha\"");
    writeBytes(dir.filePath("manifest.json"), manifest);
    writeBytes(dir.filePath("OFL.txt"), "Copyright Alpha\n\nOFL text\n");

    const QList<LicenseRegistry::Entry> entries = registry.entries();
    // Entries keep the order of registration, so the font entry sits between the two added around
    // it and is labelled "family (license)".
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].packages, QStringList{"Inter"});
    EXPECT_EQ(entries[1].packages, QStringList{"Alpha (OFL-1.1)"});
    EXPECT_EQ(entries[1].text, "Copyright Alpha\n\nOFL text\n");
    EXPECT_EQ(entries[2].packages, QStringList{"later"});
    // Listing the entries again still gives 3, so reading the manifest on demand adds no
    // duplicates.
    EXPECT_EQ(registry.entries().size(), 3);
}

TEST(BundledFontLicenses, ShippedLicencesAllLoad)
{
    LicenseRegistry registry;
    registerBundledFontLicenses(registry, kSourceFonts);
    const auto manifest = BundledFontManifest::load(kSourceFonts).manifest;
    ASSERT_TRUE(manifest.has_value());
    ASSERT_EQ(registry.entries().size(), manifest->families.size());
    // Arimo is the first family in the shipped manifest.
    EXPECT_EQ(registry.entries()[0].packages, QStringList{"Arimo (OFL-1.1)"});
    // Every licence text has more than 1000 characters, so real licence files were read and not
    // empty ones.
    for (const LicenseRegistry::Entry &entry : registry.entries())
        EXPECT_GT(entry.text.size(), 1000) << entry.packages.join("").toStdString();
}

TEST(BundledFontLicenses, UnreadableManifestGivesNoEntriesAndALogLine)
{
    // The recent log lines are cleared after installing the log, so only lines from this
    // registration are checked.
    installDevLog();
    clearRecentDevLogLines();
    LicenseRegistry registry;
    registerBundledFontLicenses(registry, "/nonexistent/kolvane/fonts");
    EXPECT_TRUE(registry.entries().isEmpty());
    EXPECT_TRUE(recentDevLogLines().join("\n").contains("font licences unavailable:"));
}

} // namespace
} // namespace kolvane
