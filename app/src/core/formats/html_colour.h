#pragma once

#include "core/ass/ass_model.h"

#include <QStringView>

#include <optional>

namespace kolvane {

// A colour as subtitle markup writes one: "#RRGGBB", "#RGB", six hex digits
// without "#", or a common colour name, in any letter case. Nothing for
// anything else.
[[nodiscard]] std::optional<ArgbColor> htmlColour(QStringView text);

// The name of a WebVTT default colour class ("white", "lime", "cyan",
// "red", "yellow", "magenta", "blue", "black") for exactly that colour.
[[nodiscard]] std::optional<QLatin1StringView> webVttColourClass(ArgbColor colour);

} // namespace kolvane
