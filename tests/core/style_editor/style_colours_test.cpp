/*
 * Tests palette lookup and the readable colour text. paletteIndexOf compares only the RGB part.
 * humanColor adds the opacity text from the callback only when the alpha rounds below 100 percent.
 */
#include "core/style_editor/style_colours.h"

#include <gtest/gtest.h>

namespace kolvane {
namespace {

// Formatter passed to humanColor to render the percentage.
QString percentText(int percent)
{
    return QString::number(percent) + QStringLiteral("% opaque");
}

TEST(StyleColours, PaletteMatchIgnoresAlphaAndSwatchesKeepIt)
{
    const ArgbColor halfWhite = ArgbColor::fromArgb(0x80FFFFFF);
    EXPECT_EQ(paletteIndexOf(halfWhite), 0);
    // Swatch 1 takes the current colour's 0x80 alpha.
    EXPECT_EQ(paletteColourKeepingAlpha(1, halfWhite), ArgbColor::fromArgb(0x80000000));
    EXPECT_EQ(paletteIndexOf(ArgbColor::fromArgb(0xFF6C5CE7)), 6);
    EXPECT_EQ(paletteIndexOf(ArgbColor::fromArgb(0xFF123456)), std::nullopt);
}

TEST(StyleColours, HumanColorShowsOpacityOnlyWhenSeeThrough)
{
    // 0x80 is 128/255, which shows as 50 percent. 0xFE is 254/255, which rounds to 100, so no
    // opacity is shown.
    const std::pair<quint32, QString> cases[] = {
        {0xFFFFE000, "#FFE000"},
        {0x80000000, "#000000 \u00B7 50% opaque"},
        {0x00ABCDEF, "#ABCDEF \u00B7 0% opaque"},
        {0xFE0A0B0C, "#0A0B0C"}, // rounds to 100 %
    };
    for (const auto &[argb, expected] : cases)
        EXPECT_EQ(humanColor(ArgbColor::fromArgb(argb), percentText), expected);
}

} // namespace
} // namespace kolvane
