// Hands the generated configuration and the shipped files to fontconfig's own
// tools, so a typo in a family name or a broken file shows up here rather
// than as a silently substituted font in the preview.
#include "core/fonts/bundled_fonts.h"
#include "core/fonts/font_config.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// The macro must be a string literal, since it is joined to the rest by adjacency; the tests read
// the shipped fonts from the source tree.
const QString kSourceFonts = QStringLiteral(KOLVANE_SOURCE_DIR "/assets/subtitle_fonts");

// Runs a fontconfig tool; an empty configFile leaves the environment alone.
QString runTool(const QString &tool, const QStringList &arguments, const QString &configFile = {})
{
    QProcess process;
    // FONTCONFIG_FILE points the tool at the given configuration, on top of a copy of the whole
    // current environment.
    if (!configFile.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), configFile);
        process.setProcessEnvironment(environment);
    }
    process.start(tool, arguments);
    // A run that does not finish within 60 seconds, or exits non-zero, gives a bracketed message
    // holding its error output, so the failed comparison prints why.
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(tool, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

class FontconfigFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Only fc-match is looked for; without it every test here is skipped instead of failing.
        if (QStandardPaths::findExecutable("fc-match").isEmpty())
            GTEST_SKIP() << "fontconfig's tools (package fontconfig) are not installed";
        // The writer is given the shipped fonts plus user and cache folders inside the temporary
        // directory, and writes its files to a conf folder there.
        const FontConfigWriter writer(
            kSourceFonts, m_dir.filePath("user"), m_dir.filePath("cache"), "linux", {});
        QString error;
        const auto files = writer.writeAll(m_dir.filePath("conf"), &error);
        // A fatal failure in SetUp skips the test body, so the bodies use m_files without checking
        // it.
        ASSERT_TRUE(files.has_value()) << error.toStdString();
        m_files.emplace(*files);
    }

    QTemporaryDir m_dir;
    // Set only once writeAll has succeeded.
    std::optional<FontConfigFiles> m_files;
};

TEST_F(FontconfigFilesTest, EveryShippedFileHoldsItsManifestFamily)
{
    const auto manifest = BundledFontManifest::load(kSourceFonts).manifest;
    ASSERT_TRUE(manifest.has_value());
    // Each file the manifest names must report, through fc-query, exactly the family it is listed
    // under.
    for (const BundledFontFamily &family : manifest->families) {
        for (const BundledFontFile &file : family.files) {
            EXPECT_EQ(runTool("fc-query", {"-f", "%{family}", kSourceFonts + "/" + file.file}),
                      family.family);
        }
    }
}

TEST_F(FontconfigFilesTest, LocalConfigurationSeesExactlyTheShippedFamilies)
{
    // fc-list with the bare pattern ':' lists every font the local configuration sees, printing
    // only the family; both lists are sorted so that order does not matter.
    QStringList families = runTool("fc-list", {":", "family"}, m_files->local(HanFallback::ja))
                               .split('\n', Qt::SkipEmptyParts);
    families.sort();
    const auto manifest = BundledFontManifest::load(kSourceFonts).manifest;
    ASSERT_TRUE(manifest.has_value());
    QStringList shipped;
    for (const BundledFontFamily &family : manifest->families)
        shipped << family.family;
    shipped.sort();
    EXPECT_EQ(families, shipped);
}

TEST_F(FontconfigFilesTest, AliasesAndScriptFallbacksResolveToShippedFaces)
{
    struct Case
    {
        HanFallback fallback;
        const char *pattern; // "-" in a family name is escaped for fc-match
        const char *family;
        // With the system's folders too, a system face that covers both the
        // script and the locale's language may legitimately win instead.
        bool alsoWithSystemFonts;
    };
    // The first three rows differ only in the HanFallback, which alone must pick the Japanese,
    // Simplified Chinese or Traditional Chinese face for the same character.
    const Case cases[] = {
        {HanFallback::ja, "sans\\-serif:charset=6f22", "Noto Sans JP", true}, // 漢
        {HanFallback::zh, "sans\\-serif:charset=6f22", "Noto Sans SC", true},
        {HanFallback::tw, "sans\\-serif:charset=6f22", "Noto Sans TC", true},
        {HanFallback::ja, "sans\\-serif", "Arimo", true},
        {HanFallback::ja, "Arial", "Arimo", true},
        {HanFallback::zh, "Times New Roman", "Tinos", true},
        {HanFallback::tw, "Courier New", "Cousine", true},
        {HanFallback::ja, "Helvetica", "Arimo", true},
        {HanFallback::ja, "Times", "Tinos", true},
        {HanFallback::ja, "Courier", "Cousine", true},
        {HanFallback::ja, "sans\\-serif:charset=628", "Noto Sans Arabic", false},     // ب
        {HanFallback::zh, "sans\\-serif:charset=915", "Noto Sans Devanagari", false}, // क
        {HanFallback::tw, "sans\\-serif:charset=e01", "Noto Sans Thai", false},       // ก
        {HanFallback::ja, "sans\\-serif:charset=ac00", "Noto Sans KR", false},        // 가
        {HanFallback::ja, "Luckiest Guy", "Luckiest Guy", false},
        {HanFallback::ja, "Bangers", "Bangers", false},
    };
    for (const Case &c : cases) {
        // Every row is checked with the local configuration; the message names the pattern and the
        // configuration, since a pattern recurs across rows.
        EXPECT_EQ(runTool("fc-match", {c.pattern, "family"}, m_files->local(c.fallback)), c.family)
            << c.pattern << " with the local configuration";
        if (c.alsoWithSystemFonts) {
            EXPECT_EQ(runTool("fc-match", {c.pattern, "family"}, m_files->full(c.fallback)),
                      c.family)
                << c.pattern << " with the full configuration";
        }
    }
}

} // namespace
} // namespace kolvane
