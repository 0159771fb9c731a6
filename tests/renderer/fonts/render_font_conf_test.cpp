// Which face a style's font name is drawn in, through the generated font
// configuration and the real renderer library: the family itself (system
// families too, once the full configuration renders), its metric-compatible
// stand-in, or the default face, exactly as the missing-font mark claims.
#include "../support/render_fixture.h"

#include "core/fonts/bundled_fonts.h"
#include "core/fonts/font_config.h"
#include "core/fonts/font_registry.h"
#include "core/storage/user_folders.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kolvane {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 120;

QString documentIn(const QString &family, const QString &text)
{
    return QStringLiteral(
               "[Script Info]\nScriptType: v4.00+\nPlayResX: 640\nPlayResY: 120\n\n"
               "[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
               "OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, "
               "Spacing, Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, "
               "MarginV, Encoding\nStyle: Default,%1,64,&H00FFFFFF,&H00FFFFFF,&H00000000,"
               "&H00000000,0,0,0,0,100,100,0,0,1,0,0,5,10,10,10,1\n\n"
               "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, "
               "Effect, Text\nDialogue: 0,0:00:00.00,0:00:05.00,Default,,0,0,0,,%2\n")
        .arg(family, text);
}

// The line drawn with `conf`; a null image when nothing was drawn.
QImage rendered(const QString &conf,
                const QString &family,
                const QString &text = QStringLiteral("Hamburgefonstiv"))
{
    const std::unique_ptr<KvlContext> context = KvlContext::create(conf);
    context->setDocument(documentIn(family, text));
    context->setSizes(kWidth, kHeight, kWidth, kHeight);
    const KvlRender render = context->render(1000);
    context->dispose();
    return render.frame ? test::frameOnCanvas(*render.frame, kWidth, kHeight) : QImage();
}

bool same(const QImage &a, const QImage &b)
{
    const test::ImageDifference diff = test::compareImages(a, b, 0);
    return !a.isNull() && !b.isNull() && !diff.sizeMismatch && diff.pixelsOverTolerance == 0;
}

FontRegistry registryOf(const QString &conf, const FontPaths &paths)
{
    const std::unique_ptr<KvlContext> context = KvlContext::create(conf);
    QList<FontFace> faces;
    for (const KvlFontFace &face : context->listFonts())
        faces.append({face.family, face.file, face.cov});
    context->dispose();
    return FontRegistry::fromFaces(faces, paths.shippedDir, paths.userDir, true);
}

// The user folders in a temporary place, as the program sets them up.
class RenderFontConfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = qgetenv(UserFolders::kOverrideVariable);
        qputenv(UserFolders::kOverrideVariable, m_dir.filePath("user").toUtf8());
    }
    void TearDown() override { qputenv(UserFolders::kOverrideVariable, m_previous); }

    // The generated configuration over the shipped fonts alone.
    [[nodiscard]] QString shippedOnly(HanFallback fallback = HanFallback::ja) const
    {
        const FontConfigWriter writer(
            test::shippedFontsDir(), m_dir.filePath("none"), m_dir.filePath("cache"), "none", {});
        return writer.writeAll(m_dir.filePath("shipped"))->full(fallback);
    }

    QTemporaryDir m_dir;
    QByteArray m_previous;
};

QString installedFile(const QString &name)
{
    QDirIterator files(
        QStringLiteral("/usr/share/fonts"), {name}, QDir::Files, QDirIterator::Subdirectories);
    return files.hasNext() ? files.next() : QString();
}

TEST_F(RenderFontConfTest, RenderConfigurationDrawsASystemFamilyWithItsOwnFile)
{
    const QString installed = installedFile(QStringLiteral("DejaVuSerif.ttf"));
    if (installed.isEmpty())
        GTEST_SKIP() << "DejaVu Serif is not installed (Debian package fonts-dejavu-core)";
    QString error;
    const std::optional<QString> conf = writeRenderFontConf({}, QStringLiteral("en"), &error);
    ASSERT_TRUE(conf) << error.toStdString();
    EXPECT_EQ(*conf, FontConfigFiles(FontPaths::platformDefault().confDir).full(HanFallback::ja));

    // The file alone, seen by nothing else: the render must be the same.
    const QString only = m_dir.filePath("only");
    QDir().mkpath(only);
    ASSERT_TRUE(QFile::copy(installed, QDir(only).filePath("DejaVuSerif.ttf")));
    const std::optional<QString> alone
        = writeFolderFontConf(only, m_dir.filePath("only-conf"), {}, &error);
    ASSERT_TRUE(alone) << error.toStdString();
    const QImage expected = rendered(*alone, "DejaVu Serif");
    EXPECT_TRUE(same(rendered(*conf, "DejaVu Serif"), expected));

    // The local configuration, which the export used to burn with, falls
    // back to another face.
    const std::optional<QString> local = writeLocalFontConf({}, &error);
    ASSERT_TRUE(local) << error.toStdString();
    EXPECT_FALSE(same(rendered(*local, "DejaVu Serif"), expected));
}

TEST_F(RenderFontConfTest, MetricAliasesDrawTheFaceTheRegistryNames)
{
    QString error;
    const std::optional<QString> render = writeRenderFontConf({}, QStringLiteral("en"), &error);
    ASSERT_TRUE(render) << error.toStdString();
    const QString shipped = shippedOnly();
    const struct
    {
        QString conf;
        FontPaths paths;
    } confs[] = {
        {shipped, {test::shippedFontsDir(), m_dir.filePath("none"), {}, {}}},
        // With whatever the machine has installed too: the claim must hold
        // all the same.
        {*render, FontPaths::platformDefault()},
    };
    // A check that can fail: two shipped faces draw differently.
    ASSERT_FALSE(same(rendered(shipped, "Arimo"), rendered(shipped, "Tinos")));

    const char *const asked[] = {
        "Arial",
        "Helvetica",
        "Times New Roman",
        "times",
        "Courier New",
        "Courier",
        "Arimo",
        "Calibri",
        "No Such Family",
    };
    for (const auto &c : confs) {
        const FontRegistry registry = registryOf(c.conf, c.paths);
        for (const char *family : asked) {
            const std::optional<FamilyMatch> match = registry.match(family);
            // A missing family is drawn in the default face the mark names.
            const QString face = match ? match->face : QStringLiteral("Arimo");
            EXPECT_TRUE(same(rendered(c.conf, family), rendered(c.conf, face)))
                << family << " should be drawn with " << face.toStdString() << " by "
                << c.conf.toStdString();
        }
        EXPECT_EQ(registry.match("Arial"), (FamilyMatch{"Arimo", true}))
            << "the shipped stand-in comes first";
    }
}

TEST_F(RenderFontConfTest, HanCharactersTakeTheFallbacksFace)
{
    // 直 is drawn differently in Japanese, Simplified and Traditional Chinese.
    const QString han = QString::fromUtf8("直骨");
    const struct
    {
        HanFallback fallback;
        const char *face;
    } cases[] = {
        {HanFallback::ja, "Noto Sans JP"},
        {HanFallback::zh, "Noto Sans SC"},
        {HanFallback::tw, "Noto Sans TC"},
    };
    QList<QImage> drawn;
    for (const auto &c : cases) {
        const QString conf = shippedOnly(c.fallback);
        drawn.append(rendered(conf, "Arial", han));
        EXPECT_TRUE(same(drawn.last(), rendered(conf, c.face, han))) << c.face;
    }
    EXPECT_FALSE(same(drawn[0], drawn[1]));
    EXPECT_FALSE(same(drawn[1], drawn[2]));
}

} // namespace
} // namespace kolvane
