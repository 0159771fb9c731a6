#pragma once

#include "core/ass/ass_model.h"
#include "core/ass/line_property.h"

#include <QList>
#include <QString>

#include <optional>

namespace kolvane {

// A ready-made look: colours, outline, shadow, bold, the opaque box and maybe
// a font. Everything else of a style is left alone.
struct StylePreset
{
    QString id;
    ArgbColor primaryColour;
    ArgbColor outlineColour;
    ArgbColor backColour;
    double outline = 0;
    double shadow = 0;
    bool bold = false;
    bool box = false;
    std::optional<QString> fontName;

    // The ten built-in presets, in the order they are offered.
    [[nodiscard]] static const QList<StylePreset> &all();
    [[nodiscard]] static std::optional<StylePreset> byId(QStringView id);

    // The UI text key of the preset's name ("stylePreset" + Id).
    [[nodiscard]] QString nameKey() const;

    // What the preset sets on lines. The box is a style-only setting (border
    // style) and is not among them.
    [[nodiscard]] LineValues values() const;

    // The style with the box setting and every value applied.
    [[nodiscard]] AssStyle applyTo(const AssStyle &style) const;

    friend bool operator==(const StylePreset &, const StylePreset &) = default;
};

} // namespace kolvane
