/*
 * Builds and draws the timeline's small time texts: clock widths that hold still, the start, end
 * and duration strings for drag labels and tooltips, the floating drag label itself, and a start
 * time that appears only when it fits. tabularWidth and drawTabular both walk the text one
 * character at a time, and every digit gets the widest digit's advance. dragLabelText and
 * blockToolTipText both come from timesOf and differ only in the separator.
 */
#include "features/timeline/timeline_time_texts.h"

#include "common/theme/app_theme.h"
#include "core/l10n/current_localizations.h"
#include "core/timeline/timeline_layout.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace kolvane {
namespace {

// Scans '0' to '9' and keeps the largest advance; every digit cell in this font takes that width.
double digitAdvance(const QFontMetricsF &metrics)
{
    double widest = 0;
    for (char c = '0'; c <= '9'; ++c)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(c)));
    return widest;
}

// Only digits are widened; a colon, dot or letter keeps its own advance.
double advanceOf(const QFontMetricsF &metrics, QChar c, double digit)
{
    return c.isDigit() ? digit : metrics.horizontalAdvance(c);
}

// The duration is clamped at zero, so a line whose end lies before its start shows a duration of
// zero, not a negative time.
QString timesOf(const CurrentLocalizations &l10n, const AssEvent &line, const QString &separator)
{
    const Microseconds length = std::max(AssTime(0), line.end() - line.start());
    return l10n.text("start") + QLatin1Char(' ') + fmtShort(line.start()) + separator
           + l10n.text("end") + QLatin1Char(' ') + fmtShort(line.end()) + separator
           + l10n.text("lineDuration") + QLatin1Char(' ') + fmtShort(length);
}

} // namespace

// Sums the widths per character: for "01:02.50", six digits count as six widest-digit advances and
// the colon and dot as their own.
double tabularWidth(const QFontMetricsF &metrics, const QString &text)
{
    const double digit = digitAdvance(metrics);
    double width = 0;
    for (const QChar c : text)
        width += advanceOf(metrics, c, digit);
    return width;
}

// Starts at the box centre minus half the tabular width, then draws each character alone, centred
// in its own cell, so each digit sits in a fixed slot.
void drawTabular(QPainter &p, const QFontMetricsF &metrics, const QRectF &box, const QString &text)
{
    const double digit = digitAdvance(metrics);
    double x = box.center().x() - tabularWidth(metrics, text) / 2;
    for (const QChar c : text) {
        const double cell = advanceOf(metrics, c, digit);
        p.drawText(QRectF(x, box.top(), cell, box.height()), Qt::AlignCenter, QString(c));
        x += cell;
    }
}

QString dragLabelText(const CurrentLocalizations &l10n, const AssEvent &line)
{
    return timesOf(l10n, line, QStringLiteral("  ·  "));
}

QString blockToolTipText(const CurrentLocalizations &l10n, const AssEvent &line)
{
    const QString text = line.plainText().trimmed();
    const QString times = timesOf(l10n, line, QStringLiteral("\n"));
    // The text is trimmed first, so an empty or whitespace-only line gives just the three time
    // rows.
    return text.isEmpty() ? times : times + QLatin1Char('\n') + text;
}

void paintDragLabel(
    QPainter &p, const QFont &base, QPointF pointer, const QRectF &bounds, const QString &text)
{
    // A fixed 10-point size taken from the widget's font; the box adds 16 pixels of width and 8 of
    // height as padding around the text.
    QFont font = base;
    font.setPointSizeF(10);
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text) + 16, metrics.height() + 8);
    // Above and right of the pointer, pushed back inside when it would leave.
    QRectF box(QPointF(pointer.x() + 12, pointer.y() - size.height() - 10), size);
    // The std::max keeps the upper limit from dropping below the lower one when the box is wider
    // than `bounds`, so the box then sits at the left edge. With a 100-pixel box, bounds from 0 to
    // 600 and the pointer at x 590, the box starts at 602 and is pulled back to 500.
    box.moveLeft(std::clamp(
        box.left(), bounds.left(), std::max(bounds.left(), bounds.right() - size.width())));
    box.moveTop(std::clamp(
        box.top(), bounds.top(), std::max(bounds.top(), bounds.bottom() - size.height())));
    // save and restore keep the pen, brush, font and antialiasing from leaking into whatever the
    // caller paints next.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const AppThemeData &theme = AppTheme::dark();
    p.setBrush(theme.surfaceHigh);
    p.drawRoundedRect(box, 6, 6);
    p.setFont(font);
    p.setPen(theme.onSurface);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

QString startTextThatFits(const QFontMetricsF &metrics,
                          const AssEvent &line,
                          double labelWidth,
                          double room)
{
    const QString start = fmtShort(line.start());
    const double gap = 8;
    // The start time appears only when the label, an 8-pixel gap and the time all fit: with a
    // 40-pixel label and a 50-pixel time, a room of 98 shows it and a room of 97 returns an empty
    // string.
    return labelWidth + gap + metrics.horizontalAdvance(start) <= room ? start : QString();
}

} // namespace kolvane
