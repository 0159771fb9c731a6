/*
 * Reads colours written as markup text and names WebVTT colour classes. htmlColour tries a "#"
 * form first, then a name from the table, then six bare hex digits, and every result is fully
 * opaque. webVttColourClass looks only at the first eight table entries, the WebVTT classes.
 */
#include "core/formats/html_colour.h"

#include <QString>

namespace kolvane {

namespace {

struct NamedColour
{
    QLatin1StringView name;
    quint32 rgb;
};

// The first eight are WebVTT's default colour classes.
constexpr NamedColour kNamedColours[] = {
    {QLatin1StringView("white"), 0xFFFFFF},     {QLatin1StringView("lime"), 0x00FF00},
    {QLatin1StringView("cyan"), 0x00FFFF},      {QLatin1StringView("red"), 0xFF0000},
    {QLatin1StringView("yellow"), 0xFFFF00},    {QLatin1StringView("magenta"), 0xFF00FF},
    {QLatin1StringView("blue"), 0x0000FF},      {QLatin1StringView("black"), 0x000000},
    {QLatin1StringView("aqua"), 0x00FFFF},      {QLatin1StringView("fuchsia"), 0xFF00FF},
    {QLatin1StringView("green"), 0x008000},     {QLatin1StringView("gray"), 0x808080},
    {QLatin1StringView("grey"), 0x808080},      {QLatin1StringView("silver"), 0xC0C0C0},
    {QLatin1StringView("maroon"), 0x800000},    {QLatin1StringView("navy"), 0x000080},
    {QLatin1StringView("olive"), 0x808000},     {QLatin1StringView("purple"), 0x800080},
    {QLatin1StringView("teal"), 0x008080},      {QLatin1StringView("orange"), 0xFFA500},
    {QLatin1StringView("pink"), 0xFFC0CB},      {QLatin1StringView("gold"), 0xFFD700},
    {QLatin1StringView("brown"), 0xA52A2A},     {QLatin1StringView("violet"), 0xEE82EE},
    {QLatin1StringView("lightblue"), 0xADD8E6}, {QLatin1StringView("lightgreen"), 0x90EE90},
    {QLatin1StringView("darkred"), 0x8B0000},   {QLatin1StringView("darkblue"), 0x00008B},
    {QLatin1StringView("lightgray"), 0xD3D3D3}, {QLatin1StringView("lightgrey"), 0xD3D3D3},
    {QLatin1StringView("darkgray"), 0xA9A9A9},  {QLatin1StringView("darkgrey"), 0xA9A9A9},
};
// The number of WebVTT classes at the head of kNamedColours; webVttColourClass scans only these.
constexpr int kWebVttClasses = 8;

// Sets the alpha byte to 0xFF, so 0x00FF00 becomes 0xFF00FF00.
ArgbColor opaque(quint32 rgb)
{
    return ArgbColor::fromArgb(0xFF000000u | rgb);
}

std::optional<quint32> hexDigits(QStringView digits)
{
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    // toUInt would accept a sign and white space; colours hold digits only.
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return std::nullopt;
    }
    // Every character was checked as a hex digit, so the parse reads them all; six digits fit in
    // 24 bits.
    const uint value = digits.toUInt(nullptr, 16);
    if (digits.size() == 6)
        return value;
    // Each short digit is doubled by multiplying by 0x11: "F80" gives FF, 88 and 00, so 0xFF8800.
    const quint32 r = (value >> 8) & 0xF;
    const quint32 g = (value >> 4) & 0xF;
    const quint32 b = value & 0xF;
    return (r * 0x11) << 16 | (g * 0x11) << 8 | (b * 0x11);
}

} // namespace

std::optional<ArgbColor> htmlColour(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.startsWith(u'#')) {
        // After "#" only the hex forms are tried, so "#red" gives nothing.
        const auto rgb = hexDigits(trimmed.sliced(1));
        return rgb ? std::optional(opaque(*rgb)) : std::nullopt;
    }
    for (const NamedColour &named : kNamedColours) {
        if (trimmed.compare(named.name, Qt::CaseInsensitive) == 0)
            return opaque(named.rgb);
    }
    // Bare hex counts only with six digits and only when no name matched, so "123" gives nothing.
    if (trimmed.size() == 6) {
        if (const auto rgb = hexDigits(trimmed))
            return opaque(*rgb);
    }
    return std::nullopt;
}

std::optional<QLatin1StringView> webVttColourClass(ArgbColor colour)
{
    for (int i = 0; i < kWebVttClasses; ++i) {
        // Only the first eight entries are searched, so that colour is named "cyan", never the
        // later "aqua".
        if (opaque(kNamedColours[i].rgb) == colour)
            return kNamedColours[i].name;
    }
    return std::nullopt;
}

} // namespace kolvane
