/*
 * Converts colours to and from hex text; the text written drops alpha and always has six
 * upper-case digits.
 */
#include "core/style_editor/hex_colour.h"

#include <algorithm>

namespace kolvane {

QString hexColourText(ArgbColor colour)
{
    // Masking to the low 24 bits drops alpha; zero padding keeps 0x00FF00 as "#00FF00".
    return QStringLiteral("#%1")
        .arg(colour.toArgb() & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<ArgbColor> parseHexColour(QStringView text, quint8 alpha)
{
    QStringView digits = text.trimmed();
    if (digits.startsWith(QLatin1Char('#')))
        digits = digits.mid(1);
    const auto isHexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return std::nullopt;
    QString full;
    if (digits.size() == 3) {
        for (const QChar c : digits)
            full += QString(2, c);
    } else if (digits.size() == 6 || digits.size() == 8) {
        full = digits.toString();
    } else {
        return std::nullopt;
    }
    bool ok = false;
    const quint32 value = full.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // Eight digits end in alpha: "#FF000080" gives a=0x80, r=0xFF, g=0, b=0. Six digits, or three
    // doubled ("F0A" becoming "FF00AA"), take the caller's alpha.
    if (full.size() == 8)
        return ArgbColor{
            quint8(value), quint8(value >> 24), quint8(value >> 16), quint8(value >> 8)};
    return ArgbColor{alpha, quint8(value >> 16), quint8(value >> 8), quint8(value)};
}

} // namespace kolvane
