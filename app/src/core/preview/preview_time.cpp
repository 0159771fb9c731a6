/*
 * Formats the preview clock and counts the subtitle lines covering a playhead, either by scanning
 * every line or through sorted arrays of starts and ends, built once per document and searched in
 * logarithmic time.
 */
#include "core/preview/preview_time.h"

#include <algorithm>

namespace kolvane {

QString formatPreviewTime(std::chrono::microseconds time)
{
    // Negative times show as zero. For 123.456 s this gives 12345 hundredths, so minutes 2,
    // seconds 3 and hundredths 45: "02:03.45".
    const qint64 centis = std::max<qint64>(0, time.count()) / 10'000;
    const qint64 minutes = centis / 6000 % 60;
    const qint64 seconds = centis / 100 % 60;
    return QStringLiteral("%1:%2.%3")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(centis % 100, 2, 10, QLatin1Char('0'));
}

int activeLineCount(const AssDocument &document, std::chrono::microseconds playhead)
{
    return int(
        std::count_if(document.events().begin(), document.events().end(), [&](const AssEvent &e) {
            return !e.isComment() && e.start() <= playhead && e.end() >= playhead;
        }));
}

ActiveLineCounter::ActiveLineCounter(const AssDocument &document)
{
    const AssEventList &lines = document.events();
    m_starts.reserve(size_t(lines.size()));
    m_ends.reserve(size_t(lines.size()));
    for (const AssEvent &e : lines) {
        // A line that ends before it starts covers no playhead.
        if (e.isComment() || e.end() < e.start())
            continue;
        m_starts.push_back(std::chrono::microseconds(e.start()).count());
        m_ends.push_back(std::chrono::microseconds(e.end()).count());
    }
    std::sort(m_starts.begin(), m_starts.end());
    std::sort(m_ends.begin(), m_ends.end());
}

int ActiveLineCounter::countAt(std::chrono::microseconds playhead) const
{
    // Every line that ended before the playhead also started before it.
    const qint64 t = playhead.count();
    // Upper bound counts starts at or before t and lower bound counts ends strictly before t, so a
    // line ending exactly at t still counts, as in activeLineCount. Starts {0,5}, ends {4,9} and
    // t=4 give 1 − 0 = 1.
    const auto started = std::upper_bound(m_starts.begin(), m_starts.end(), t) - m_starts.begin();
    const auto ended = std::lower_bound(m_ends.begin(), m_ends.end(), t) - m_ends.begin();
    return int(started - ended);
}

} // namespace kolvane
