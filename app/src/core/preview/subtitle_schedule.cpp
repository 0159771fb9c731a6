/*
 * Finds, for a subtitle document, the stretches of time over which the rendered subtitles cannot
 * change. The constructor gathers each shown line's start and end into a sorted, deduplicated
 * boundary list and merges the spans of animated lines into disjoint intervals. spanAt answers by
 * binary search over both lists, and sameLook compares the spans of two times.
 */
#include "core/preview/subtitle_schedule.h"

#include <QRegularExpression>

#include <algorithm>

namespace kolvane {

bool isMovingLine(const AssEvent &line)
{
    // Static, so it is compiled once; it matches \t(, \fad(, \fade(, \move( and karaoke tags such
    // as \k12 or \kf12.
    static const QRegularExpression moving(
        QStringLiteral(R"(\\(t\s*\(|fade?\s*\(|move\s*\(|[kK][fo]?\d|[kK]\d))"));
    return !line.effect().trimmed().isEmpty() || line.text().contains(moving);
}

SubtitleSchedule::SubtitleSchedule(const AssDocument &document)
{
    std::vector<std::pair<qint64, qint64>> moving;
    for (const AssEvent &line : document.events()) {
        if (line.isComment() || line.end() <= line.start())
            continue;
        const qint64 start = line.start().count();
        const qint64 end = line.end().count();
        m_bounds.push_back(start);
        m_bounds.push_back(end);
        if (isMovingLine(line))
            moving.emplace_back(start, end);
    }
    std::sort(m_bounds.begin(), m_bounds.end());
    m_bounds.erase(std::unique(m_bounds.begin(), m_bounds.end()), m_bounds.end());
    std::sort(moving.begin(), moving.end());
    // After sorting by start, touching or overlapping spans merge: [0,500) and [500,900) become
    // [0,900).
    for (const auto &span : moving) {
        if (!m_moving.empty() && span.first <= m_moving.back().second)
            m_moving.back().second = std::max(m_moving.back().second, span.second);
        else
            m_moving.push_back(span);
    }
}

SubtitleSchedule::Span SubtitleSchedule::spanAt(qint64 timeMs) const
{
    const auto moving = std::upper_bound(m_moving.begin(),
                                         m_moving.end(),
                                         timeMs,
                                         [](qint64 t, const auto &span) { return t < span.first; });
    // The last moving span that starts at or before timeMs contains it, so the answer is only the
    // moment [t, t+1).
    if (moving != m_moving.begin() && timeMs < std::prev(moving)->second)
        return {.from = timeMs, .to = timeMs + 1, .still = false};
    const auto next = std::upper_bound(m_bounds.begin(), m_bounds.end(), timeMs);
    const qint64 to = next == m_bounds.end() ? kNever : *next;
    const qint64 from
        = next == m_bounds.begin() ? std::numeric_limits<qint64>::min() : *std::prev(next);
    return {.from = from, .to = to, .still = true};
}

bool SubtitleSchedule::sameLook(qint64 renderMs, qint64 timeMs) const
{
    return renderMs == timeMs || (spanAt(timeMs).still && spanAt(timeMs) == spanAt(renderMs));
}

} // namespace kolvane
