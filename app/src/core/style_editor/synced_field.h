#pragma once

#include <QString>

#include <optional>

namespace kolvane {

// A text field that follows a value changed elsewhere (undo, another line
// selected) but never while the user is typing in it: the text the field
// should take now, or nothing when it keeps its own.
[[nodiscard]] inline std::optional<QString>
syncedText(const QString &fieldText, bool fieldHasFocus, const QString &value)
{
    if (fieldHasFocus || fieldText == value)
        return std::nullopt;
    return value;
}

} // namespace kolvane
