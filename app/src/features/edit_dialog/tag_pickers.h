#pragma once

#include "core/ass/ass_model.h"

#include <QStringList>

#include <optional>

class QWidget;

namespace kolvane {

// The colour for the Color button, with alpha; nothing when cancelled.
[[nodiscard]] std::optional<ArgbColor> pickTagColour(QWidget *parent);

// One of `families` for the Font button; nothing when cancelled.
[[nodiscard]] std::optional<QString> pickTagFont(QWidget *parent, const QStringList &families);

// The families of the fonts shipped with the program, in manifest order.
[[nodiscard]] QStringList shippedFontFamilies();

} // namespace kolvane
