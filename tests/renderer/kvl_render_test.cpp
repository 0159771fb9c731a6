// The renderer library through its C interface: results, pixels and goldens.
#include "renderer/support/render_fixture.h"

#include "kolvane_ass.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace kolvane::test {
namespace {

struct ContextDeleter
{
    // Lets unique_ptr release contexts through kvl_destroy, including when an ASSERT returns from
    // a test early.
    void operator()(kvl_context *ctx) const { kvl_destroy(ctx); }
};
using ContextPtr = std::unique_ptr<kvl_context, ContextDeleter>;

class KvlRenderTest : public ::testing::Test
{
protected:
    ContextPtr makeContext()
    {
        // kvl_create writes its failure message into this buffer, which the EXPECT then prints.
        std::array<char, 256> error{};
        ContextPtr ctx(
            kvl_create(m_conf.path().toUtf8().constData(), nullptr, error.data(), error.size()));
        EXPECT_TRUE(ctx) << error.data();
        return ctx;
    }

    static void load(kvl_context *ctx, const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        // The length passed is in UTF-8 bytes, not characters.
        ASSERT_EQ(kvl_set_document(ctx, bytes.constData(), uint32_t(bytes.size())), 0);
    }

    // Copies stride × height bytes into a QByteArray. With stride equal to width × 4, as the demo
    // test checks, that is exactly the packed image.
    static KvlFrame copy(const kvl_frame &f)
    {
        return {
            f.x,
            f.y,
            f.width,
            f.height,
            QByteArray(reinterpret_cast<const char *>(f.pixels), qsizetype(f.stride) * f.height)};
    }

