/*
 * Keeps the layers in a list indexed by id, beside a paint order sorted by place; invalidate marks
 * stale each layer whose inputs share a bit with the change.
 */
#include "core/timeline/timeline_layers.h"

#include <algorithm>

namespace kolvane {

int TimelineLayerList::add(int place, TimelineInputs dependsOn)
{
    const int id = int(m_entries.size());
    m_entries.append({place, dependsOn, true});
    // upper_bound places a new layer after all layers of equal place, so ties paint in the order
    // they were added.
    const auto at = std::upper_bound(m_order.begin(), m_order.end(), place, [this](int p, int other) {
        return p < m_entries[other].place;
    });
    m_order.insert(at, id);
    return id;
}

void TimelineLayerList::invalidate(TimelineInputs changed)
{
    for (Entry &entry : m_entries) {
        if (entry.dependsOn & changed)
            entry.stale = true;
    }
}

} // namespace kolvane
