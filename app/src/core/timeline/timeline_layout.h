#pragma once

#include "core/ass/ass_model.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>

#include <chrono>
#include <optional>

// The timeline's geometry and time texts: pure functions of their arguments,
// shared by the surface, its blocks and the pane.
//
// `pps` is the zoom in logical pixels per second of media; `width` the width
// of the visible timeline; `center` the time shown at the middle of the view.

namespace kolvane {

using Microseconds = std::chrono::microseconds;

// The span of media time that is visible. It may start before 0 and end after
// the project.
struct TimeWindow
{
    Microseconds start{0};
    Microseconds end{0};

    friend bool operator==(const TimeWindow &, const TimeWindow &) = default;
    [[nodiscard]] QString toString() const;
};

struct LaneLayout
{
    int laneCount = 0;
    QHash<QString, int> laneOf{}; // line id -> lane, 0 is the top lane
};

struct RulerSteps
{
    Microseconds major{0};
    Microseconds minor{0};
};

// Greedy first fit: a line that starts exactly when another ends shares its lane.
[[nodiscard]] LaneLayout assignLanes(const AssEventList &events);
// The latest end plus 5 s, or the video when that is longer; 120 s when empty.
[[nodiscard]] Microseconds projectLength(const AssEventList &events,
                                         std::optional<Microseconds> videoDuration = std::nullopt);
[[nodiscard]] double timeToX(Microseconds t, Microseconds center, double pps, double width);
[[nodiscard]] TimeWindow visibleWindow(Microseconds center, double pps, double width);
// The smallest zoom: the whole project spans half the view, so both its ends
// can be brought to the centred playhead.
[[nodiscard]] double fitPxPerSecond(Microseconds length, double width);
[[nodiscard]] RulerSteps rulerSteps(double pps);

// All three cut digits off rather than round.
[[nodiscard]] QString formatRulerLabel(Microseconds t, bool showHours, bool showTenths);
[[nodiscard]] QString formatTimelineTime(Microseconds t, bool showHours);
[[nodiscard]] QString fmtShort(Microseconds t);

// Whether times need an hours field: the project lasts an hour or more.
[[nodiscard]] bool showsHours(Microseconds length);

// The parts of a `size` canvas before time 0 (x0) and after the project end
// (xEnd), which the ruler and the grid darken.
[[nodiscard]] QList<QRectF> shadeOutsideRects(QSizeF size, double x0, double xEnd);

// Pixels to time at a zoom, rounded to the microsecond.
[[nodiscard]] Microseconds durationForPx(double dx, double pps);

} // namespace kolvane
