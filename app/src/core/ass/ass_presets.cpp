/*
 * Holds a fixed table of named style looks, finds them by id and turns a preset into line values.
 * applyTo sets the border style first and then writes each value into a style through
 * LineOverrides::styleWith, so presets and per-line overrides share one path for writing style
 * fields.
 */
#include "core/ass/ass_presets.h"

#include "core/ass/ass_overrides.h"

namespace kolvane {

namespace {

StylePreset preset(const char *id,
                   quint32 fill,
                   quint32 outlineColour,
                   quint32 back,
                   double outline,
                   double shadow,
                   bool bold,
                   bool box,
                   const char *font = nullptr)
{
    return {QString::fromLatin1(id),
            ArgbColor::fromArgb(fill),
            ArgbColor::fromArgb(outlineColour),
            ArgbColor::fromArgb(back),
            outline,
            shadow,
            bold,
            box,
            font ? std::optional(QString::fromUtf8(font)) : std::nullopt};
}

} // namespace

const QList<StylePreset> &StylePreset::all()
{
    // Built once on first call and returned by reference for the life of the program.
    static const QList<StylePreset> presets = {
        preset("classic", 0xFFFFFFFF, 0xFF000000, 0x80000000, 3, 0, false, false),
        preset("yellow", 0xFFFFE000, 0xFF000000, 0x80000000, 3, 0, true, false),
        preset("darkBox", 0xFFFFFFFF, 0xB3000000, 0x80000000, 8, 0, false, true),
        preset("lightBox", 0xFF000000, 0xFFFFFFFF, 0x80000000, 8, 0, false, true),
        preset("neon", 0xFFE0FFFF, 0xFF00B8D4, 0x8000E5FF, 4, 2, false, false),
        preset("boldRed", 0xFFE53935, 0xFFFFFFFF, 0x80000000, 2, 0, true, false),
        preset("softShadow", 0xFFFFFFFF, 0xFF000000, 0x99000000, 0, 3, false, false),
        preset("cinema", 0xFFFFF8E1, 0xFF000000, 0x80000000, 1, 1, false, false, "Tinos"),
        preset("comic", 0xFFFFE000, 0xFF000000, 0x80000000, 4, 0, false, false, "Bangers"),
        preset("pop", 0xFFFFFFFF, 0xFF6C5CE7, 0x80000000, 4, 2, false, false, "Luckiest Guy"),
    };
    return presets;
}

std::optional<StylePreset> StylePreset::byId(QStringView id)
{
    for (const StylePreset &p : all()) {
        // Linear search; the first preset with a matching id wins, and an unknown id gives
        // nullopt.
        if (p.id == id)
            return p;
    }
    return std::nullopt;
}

QString StylePreset::nameKey() const
{
    if (id.isEmpty())
        return QStringLiteral("stylePreset");
    // The id's first letter is capitalised: "darkBox" gives "stylePresetDarkBox", and an empty id
    // gives plain "stylePreset".
    return QStringLiteral("stylePreset") + id.front().toUpper() + id.mid(1);
}

LineValues StylePreset::values() const
{
    LineValues values = {
        {LineProperty::primaryColour, primaryColour},
        {LineProperty::outlineColour, outlineColour},
        {LineProperty::backColour, backColour},
        {LineProperty::outline, outline},
        {LineProperty::shadow, shadow},
        {LineProperty::bold, bold},
    };
    // A font is added only when the preset names one, so presets without it leave the font as it
    // was.
    if (fontName)
        values.emplace_back(LineProperty::fontName, *fontName);
    return values;
}

AssStyle StylePreset::applyTo(const AssStyle &style) const
{
    AssStyleChanges border;
    // Border style 3 for boxed presets and 1 otherwise, set before the other values are written.
    border.borderStyle = box ? 3 : 1;
    AssStyle result = style.copyWith(border);
    for (const auto &[property, value] : values())
        result = LineOverrides::styleWith(result, property, value);
    return result;
}

} // namespace kolvane
