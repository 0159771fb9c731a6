/*
 * Connects the spelling service to the subtitle list. The row delegate gets a callback that asks
 * the service for a line's count, and each finished check repaints the viewport so the visible
 * rows ask again. paintSpellingCount draws such a count as a pill at the row's trailing end.
 */
#include "features/subtitle_list/row_spelling_count.h"

#include "common/theme/app_theme.h"
#include "core/spelling/spelling_service.h"
#include "features/subtitle_list/subtitle_list_view.h"
#include "features/subtitle_list/subtitle_list_widget.h"
#include "features/subtitle_list/subtitle_row_delegate.h"

#include <QPainter>

#include <algorithm>

namespace kolvane {

void watchSpellingCounts(SubtitleListWidget &list, SpellingService &spelling)
{
    auto *delegate = qobject_cast<SubtitleRowDelegate *>(list.view()->itemDelegate());
    // If the view's delegate is not a SubtitleRowDelegate, nothing is connected.
    if (!delegate)
        return;
    // The callback keeps a reference to the service, which therefore has to outlive the delegate.
    delegate->setSpellingCount([&spelling](const QString &id) { return spelling.countFor(id); });
    QWidget *viewport = list.view()->viewport();
    // Only the rows on screen are painted again; each asks for its count.
    QObject::connect(
        &spelling, &SpellingService::checked, viewport, [viewport] { viewport->update(); });
}

void paintSpellingCount(QPainter &painter,
                        const QRect &area,
                        Qt::LayoutDirection direction,
                        const QFont &font,
                        int count)
{
    if (count <= 0)
        return;
    QFont small = font;
    // The text is 5 px shorter than the area, and at least 9 px: an 18 px area gives 13 px.
    small.setPixelSize(std::max(9, area.height() - 5));
    small.setBold(true);
    const QString label = QString::number(count);
    const QFontMetrics metrics(small);
    // The pill is never narrower than it is tall, so a single digit gets a circle.
    const int width = std::max(area.height(), metrics.horizontalAdvance(label) + 10);
    QRect pill(0, area.top(), width, area.height());
    // The pill goes at the trailing end: the left edge in right-to-left rows, the right edge
    // otherwise.
    if (direction == Qt::RightToLeft)
        pill.moveLeft(area.left());
    else
        pill.moveRight(area.right());
    const AppThemeData &theme = AppTheme::dark();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.error);
    painter.drawRoundedRect(pill, pill.height() / 2.0, pill.height() / 2.0);
    painter.setPen(theme.background);
    painter.setFont(small);
    painter.drawText(pill, Qt::AlignCenter, label);
    painter.restore();
}

} // namespace kolvane
