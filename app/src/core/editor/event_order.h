#pragma once

#include "core/ass/ass_model.h"

#include <QList>

namespace kolvane {

// Restores start order after the lines at `moved` (ascending indices) got new
// times. When the other lines are still in order, the moved ones are merged
// in (linear, no full sort); lines with equal starts may end up in any order.
void placeMovedEvents(AssEventList &events, const QList<qsizetype> &moved);

} // namespace kolvane
