#pragma once

#include <QStringView>

namespace kolvane {

// Names the ASS text form cannot carry. Style and Dialogue lines are split at
// commas, so a comma inside a style or font name shifts every later field.
// "\fn" runs to the next backslash or closing brace, and libass unescapes
// nothing, so a font name holding either breaks the line's tags. A line break
// ends the line in both places.
[[nodiscard]] bool fitsStyleName(QStringView name);
// A font name that fits both a style's Fontname field and a "\fn" tag.
[[nodiscard]] bool fitsFontName(QStringView name);

} // namespace kolvane
