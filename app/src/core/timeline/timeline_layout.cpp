/*
 * Pure timeline geometry and time formatting, with no state shared between calls. Lanes come from
 * greedy first fit over lines ordered by start, then end. The other functions derive the project
 * length, time-to-pixel mapping around a centred time, fit zoom and ruler steps, plus time labels
 * and shading rectangles.
 */
#include "core/timeline/timeline_layout.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace kolvane {
namespace {

using namespace std::chrono_literals;

constexpr double kMinFitZoom = 0.01;
constexpr double kMaxFitZoom = 400.0;
constexpr Microseconds kEmptyProject = 120s;
constexpr Microseconds kProjectTail = 5s;
constexpr qint64 kRulerCandidatesMs[]
    = {100, 500, 1000, 2000, 5000, 10000, 15000, 30000, 60000, 120000, 300000, 600000};

[[nodiscard]] double seconds(Microseconds t)
{
    return double(t.count()) / 1e6;
}

// The first candidate step of at least `minPx` pixels that is a multiple of `multipleMs`.
[[nodiscard]] qint64 pickStepMs(double pps, double minPx, qint64 multipleMs)
{
    for (const qint64 s : kRulerCandidatesMs) {
        if (s % multipleMs == 0 && double(s) / 1000.0 * pps >= minPx)
            return s;
    }
    // Past the largest candidate, steps are whole multiples of 600 s: at 0.001 px/s and minPx 8, 8
    // 000 000 ms are needed, ceil(8000000 / 600000) = 14, so 8 400 000 ms.
    constexpr qint64 last = kRulerCandidatesMs[std::size(kRulerCandidatesMs) - 1];
    const double needed = std::ceil(minPx / pps * 1000.0 / double(last));
    return last * std::max<qint64>(1, qint64(needed));
}

[[nodiscard]] QString twoDigits(qint64 n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString TimeWindow::toString() const
{
    return QStringLiteral("TimeWindow(%1, %2)").arg(start.count()).arg(end.count());
}

namespace {

template<typename Lines>
LaneLayout lanesInOrder(const Lines &sorted)
{
    LaneLayout layout;
    layout.laneOf.reserve(sorted.size());
    QList<AssTime> laneEnds;
    for (const AssEvent &line : sorted) {
        // Takes the lowest-indexed lane whose last line has ended, so lanes fill from the top.
        const auto free = std::find_if(
            laneEnds.begin(), laneEnds.end(), [&](AssTime end) { return end <= line.start(); });
        if (free != laneEnds.end()) {
            *free = line.end();
            layout.laneOf.insert(line.id(), int(free - laneEnds.begin()));
        } else {
            // No lane is free, so a new one opens below the others; laneCount ends as the most
            // lines overlapping at any instant.
            laneEnds.append(line.end());
            layout.laneOf.insert(line.id(), int(laneEnds.size() - 1));
        }
    }
    layout.laneCount = int(laneEnds.size());
    return layout;
}

} // namespace

LaneLayout assignLanes(const AssEventList &events)
{
    const auto byStartThenEnd = [](const AssEvent &a, const AssEvent &b) {
        return a.start() != b.start() ? a.start() < b.start() : a.end() < b.end();
    };
    // A document's lines are in order of start already, nearly always of
    // end too: then there is nothing to sort or copy.
    if (std::is_sorted(events.cbegin(), events.cend(), byStartThenEnd))
        return lanesInOrder(events);
    // stable_sort keeps document order among lines with equal start and end, so the same input
    // always gives the same lanes.
    QList<AssEvent> sorted = events.toList();
    std::stable_sort(sorted.begin(), sorted.end(), byStartThenEnd);
    return lanesInOrder(sorted);
}

Microseconds projectLength(const AssEventList &events, std::optional<Microseconds> videoDuration)
{
    Microseconds maxEnd{0};
    for (const AssEvent &line : events)
        maxEnd = std::max<Microseconds>(maxEnd, line.end());
    // A positive video duration replaces the tail: the result is the larger of the latest end and
    // the video, with no 5 s added.
    if (videoDuration && *videoDuration > Microseconds{0})
        return std::max(maxEnd, *videoDuration);
    if (events.isEmpty())
        return kEmptyProject;
    return maxEnd + kProjectTail;
}

double timeToX(Microseconds t, Microseconds center, double pps, double width)
{
    // center maps to width / 2; 2 s after center at 50 px/s in an 800 px view gives 2 * 50 + 400 =
    // 500.
    return seconds(t - center) * pps + width / 2.0;
}

TimeWindow visibleWindow(Microseconds center, double pps, double width)
{
    // Half the view in time, rounded to the microsecond: 800 px at 100 px/s gives 4 s on each side
    // of center.
    const Microseconds half{qint64(std::round(width / 2.0 / pps * 1e6))};
    return {center - half, center + half};
}

double fitPxPerSecond(Microseconds length, double width)
{
    // Lengths under 0.1 s count as 0.1 s, so there is no division by zero; 600 s in 1200 px gives
    // 1 px/s, inside the 0.01 to 400 clamp.
    const double s = std::max(seconds(length), 0.1);
    return std::clamp(width / (2.0 * s), kMinFitZoom, kMaxFitZoom);
}

RulerSteps rulerSteps(double pps)
{
    // At 100 px/s, 100 ms spans 10 px, so minor is 100 ms; major needs 64 px and a multiple of
    // 100, so 500 ms (50 px) fails and 1000 ms wins.
    const qint64 minor = pickStepMs(pps, 8, 1);
    const qint64 major = pickStepMs(pps, 64, minor);
    return {std::chrono::milliseconds(major), std::chrono::milliseconds(minor)};
}

QString formatRulerLabel(Microseconds t, bool showHours, bool showTenths)
{
    const qint64 us = t.count();
    const qint64 totalSeconds = us / 1'000'000;
    // The leading field is not padded, and without hours the minutes keep counting past 59: 3725 s
    // reads 62:05, or 1:02:05 with hours.
    QString text = showHours ? QStringLiteral("%1:%2:")
                                   .arg(totalSeconds / 3600)
                                   .arg(twoDigits(totalSeconds / 60 % 60))
                             : QStringLiteral("%1:").arg(totalSeconds / 60);
    text += twoDigits(totalSeconds % 60);
    // Tenths come from the 100 ms digit: 1 750 000 us gives 0:01.7.
    if (showTenths)
        text += QLatin1Char('.') + QString::number(us / 100'000 % 10);
    return text;
}

QString formatTimelineTime(Microseconds t, bool showHours)
{
    // Negative times read as zero; the tail holds hundredths: 61 234 567 us gives 1:01.23.
    const qint64 us = std::max<qint64>(t.count(), 0);
    const qint64 totalSeconds = us / 1'000'000;
    const QString tail
        = twoDigits(totalSeconds % 60) + QLatin1Char('.') + twoDigits(us / 10'000 % 100);
    if (showHours) {
        return QStringLiteral("%1:%2:")
                   .arg(totalSeconds / 3600)
                   .arg(twoDigits(totalSeconds / 60 % 60))
               + tail;
    }
    return QStringLiteral("%1:").arg(totalSeconds / 60) + tail;
}

QString fmtShort(Microseconds t)
{
    const qint64 us = std::max<qint64>(t.count(), 0);
    const qint64 totalSeconds = us / 1'000'000;
    // Minutes wrap at 60 with no hours field, so both 3725 s and 125 s read 02:05.
    return twoDigits(totalSeconds / 60 % 60) + QLatin1Char(':') + twoDigits(totalSeconds % 60)
           + QLatin1Char('.') + twoDigits(us / 10'000 % 100);
}

bool showsHours(Microseconds length)
{
    return length >= std::chrono::hours(1);
}

QList<QRectF> shadeOutsideRects(QSizeF size, double x0, double xEnd)
{
    QList<QRectF> rects;
    // The left shade runs from 0 to x0, capped at the width when time 0 lies right of the view.
    if (x0 > 0)
        rects.append(QRectF(0, 0, std::min(x0, size.width()), size.height()));
    if (xEnd < size.width()) {
        // When the project end lies left of the view, left is 0 and the whole canvas is shaded.
        const double left = std::max(xEnd, 0.0);
        rects.append(QRectF(left, 0, size.width() - left, size.height()));
    }
    return rects;
}

Microseconds durationForPx(double dx, double pps)
{
    // A negative dx gives a negative duration; 25 px at 100 px/s is 250 000 us.
    return Microseconds{qint64(std::round(dx / pps * 1e6))};
}

} // namespace kolvane
