#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace kolvane {

// The program's icons: the SVGs shipped under :/kolvane/icons, drawn in one
// colour at whatever size is asked, so they stay sharp at every scale.
// Without a colour they take the application palette's text colour when they
// are painted, dimmed for disabled buttons. `name` is the file name without
// ".svg" ("undo", "delete"); an unknown name gives an empty icon.
[[nodiscard]] QIcon appIcon(const QString &name);
[[nodiscard]] QIcon appIcon(const QString &name, const QColor &color);

} // namespace kolvane
