#pragma once

#include "core/ass/ass_model.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QFontMetricsF;
class QPainter;

namespace kolvane {

class CurrentLocalizations;

// Text whose digits each take the advance of the widest digit, so a running
// clock keeps its width and its place: proportional digits make it shake.
[[nodiscard]] double tabularWidth(const QFontMetricsF &metrics, const QString &text);
// Draws `text` so laid out, centred in `box`.
void drawTabular(QPainter &p, const QFontMetricsF &metrics, const QRectF &box, const QString &text);

// "Start 00:01.20 · End 00:02.50 · Duration 00:01.30".
[[nodiscard]] QString dragLabelText(const CurrentLocalizations &l10n, const AssEvent &line);
// Start, end, duration and the line's text, one to a row.
[[nodiscard]] QString blockToolTipText(const CurrentLocalizations &l10n, const AssEvent &line);

// The small label beside the pointer while a block or an edge is dragged,
// kept inside `bounds`.
void paintDragLabel(
    QPainter &p, const QFont &base, QPointF pointer, const QRectF &bounds, const QString &text);

// The line's start, when it fits after `labelWidth` in `room`; else empty.
[[nodiscard]] QString startTextThatFits(const QFontMetricsF &metrics,
                                        const AssEvent &line,
                                        double labelWidth,
                                        double room);

} // namespace kolvane
