#pragma once

#include "core/ass/ass_model.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace kolvane {

// The ten colours every colour strip offers, in order; 6 is the program's accent.
inline constexpr std::array<quint32, 10> kStripPalette{0xFFFFFFFF,
                                                       0xFF000000,
                                                       0xFFFFE000,
                                                       0xFFFF9800,
                                                       0xFFE53935,
                                                       0xFFEC407A,
                                                       0xFF6C5CE7,
                                                       0xFF1E88E5,
                                                       0xFF00E5FF,
                                                       0xFF43A047};

// The palette entry with the colour's red, green and blue (alpha is ignored).
[[nodiscard]] std::optional<int> paletteIndexOf(ArgbColor colour);
// Palette entry `index` at the opacity of `current`: a swatch keeps the opacity.
[[nodiscard]] ArgbColor paletteColourKeepingAlpha(int index, ArgbColor current);

// The opacity in whole percent.
[[nodiscard]] int opacityPercent(ArgbColor colour);
// "#RRGGBB", followed for a see-through colour by " · " and `opacityText` of
// the percentage ("50% opaque").
[[nodiscard]] QString humanColor(ArgbColor colour,
                                 const std::function<QString(int percent)> &opacityText);

} // namespace kolvane
