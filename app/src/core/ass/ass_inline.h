#pragma once

#include "core/ass/ass_model.h"

#include <QList>
#include <QString>

#include <optional>

namespace kolvane {

// A run of line text with the inline overrides in force where it starts.
// An absent override means the style's value applies.
struct TextSegment
{
    QString text; // never empty; "\N" and "\n" already line feeds
    std::optional<ArgbColor> primaryColour;
    std::optional<ArgbColor> outlineColour;
    std::optional<ArgbColor> backColour;
    std::optional<QString> fontName;
    std::optional<double> fontSize;
    std::optional<double> border;
    std::optional<double> shadow;
    std::optional<bool> bold;
    std::optional<bool> italic;

    friend bool operator==(const TextSegment &, const TextSegment &) = default;
};

// Splits a line's text into runs carrying the few overrides the approximate
// renderer can draw (colours, font, size, border, shadow, bold, italic).
// Every other tag is read past. Pure; never fails.
class AssInlineParser
{
public:
    [[nodiscard]] static QList<TextSegment> parse(const QString &text);
};

} // namespace kolvane
