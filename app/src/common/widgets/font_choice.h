#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace kolvane {

class AppLocalizations;
class CurrentLocalizations;

// Asks the user for a font family, starting at `current`; nothing when
// cancelled. The style pane and the edit dialog take one of these, so the
// real picker can be plugged in where they are made.
using ShowFontPicker
    = std::function<std::optional<QString>(QWidget *parent, const QString &current)>;

// The families of the fonts shipped with the program, in manifest order.
[[nodiscard]] QStringList shippedFontFamilies();

// A plain list of `families` in a dialog; nothing when cancelled or empty.
[[nodiscard]] std::optional<QString> pickFontFromList(QWidget *parent,
                                                      const AppLocalizations &l10n,
                                                      const QStringList &families,
                                                      const QString &current);

// The picker used when none is given: the shipped families, in the
// language in force when it opens.
[[nodiscard]] ShowFontPicker shippedFontPicker(const CurrentLocalizations &l10n);

} // namespace kolvane
