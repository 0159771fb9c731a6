#pragma once

#include <QFlags>
#include <QList>

namespace kolvane {

// What a picture of the timeline is drawn from. A layer names the inputs it
// depends on; a change to one of them makes every layer that names it draw
// its cached picture again before the next paint.
enum class TimelineInput : unsigned {
    blocks = 1U << 0,     // the placed blocks: lines, selection, lanes, zoom, bucket
    strip = 1U << 1,      // the strip's coordinates: zoom, width, bucket, length
    laneScroll = 1U << 2, // the lanes' vertical scroll
    size = 1U << 3,       // the widget's size or pixel ratio
    audio = 1U << 4,      // the waveform's peaks, gain or visibility
};
Q_DECLARE_FLAGS(TimelineInputs, TimelineInput)
Q_DECLARE_OPERATORS_FOR_FLAGS(TimelineInputs)

// The order of the timeline's layers, back to front, and which of them must
// draw their picture again. Kept apart from the painting so that adding a
// layer (the waveform, shot changes, a spectrum) touches no other layer.
class TimelineLayerList
{
public:
    // Stacking places: a layer is painted over every layer of a lower place.
    enum Place : int {
        overview = 0,
        ruler = 10,
        grid = 20,
        audio = 30, // under the blocks, over the grid
        blocks = 40,
        playhead = 50,
        frame = 60,
    };

    // Adds a layer at `place` (after those already there) and returns its id.
    int add(int place, TimelineInputs dependsOn);
    // Layer ids in paint order.
    [[nodiscard]] const QList<int> &paintOrder() const { return m_order; }
    [[nodiscard]] TimelineInputs dependsOn(int id) const { return m_entries[id].dependsOn; }

    void invalidate(TimelineInputs changed);
    // Whether the layer's cached picture must be drawn again; a new layer must.
    [[nodiscard]] bool isStale(int id) const { return m_entries[id].stale; }
    void markDrawn(int id) { m_entries[id].stale = false; }

private:
    struct Entry
    {
        int place = 0;
        TimelineInputs dependsOn;
        bool stale = true;
    };
    QList<Entry> m_entries; // by id
    QList<int> m_order;
};

} // namespace kolvane
