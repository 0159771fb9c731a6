/*
 * Maps each per-line property to its name and value kind through one table indexed by the enum,
 * and converts the loosely typed LineValue variant into the type a kind needs. The name and kind
 * lookups read the table row at the enum's numeric position, so the table must list the properties
 * in enum declaration order. allLineProperties and name lookup walk it in that same order. The
 * lineValue converters accept close types, such as an int for a number or for yes/no, and give
 * nothing otherwise. styleValue reads a style's own field in the same variant shape.
 */
#include "core/ass/line_property.h"

#include <cmath>
#include <limits>

namespace kolvane {

namespace {

struct PropertyInfo
{
    LineProperty property;
    const char *name;
    LineValueKind kind;
};

// Keep exactly one row per enum member, in declaration order: infoOf indexes this array by the
// enum's numeric value, so a missing or reordered row hands back the wrong name and kind for every
// later property.
constexpr PropertyInfo kProperties[] = {
    {LineProperty::primaryColour, "primaryColour", LineValueKind::colour},
    {LineProperty::outlineColour, "outlineColour", LineValueKind::colour},
    {LineProperty::backColour, "backColour", LineValueKind::colour},
    {LineProperty::outline, "outline", LineValueKind::number},
    {LineProperty::shadow, "shadow", LineValueKind::number},
    {LineProperty::fontSize, "fontSize", LineValueKind::number},
    {LineProperty::fontName, "fontName", LineValueKind::text},
    {LineProperty::alignment, "alignment", LineValueKind::integer},
    {LineProperty::bold, "bold", LineValueKind::yesNo},
    {LineProperty::italic, "italic", LineValueKind::yesNo},
    {LineProperty::underline, "underline", LineValueKind::yesNo},
    {LineProperty::strikeOut, "strikeOut", LineValueKind::yesNo},
    {LineProperty::spacing, "spacing", LineValueKind::number},
    {LineProperty::scaleX, "scaleX", LineValueKind::number},
    {LineProperty::scaleY, "scaleY", LineValueKind::number},
    {LineProperty::angle, "angle", LineValueKind::number},
    {LineProperty::marginL, "marginL", LineValueKind::integer},
    {LineProperty::marginR, "marginR", LineValueKind::integer},
    {LineProperty::marginV, "marginV", LineValueKind::integer},
};

const PropertyInfo &infoOf(LineProperty property)
{
    return kProperties[static_cast<int>(property)];
}

} // namespace

const QList<LineProperty> &allLineProperties()
{
    // Built once on first call and shared afterwards; it holds the properties in table order,
    // which is also enum order.
    static const QList<LineProperty> all = [] {
        QList<LineProperty> list;
        for (const auto &info : kProperties)
            list << info.property;
        return list;
    }();
    return all;
}

QString linePropertyName(LineProperty property)
{
    return QString::fromLatin1(infoOf(property).name);
}

// Exact, case-sensitive comparison against each table name, so an unknown or differently cased
// name such as "FontSize" gives nothing.
std::optional<LineProperty> linePropertyFromName(QStringView name)
{
    for (const auto &info : kProperties) {
        if (name == QLatin1String(info.name))
            return info.property;
    }
    return std::nullopt;
}

LineValueKind lineValueKind(LineProperty property)
{
    return infoOf(property).kind;
}

bool isMarginProperty(LineProperty property)
{
    return property == LineProperty::marginL || property == LineProperty::marginR
           || property == LineProperty::marginV;
}

std::optional<ArgbColor> lineValueColour(const LineValue &value)
{
    if (const auto *colour = std::get_if<ArgbColor>(&value))
        return *colour;
    return std::nullopt;
}

// A finite double comes back as is, and an int widens exactly, so 3 gives 3.0. Infinite and NaN
// doubles, and every other alternative, give nothing.
std::optional<double> lineValueNumber(const LineValue &value)
{
    if (const auto *number = std::get_if<double>(&value))
        return std::isfinite(*number) ? std::optional(*number) : std::nullopt;
    if (const auto *integer = std::get_if<int>(&value))
        return double(*integer);
    return std::nullopt;
}

std::optional<QString> lineValueText(const LineValue &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    return std::nullopt;
}

std::optional<int> lineValueInteger(const LineValue &value)
{
    if (const auto *integer = std::get_if<int>(&value))
        return *integer;
    if (const auto *number = std::get_if<double>(&value)) {
        if (!std::isfinite(*number))
            return std::nullopt;
        // std::round rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. A value such as
        // 3e9 still lies outside int after rounding and gives nothing instead of overflowing the
        // cast.
        const double rounded = std::round(*number);
        if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(rounded);
    }
    return std::nullopt;
}

// A double is not taken for yes/no; only a bool or an int is.
std::optional<bool> lineValueYesNo(const LineValue &value)
{
    if (const auto *yes = std::get_if<bool>(&value))
        return *yes;
    if (const auto *integer = std::get_if<int>(&value))
        return *integer != 0;
    return std::nullopt;
}

LineValue styleValue(const AssStyle &style, LineProperty property)
{
    switch (property) {
    case LineProperty::primaryColour:
        return style.primaryColour;
    case LineProperty::outlineColour:
        return style.outlineColour;
    case LineProperty::backColour:
        return style.backColour;
    case LineProperty::outline:
        return style.outline;
    case LineProperty::shadow:
        return style.shadow;
    case LineProperty::fontSize:
        return style.fontSize;
    case LineProperty::fontName:
        return style.fontName;
    case LineProperty::alignment:
        return style.alignment;
    case LineProperty::bold:
        // The style keeps these flags as numbers, so any non-zero value, such as -1, becomes yes.
        return style.bold != 0;
    case LineProperty::italic:
        return style.italic != 0;
    case LineProperty::underline:
        return style.underline != 0;
    case LineProperty::strikeOut:
        return style.strikeOut != 0;
    case LineProperty::spacing:
        return style.spacing;
    case LineProperty::scaleX:
        return style.scaleX;
    case LineProperty::scaleY:
        return style.scaleY;
    case LineProperty::angle:
        return style.angle;
    case LineProperty::marginL:
        return style.marginL;
    case LineProperty::marginR:
        return style.marginR;
    case LineProperty::marginV:
        return style.marginV;
    }
    // Reached only for a value outside the enum's members, and gives the int alternative 0.
    return 0;
}

} // namespace kolvane
