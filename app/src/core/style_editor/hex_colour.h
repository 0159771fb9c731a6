#pragma once

#include "core/ass/ass_model.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace kolvane {

// "#RRGGBB": the colour as web pages and design tools write it.
[[nodiscard]] QString hexColourText(ArgbColor colour);

// Reads "#RRGGBB", "RRGGBB", "#RGB" (each digit doubled) or "#RRGGBBAA",
// any case, spaces around ignored. Without an alpha part the colour keeps
// `alpha`. Nothing for anything else.
[[nodiscard]] std::optional<ArgbColor> parseHexColour(QStringView text, quint8 alpha);

} // namespace kolvane
