#pragma once

#include "core/editor/editor_state.h"

#include <chrono>
#include <optional>

namespace kolvane {

// Where playing one line stops: its end. Playback reaches it in small steps
// (the editor's ticks, the video's positions); a larger jump is a seek by the
// user, after which playback goes on as usual.
class LineStop
{
public:
    static constexpr Microseconds kLargestStep = std::chrono::seconds(1);

    void arm(Microseconds end) { m_end = end; }
    void disarm() { m_end.reset(); }
    [[nodiscard]] bool isArmed() const { return m_end.has_value(); }

    // The position to stop at when the playhead moving from `from` to `to`
    // reaches the end; a stop or a seek disarms.
    [[nodiscard]] std::optional<Microseconds> stopFor(Microseconds from, Microseconds to)
    {
        if (!m_end)
            return std::nullopt;
        const Microseconds end = *m_end;
        if (to < from || to - from > kLargestStep) {
            m_end.reset();
            return std::nullopt;
        }
        if (to < end)
            return std::nullopt;
        m_end.reset();
        return end;
    }

private:
    std::optional<Microseconds> m_end;
};

} // namespace kolvane
