// The run-time binding: loading, errors, ownership and font questions.
#include "renderer/support/render_fixture.h"

#include "renderer/bindings.h"
#include "renderer/kvl_context.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace kolvane::test {
namespace {

// Runs the action and returns the message of a thrown KvlException, or a fixed marker when nothing
// is thrown. Exceptions of other types propagate out of the test.
QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const KvlException &error) {
        return error.message();
    }
    return QStringLiteral("<no exception>");
}

TEST(KvlBindingTest, MissingLibraryIsReportedAsUnavailable)
{
    // A library at a path that cannot load. Each entry point below is expected to report the same
    // prefix: creation, file query, versions and cache invalidation.
    const auto missing
        = std::make_shared<KvlLibrary>(QStringLiteral("/nonexistent/libkolvane_ass.so"));
    LocalFontConf conf;
    const QString prefix = QStringLiteral("native library unavailable: ");
    EXPECT_TRUE(
        messageOf([&] { (void)KvlContext::create(conf.path(), missing); }).startsWith(prefix));
    EXPECT_TRUE(messageOf([&] {
                    (void)KvlContext::queryFile(QStringLiteral("x.ttf"), missing);
                }).startsWith(prefix));
    EXPECT_TRUE(messageOf([&] { (void)KvlContext::versions(missing); }).startsWith(prefix));
    EXPECT_TRUE(messageOf([&] {
                    KvlContext::invalidateDir(conf.path(), conf.folder(), missing);
                }).startsWith(prefix));
}

TEST(KvlBindingTest, LibraryErrorsBecomeExceptionsWithTheirMessages)
{
    EXPECT_TRUE(messageOf([] {
                    (void)KvlContext::create(QStringLiteral("/nonexistent/fonts.conf"));
                }).startsWith(QStringLiteral("font configuration could not be read")));

    LocalFontConf conf;
    auto ctx = KvlContext::create(conf.path());
    EXPECT_EQ(messageOf([&] { ctx->setDocument(QStringLiteral("no sections here")); }),
              QStringLiteral("libass could not read the document"));

    // A second dispose must not throw. After disposal, rendering and setting sizes throw the
    // "disposed" message instead of reaching the library.
    ctx->dispose();
    ctx->dispose();
    EXPECT_TRUE(ctx->isDisposed());
    EXPECT_EQ(messageOf([&] { (void)ctx->render(0); }), QStringLiteral("KvlContext is disposed"));
    EXPECT_EQ(messageOf([&] { ctx->setSizes(1, 1, 1, 1); }),
              QStringLiteral("KvlContext is disposed"));
    // toString puts the class name before the message.
    EXPECT_EQ(KvlException(QStringLiteral("render failed (5)")).toString(),
              QStringLiteral("KvlException: render failed (5)"));
}

TEST(KvlBindingTest, FaceListMustBeAnArrayOfObjects)
{
    // Rejected in turn: an object, an array holding a number, an array mixing an object and a
    // number, invalid JSON, and empty input.
    for (const char *bad : {"{}", "[1]", "[{}, 2]", "not json", ""})
        EXPECT_THROW((void)parseFaceList(QByteArray(bad)), KvlException) << bad;

    const KvlFontFace face{QStringLiteral("Arimo"),
                           QStringLiteral("Regular"),
                           QStringLiteral("/f/Arimo.ttf"),
                           1,
                           80,
                           0,
                           7};
    // Round trip: the face is serialised into a one-element array and parsed back, then compared
    // field by field.
    const QByteArray json = "[" + QJsonDocument(face.toJson()).toJson(QJsonDocument::Compact) + "]";
    const QList<KvlFontFace> faces = parseFaceList(json);
    ASSERT_EQ(faces.size(), 1);
    EXPECT_EQ(faces.front(), face);
    // Seven keys, one for each of the seven values the face was built with.
    EXPECT_EQ(face.toJson().keys().size(), 7);
}

TEST(KvlBindingTest, RenderCopiesPackedRowsAndCountsUtf8Bytes)
{
    LocalFontConf conf;
    auto ctx = KvlContext::create(conf.path());
    // The late line sits after many multi-byte characters: a length counted
    // in characters instead of bytes would cut it off.
    QStringList lines;
    // Forty lines of Japanese precede the late line, so its offset in bytes is far larger than its
    // offset in characters.
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral(
            "Dialogue: 0,0:00:00.00,0:00:01.00,Default,,0,0,0,,日本語の字幕です");
    lines << QStringLiteral("Dialogue: 0,0:00:09.00,0:00:10.00,Default,,0,0,0,,The last line");
    ctx->setDocument(documentWith(lines));
    ctx->setSizes(640, 360, 1920, 1080);

    const KvlRender late = ctx->render(9500);
    ASSERT_EQ(late.result, KvlResult::changed);
    ASSERT_TRUE(late.frame);
    // The frame's pixels are packed: width × height × 4 bytes with no row padding.
    EXPECT_EQ(late.frame->pixels.size(), qsizetype(late.frame->width) * late.frame->height * 4);
    // Rendering the same time again reports unchanged. At 5000 ms the early lines have ended and
    // the late one has not begun, so the result is empty.
    EXPECT_EQ(ctx->render(9500).result, KvlResult::unchanged);
    EXPECT_EQ(ctx->render(5000).result, KvlResult::empty);
}

