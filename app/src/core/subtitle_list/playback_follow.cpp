#include "core/subtitle_list/playback_follow.h"

#include <algorithm>

namespace kolvane {

void RowsByStart::rebuild(const AssDocument &document)
{
    m_entries.clear();
    const AssEventList &events = document.events();
    m_entries.reserve(events.size());
    for (int row = 0; row < events.size(); ++row)
        m_entries.append({events[row].start(), row});
    // Stable: of lines starting together, the later row counts as the current one.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        return a.start < b.start;
    });
}

std::optional<int> RowsByStart::rowAt(std::chrono::microseconds time) const
{
    const auto after = std::upper_bound(
        m_entries.begin(), m_entries.end(), time, [](std::chrono::microseconds t, const Entry &e) {
            return t < e.start;
        });
    if (after == m_entries.begin())
        return std::nullopt;
    return std::prev(after)->row;
}

PlaybackFollow::PlaybackFollow(Timers &timers)
    : m_timers(timers)
{}

void PlaybackFollow::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_shown.reset();
}

void PlaybackFollow::userScrolled()
{
    m_hold = m_timers.singleShot(kUserScrollHold, [this] {
        auto ended = std::move(m_hold); // the handle runs this callback: released last
        m_shown.reset();                // show the current line again once the hold ends
    });
}

std::optional<int> PlaybackFollow::rowToShow(std::optional<int> current)
{
    if (!m_enabled || m_hold || !current || current == m_shown)
        return std::nullopt;
    m_shown = current;
    return current;
}

} // namespace kolvane
