#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace kolvane::row_painting {

// The fonts of a row, derived from the view's font so that size hints and
// painting agree.
[[nodiscard]] QFont titleFont(const QFont &base);
[[nodiscard]] QFont smallFont(const QFont &base);

// Draws `text` wrapped into at most `maxLines` lines inside `rect`, the last
// one cut with an ellipsis when more is left. Line feeds break lines.
// Returns the height used.
int drawClampedText(QPainter *painter,
                    const QRect &rect,
                    const QString &text,
                    const QFont &font,
                    int maxLines,
                    Qt::LayoutDirection direction);

// How many lines (at most `maxLines`) `text` takes at `width`.
[[nodiscard]] int lineCount(const QString &text, const QFont &font, int width, int maxLines);

void drawCheckBox(QPainter *painter,
                  const QRect &box,
                  bool checked,
                  const QColor &accent,
                  const QColor &mark,
                  const QColor &border);

} // namespace kolvane::row_painting