TEST(KvlBindingTest, QueryFileReportsFamilyAndScripts)
{
    struct Row
    {
        const char *file;
        const char *family;
        int covSet;
        int covClear;
    };
    // In each row, covSet lists bits that must be set in the face's cov value and covClear lists
    // bits that must be clear.
    const Row rows[] = {
        {"Arimo-Regular.ttf", "Arimo", 1 | 2 | 4, 8 | 16 | 32},
        {"NotoSansArabic-Regular.ttf", "Noto Sans Arabic", 8, 16 | 32},
        {"NotoSansJP-Regular.ttf", "Noto Sans JP", 16, 8},
        {"NotoSansSC-Regular.ttf", "Noto Sans SC", 32, 8},
    };
    for (const Row &row : rows) {
        const QString path = QDir(shippedFontsDir()).filePath(QLatin1String(row.file));
        const auto faces = KvlContext::queryFile(path);
        ASSERT_TRUE(faces && !faces->isEmpty()) << row.file;
        const KvlFontFace &face = faces->front();
        EXPECT_EQ(face.family, QLatin1String(row.family));
        EXPECT_EQ(face.file, path);
        EXPECT_EQ(face.index, 0);
        EXPECT_EQ(face.cov & row.covSet, row.covSet) << row.file << " cov " << face.cov;
        EXPECT_EQ(face.cov & row.covClear, 0) << row.file << " cov " << face.cov;
    }
    // A non-font file and a missing file both yield no result rather than an exception.
    EXPECT_FALSE(
        KvlContext::queryFile(QDir(shippedFontsDir()).filePath(QStringLiteral("manifest.json"))));
    EXPECT_FALSE(KvlContext::queryFile(QStringLiteral("/nonexistent.ttf")));
}

TEST(KvlBindingTest, LocalConfigurationSeesOnlyTheShippedFonts)
{
    LocalFontConf conf;
    auto ctx = KvlContext::create(conf.path());
    const QList<KvlFontFace> faces = ctx->listFonts();
    QStringList families;
    for (const KvlFontFace &face : faces) {
        EXPECT_TRUE(face.file.startsWith(shippedFontsDir())) << face.file.toStdString();
        families << face.family;
    }
    EXPECT_TRUE(families.contains(QStringLiteral("Arimo")));
    EXPECT_TRUE(families.contains(QStringLiteral("Noto Sans JP")));

    const auto ranges = ctx->familyCharset();
    ASSERT_TRUE(ranges);
    // Ranges come as inclusive start/end pairs, so the list length is even.
    ASSERT_EQ(ranges->size() % 2, 0);
    auto covered = [&](uint32_t cp) {
        for (qsizetype i = 0; i < ranges->size(); i += 2) {
            if (cp >= ranges->at(i) && cp <= ranges->at(i + 1))
                return true;
        }
        return false;
    };
    // At even i the check reduces to start ≤ end; at odd i it reduces to end + 1 < next start. So
    // pairs are sorted, disjoint and never adjacent: after an end of 0x5A, the next start must be
    // 0x5C or later.
    for (qsizetype i = 0; i + 1 < ranges->size(); ++i)
        ASSERT_LT(ranges->at(i) + (i % 2 ? 1u : 0u), ranges->at(i + 1) + (i % 2 ? 0u : 1u));
    EXPECT_TRUE(covered(0x41));
    EXPECT_TRUE(covered(0x65E5));
    // U+E000 opens the Unicode private-use area and must not be covered.
    EXPECT_FALSE(covered(0xE000));
}

TEST(KvlBindingTest, InvalidateDirRemovesTheFolderCache)
{
    LocalFontConf conf;
    {
        // The context is created and destroyed inside this block, so the cache is inspected only
        // after it has been released.
        auto ctx = KvlContext::create(conf.path());
        (void)ctx->listFonts(); // writes the cache
    }
    const QDir cache(conf.folder() + QStringLiteral("/cache"));
    const auto cacheFiles = [&] {
        return cache.entryList({QStringLiteral("*.cache-*")}, QDir::Files).size();
    };
    ASSERT_GT(cacheFiles(), 0);
    // Invalidating the shipped folder deletes the cache files found under the configuration's
    // cache folder.
    KvlContext::invalidateDir(conf.path(), shippedFontsDir());
    EXPECT_EQ(cacheFiles(), 0);
    EXPECT_FALSE(KvlContext::versions().isEmpty());
}

} // namespace
} // namespace kolvane::test
