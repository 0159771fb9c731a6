/*
 * Checks parseHexColour and hexColourText, and the typedValue rounding and clamping of style
 * sliders. parseHexColour takes the alpha to keep as its second argument. It uses that alpha
 * unless the text has eight digits, in which case the last pair is the alpha.
 */
#include "core/style_editor/hex_colour.h"
#include "core/style_editor/style_sliders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kolvane {
namespace {

TEST(HexColour, ReadsTheUsualSpellingsAndRefusesTheRest)
{
    // This alpha applies to six- and three-digit inputs. 0x80 differs from both 0xFF and the 0x40
    // in the eight-digit case, so a result shows which alpha was used.
    const quint8 kept = 0x80;
    const struct
    {
        const char *text;
        std::optional<ArgbColor> colour;
    } cases[] = {
        {"#FF8000", ArgbColor{kept, 0xFF, 0x80, 0x00}},
        {"ff8000", ArgbColor{kept, 0xFF, 0x80, 0x00}},
        {"  #0a0B0c ", ArgbColor{kept, 0x0A, 0x0B, 0x0C}},
        {"#F80", ArgbColor{kept, 0xFF, 0x88, 0x00}},
        {"#FF800040", ArgbColor{0x40, 0xFF, 0x80, 0x00}}, // alpha last, as CSS writes it
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#FF80", std::nullopt},
        {"#GG8000", std::nullopt},
        {"#FF 800", std::nullopt},
        {"#-F8000", std::nullopt},
        {"#٣٣٣", std::nullopt}, // digits of another script
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseHexColour(QString::fromUtf8(c.text), kept), c.colour) << c.text;
    // The 0x40 alpha is not written out; the text has six uppercase digits.
    EXPECT_EQ(hexColourText({0x40, 0x0A, 0xB0, 0x0C}), "#0AB00C");
}

TEST(StyleSliderTypedValue, KeepsTheStepAndTheTypedRange)
{
    // The cases expect fontSize to round to one decimal (33.36 gives 33.4, 150.04 gives 150.0) and
    // angle to whole degrees (12.6 gives 13). Out-of-range values clamp to typedMin or typedMax,
    // and NaN must still give a finite value.
    const StyleSlider &size = StyleSlider::byId(u"fontSize");
    const StyleSlider &angle = StyleSlider::byId(u"angle");
    EXPECT_DOUBLE_EQ(size.typedValue(150.04), 150.0); // beyond the slider, within reach
    EXPECT_DOUBLE_EQ(size.typedValue(33.36), 33.4);
    EXPECT_DOUBLE_EQ(size.typedValue(-5), size.typedMin);
    EXPECT_DOUBLE_EQ(angle.typedValue(12.6), 13.0);
    EXPECT_DOUBLE_EQ(angle.typedValue(1e9), angle.typedMax);
    EXPECT_TRUE(std::isfinite(size.typedValue(std::nan(""))));
}

} // namespace
} // namespace kolvane
