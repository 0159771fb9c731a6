// The edit dialog's colour tag drawn by the real renderer: the fill must come
// out in the picked colour at the picked opacity.
#include "renderer/support/render_fixture.h"

#include "core/edit_dialog/edited_text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kolvane::test {
namespace {

struct Fill
{
    int alpha = 0;
    int r = 0, g = 0, b = 0; // unpremultiplied, at the most opaque pixel
};

// The most opaque pixel of the frame: the inside of a glyph.
Fill solidestPixel(const KvlFrame &frame)
{
    Fill fill;
    for (qsizetype i = 0; i + 3 < frame.pixels.size(); i += 4) {
        const auto *p = reinterpret_cast<const uchar *>(frame.pixels.constData() + i);
        if (p[3] <= fill.alpha)
            continue;
        fill = {p[3], p[0] * 255 / p[3], p[1] * 255 / p[3], p[2] * 255 / p[3]};
    }
    return fill;
}

TEST(EditColourRender, TheFillHasThePickedColourAndOpacity)
{
    LocalFontConf conf;
    const std::unique_ptr<KvlContext> ctx = KvlContext::create(conf.path());
    // 0x60 and 0x80 are the opacities at which the eight-digit "\c" drew white.
    for (const quint32 argb : {0xFFF44336u, 0x80F44336u, 0x602196F3u, 0xC04CAF50u}) {
        SCOPED_TRACE(QString::number(argb, 16).toStdString());
        const ArgbColor colour = ArgbColor::fromArgb(argb);
        ctx->setDocument(documentWith({QStringLiteral("Dialogue: 0,0:00:00.00,0:00:05.00,Default,,"
                                                      "0,0,0,,{\\bord0\\shad0\\fs120}")
                                       + edit_tags::colour(colour) + QStringLiteral("HHHH")}));
        ctx->setSizes(960, 540, 960, 540);
        const KvlRender render = ctx->render(1000);
        ASSERT_EQ(render.result, KvlResult::changed);
        const Fill fill = solidestPixel(*render.frame);
        EXPECT_NEAR(fill.alpha, colour.a, 3);
        EXPECT_NEAR(fill.r, colour.r, 8);
        EXPECT_NEAR(fill.g, colour.g, 8);
        EXPECT_NEAR(fill.b, colour.b, 8);
    }
}

} // namespace
} // namespace kolvane::test
