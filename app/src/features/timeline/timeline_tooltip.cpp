/*
 * Shows the hovered block's times and text as a tooltip, or hides any tooltip when no block lies
 * under the pointer.
 */
#include "features/timeline/timeline_time_texts.h"
#include "features/timeline/timeline_widget.h"

#include <QToolTip>

namespace kolvane {

void TimelineWidget::showBlockToolTip(const QPoint &pos, const QPoint &globalPos)
{
    Press part = Press::surface;
    // Points above trackTop lie in the overview or the ruler, so they skip the hit test.
    const BlockPlacement *block = pos.y() >= trackTop() ? blockAt(pos, &part) : nullptr;
    if (!block) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(globalPos, blockToolTipText(m_l10n, block->line), this);
}

} // namespace kolvane
