#pragma once

#include "core/ass/ass_model.h"
#include "core/timing/timers.h"

#include <QList>

#include <chrono>
#include <memory>
#include <optional>

namespace kolvane {

// The rows of a document ordered by start time, so that the line under a
// playhead is a binary search: the list asks it on every playback tick.
class RowsByStart
{
public:
    void rebuild(const AssDocument &document);
    // The row of the line that started last at or before `time` (the one
    // being spoken, or the last one said in a pause); nothing before the
    // first line starts.
    [[nodiscard]] std::optional<int> rowAt(std::chrono::microseconds time) const;

private:
    struct Entry
    {
        AssTime start;
        int row;
    };
    QList<Entry> m_entries;
};

// Whether the list follows playback to the current line. On by default; a
// scroll of the user's holds it back for three seconds, so that reading
// ahead is not undone by the next tick.
class PlaybackFollow
{
public:
    static constexpr std::chrono::milliseconds kUserScrollHold{3000};

    explicit PlaybackFollow(Timers &timers);

    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void userScrolled();
    [[nodiscard]] bool isHeld() const { return m_hold != nullptr; }
    // The row to bring into view while playing at `current`, or nothing:
    // following is off or held, or that row was shown already.
    [[nodiscard]] std::optional<int> rowToShow(std::optional<int> current);
    // The document changed: the next tick shows its row again.
    void reset() { m_shown.reset(); }

private:
    Timers &m_timers;
    bool m_enabled = true;
    std::unique_ptr<TimerHandle> m_hold;
    std::optional<int> m_shown;
};

} // namespace kolvane