    LocalFontConf m_conf;
};

TEST_F(KvlRenderTest, DemoDocumentDrawsWhiteTextInTheLowerCentreOnly)
{
    ContextPtr ctx = makeContext();
    load(ctx.get(), demoDocument());
    kvl_set_sizes(ctx.get(), 1920, 1080, 1920, 1080);
    kvl_frame frame{};
    ASSERT_EQ(kvl_render(ctx.get(), 1500, &frame), KVL_CHANGED);
    // Rows are packed, with no padding between them.
    EXPECT_EQ(frame.stride, frame.width * 4);

    // The bitmap is the box of every drawn pixel: bottom centre, one line high.
    EXPECT_GT(frame.x, 560);
    EXPECT_LT(frame.x + frame.width, 1360);
    EXPECT_GT(frame.y, 960);
    EXPECT_LE(frame.y + frame.height, 1080);
    EXPECT_LT(frame.height, 100);

    int white = 0;
    for (int i = 0; i < frame.width * frame.height; ++i) {
        const uint8_t *p = frame.pixels + i * 4;
        // A pixel counts as white when it is fully opaque and each colour channel exceeds 240.
        if (p[3] == 255 && p[0] > 240 && p[1] > 240 && p[2] > 240)
            ++white;
    }
    EXPECT_GT(white, 2000) << "the white glyph fill is missing";
}

TEST_F(KvlRenderTest, ResultCodesFollowWhatIsOnScreen)
{
    ContextPtr ctx = makeContext();
    kvl_frame frame{};
    // Rendering needs both a document and sizes; lacking either, the result is empty.
    EXPECT_EQ(kvl_render(ctx.get(), 1500, &frame), KVL_EMPTY) << "no document yet";
    load(ctx.get(), demoDocument());
    EXPECT_EQ(kvl_render(ctx.get(), 1500, &frame), KVL_EMPTY) << "no sizes yet";
    kvl_set_sizes(ctx.get(), 640, 360, 1920, 1080);

    EXPECT_EQ(kvl_render(ctx.get(), 1500, &frame), KVL_CHANGED);
    EXPECT_EQ(kvl_render(ctx.get(), 1500, &frame), KVL_UNCHANGED);
    // The same static line at a later time is still unchanged.
    EXPECT_EQ(kvl_render(ctx.get(), 2000, &frame), KVL_UNCHANGED) << "same static line";
    EXPECT_EQ(kvl_render(ctx.get(), 3700, &frame), KVL_EMPTY) << "between lines";
    EXPECT_EQ(kvl_render(ctx.get(), 4500, &frame), KVL_CHANGED);

    // New sizes or a new document always give a full answer again.
    kvl_set_sizes(ctx.get(), 640, 360, 1920, 1080);
    // Setting the same sizes again still forces a full changed answer, as does reloading the same
    // document.
    EXPECT_EQ(kvl_render(ctx.get(), 4500, &frame), KVL_CHANGED);
    load(ctx.get(), demoDocument());
    EXPECT_EQ(kvl_render(ctx.get(), 4500, &frame), KVL_CHANGED);

    // A null frame or a null context is refused with the argument error.
    EXPECT_EQ(kvl_render(ctx.get(), 4500, nullptr), KVL_ERR_ARGUMENT);
    EXPECT_EQ(kvl_render(nullptr, 4500, &frame), KVL_ERR_ARGUMENT);
}

TEST_F(KvlRenderTest, BadInputIsRefusedWithAnError)
{
    std::array<char, 256> error{};
    EXPECT_EQ(kvl_create("/nonexistent/fonts.conf", nullptr, error.data(), error.size()), nullptr);
    EXPECT_NE(std::string(error.data()).find("font configuration could not be read"),
              std::string::npos);

    std::array<char, 8> tiny{};
    // The buffer is filled with 'x' so a NUL in its last byte proves the message was cut to eight
    // bytes and terminated. Creation with a null configuration path fails.
    tiny.fill('x');
    EXPECT_EQ(kvl_create(nullptr, nullptr, tiny.data(), tiny.size()), nullptr);
    EXPECT_EQ(tiny.back(), '\0') << "the message is cut to the buffer and NUL-ended";

    ContextPtr ctx = makeContext();
    const char garbage[] = "this is not a subtitle file";
    // The length leaves out the terminating NUL that sizeof includes.
    EXPECT_NE(kvl_set_document(ctx.get(), garbage, sizeof garbage - 1), 0);
    kvl_set_sizes(ctx.get(), 640, 360, 1920, 1080);
    kvl_frame frame{};
    EXPECT_EQ(kvl_render(ctx.get(), 0, &frame), KVL_EMPTY) << "a refused document leaves none";
}

TEST_F(KvlRenderTest, AbsurdScriptResolutionIsReadLikeAMissingSide)
{
    // A side of 1 would stretch glyphs hundreds of times; it renders as libass
    // renders a missing side: 4:3 of the other one, or 384x288 for both.
    const struct
    {
        const char *broken;
        const char *equivalent;
    } rows[] = {
        {"PlayResX: 1\nPlayResY: 1080", "PlayResX: 1440\nPlayResY: 1080"},
        {"PlayResX: 1\nPlayResY: x", "PlayResX: 384\nPlayResY: 288"},
        {"PlayResX: 1920\nPlayResY: 2", "PlayResX: 1920\nPlayResY: 1440"},
    };
    const QString line = QStringLiteral("Dialogue: 0,0:00:00.00,0:00:05.00,Default,,0,0,0,,Wide");
    for (const auto &row : rows) {
        QList<QByteArray> pixels;
        for (const char *playRes : {row.broken, row.equivalent}) {
            QString doc = documentWith({line});
            // Replaces documentWith's default play resolution text with the row's pair, so each
            // document differs only in PlayRes.
            doc.replace(QStringLiteral("PlayResX: 1920\nPlayResY: 1080"), QLatin1String(playRes));
            ContextPtr ctx = makeContext();
            load(ctx.get(), doc);
            kvl_set_sizes(ctx.get(), 640, 360, 1920, 1080);
            kvl_frame frame{};
            ASSERT_EQ(kvl_render(ctx.get(), 1000, &frame), KVL_CHANGED) << playRes;
            pixels << copy(frame).pixels;
        }
        // The broken and equivalent resolutions must give identical pixels byte for byte.
        EXPECT_EQ(pixels[0], pixels[1]) << row.broken;
    }
}

struct GoldenCase
{
    // Names both the golden PNG file and the instantiated test.
    const char *name;
    const char *dialogue;
    int timeMs;
};

class GoldenRenderTest : public KvlRenderTest, public ::testing::WithParamInterface<GoldenCase>
{
};

// Set KOLVANE_UPDATE_GOLDEN=1 to rewrite the expected images (see golden/README.md).
TEST_P(GoldenRenderTest, MatchesTheExpectedImage)
{
    const GoldenCase &c = GetParam();
    ContextPtr ctx = makeContext();
    load(ctx.get(), documentWith({QString::fromUtf8(c.dialogue)}));
    kvl_set_sizes(ctx.get(), 640, 360, 1920, 1080);
    kvl_frame frame{};
    ASSERT_EQ(kvl_render(ctx.get(), c.timeMs, &frame), KVL_CHANGED);
    const QImage actual = frameOnCanvas(copy(frame), 640, 360);

    const QString path = QStringLiteral(KOLVANE_SOURCE_DIR "/tests/renderer/golden/%1.png")
                             .arg(QLatin1String(c.name));
    // In update mode the image is written and the comparison is skipped.
    if (qEnvironmentVariableIsSet("KOLVANE_UPDATE_GOLDEN")) {
        ASSERT_TRUE(actual.save(path));
        GTEST_SKIP() << "golden image written: " << path.toStdString();
    }
    const QImage expected(path);
    ASSERT_FALSE(expected.isNull()) << "missing golden image " << path.toStdString();
    // A pixel counts as different only when a channel differs by more than 4.
    const ImageDifference diff = compareImages(actual, expected, 4);
    EXPECT_FALSE(diff.sizeMismatch);
    // A few edge pixels may move with a FreeType or libass update; a broken
    // blend or a missing glyph changes thousands.
    EXPECT_LE(diff.pixelsOverTolerance, 40)
        << "largest channel difference " << diff.maxChannelDelta;
}

// Each instance is named after its case, matching its golden file.
INSTANTIATE_TEST_SUITE_P(
    Lines,
    GoldenRenderTest,
    ::testing::Values(
        GoldenCase{"plain",
                   "Dialogue: 0,0:00:00.00,0:00:05.00,Default,,0,0,0,,{\\bord0\\shad0}A plain line",
                   1000},
        GoldenCase{"outline_shadow",
                   "Dialogue: "
                   "0,0:00:00.00,0:00:05.00,Default,,0,0,0,,{\\bord4\\shad4\\4c&H000080&\\4a&H40&}"
                   "Outline and shadow",
                   1000},
        GoldenCase{"fade_mid",
                   "Dialogue: 0,0:00:00.00,0:00:05.00,Default,,0,0,0,,{\\fad(1000,0)}Fading in",
                   500},
        GoldenCase{
            "japanese",
            "Dialogue: 0,0:00:00.00,0:00:05.00,Default,,0,0,0,,{\\fnNoto Sans JP}日本語の字幕です",
            1000}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace kolvane::test
