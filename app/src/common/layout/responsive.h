#pragma once

#include <QSizeF>

class QWidget;

namespace kolvane {

// The size tests that pick the editor's layout, in logical pixels of the
// window. A size that is not a number compares false everywhere, so an
// undefined size counts as narrow.
struct Responsive
{
    [[nodiscard]] static bool isWideSize(QSizeF size);
    [[nodiscard]] static bool useRailSize(QSizeF size);
    [[nodiscard]] static bool timelineWithPreviewSize(QSizeF size);

    // The same tests on the size of the window that holds `widget`.
    [[nodiscard]] static bool isWide(const QWidget *widget);
    [[nodiscard]] static bool useRail(const QWidget *widget);
    [[nodiscard]] static bool timelineWithPreview(const QWidget *widget);

    [[nodiscard]] static QSizeF windowSize(const QWidget *widget);
};

} // namespace kolvane
