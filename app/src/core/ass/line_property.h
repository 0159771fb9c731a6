#pragma once

#include "core/ass/ass_model.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace kolvane {

// The properties that a single line can change away from its style. The
// member names double as text in undo labels ("line:" + name).
enum class LineProperty {
    primaryColour,
    outlineColour,
    backColour,
    outline,
    shadow,
    fontSize,
    fontName,
    alignment,
    bold,
    italic,
    underline,
    strikeOut,
    spacing,
    scaleX,
    scaleY,
    angle,
    marginL,
    marginR,
    marginV,
};

[[nodiscard]] const QList<LineProperty> &allLineProperties();
[[nodiscard]] QString linePropertyName(LineProperty property);
[[nodiscard]] std::optional<LineProperty> linePropertyFromName(QStringView name);

// What kind of value a property takes.
enum class LineValueKind { colour, number, text, integer, yesNo };
[[nodiscard]] LineValueKind lineValueKind(LineProperty property);
[[nodiscard]] bool isMarginProperty(LineProperty property);

// A property's value: a colour, a decimal number, a text, an integer or yes/no.
using LineValue = std::variant<ArgbColor, double, QString, int, bool>;

// Properties with their values, applied in list order.
using LineValues = std::vector<std::pair<LineProperty, LineValue>>;

// The value of `property` as its kind wants it. Integers and decimals are
// accepted for each other and integers for yes/no (non-zero = yes); any other
// mismatch, and a number that is not finite, gives nothing.
[[nodiscard]] std::optional<ArgbColor> lineValueColour(const LineValue &value);
[[nodiscard]] std::optional<double> lineValueNumber(const LineValue &value);
[[nodiscard]] std::optional<QString> lineValueText(const LineValue &value);
[[nodiscard]] std::optional<int> lineValueInteger(const LineValue &value);
[[nodiscard]] std::optional<bool> lineValueYesNo(const LineValue &value);

// The style's own value of a property (yes/no: the field is not 0).
[[nodiscard]] LineValue styleValue(const AssStyle &style, LineProperty property);

} // namespace kolvane
