/*
 * Matches colours against the strip palette and formats them for people, keeping opacity apart
 * from the red, green and blue that a swatch sets.
 */
#include "core/style_editor/style_colours.h"

#include <cmath>

namespace kolvane {

std::optional<int> paletteIndexOf(ArgbColor colour)
{
    for (int i = 0; i < int(kStripPalette.size()); ++i) {
        const ArgbColor entry = ArgbColor::fromArgb(kStripPalette[i]);
        if (entry.r == colour.r && entry.g == colour.g && entry.b == colour.b)
            return i;
    }
    return std::nullopt;
}

ArgbColor paletteColourKeepingAlpha(int index, ArgbColor current)
{
    // std::array::at throws std::out_of_range for an index outside 0 to 9.
    ArgbColor colour = ArgbColor::fromArgb(kStripPalette.at(index));
    colour.a = current.a;
    return colour;
}

int opacityPercent(ArgbColor colour)
{
    // Rounded to nearest: alpha 128 gives 50; alpha 254 gives 99.6, so 100, and humanColor then
    // adds no opacity text.
    return int(std::lround(colour.a / 255.0 * 100));
}

QString humanColor(ArgbColor colour, const std::function<QString(int percent)> &opacityText)
{
    const auto hex = [](quint8 channel) {
        return QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0')).toUpper();
    };
    QString text = QLatin1Char('#') + hex(colour.r) + hex(colour.g) + hex(colour.b);
    const int percent = opacityPercent(colour);
    if (percent < 100)
        text += QStringLiteral(" \u00B7 ") + opacityText(percent);
    return text;
}

} // namespace kolvane
