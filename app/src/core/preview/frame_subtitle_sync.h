#pragma once

#include "core/preview/subtitle_schedule.h"

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace kolvane {

// Pairs each picture of a playing video with the subtitles of that picture's
// own time. The render for the next change is asked for ahead of time (the
// changes are known), so the picture that reaches it finds it ready; a
// picture whose subtitles are not there yet waits for them rather than being
// shown with another moment's subtitles. Renders are named by the time they
// were asked for, in milliseconds; they come back in the order asked.
class FrameSubtitleSync
{
public:
    using Request = std::function<void(qint64 timeMs)>;

    explicit FrameSubtitleSync(Request request);

    // The document went to the renderer: what was rendered before is stale.
    void setSchedule(SubtitleSchedule schedule);
    // New sizes went to the renderer.
    void invalidate();
    // How far ahead a moving line is rendered: one frame.
    void setFrameDuration(std::chrono::microseconds frame);

    // A render came back; renders asked for before it and not back are lost
    // (the renderer keeps only the newest waiting request).
    void arrived(qint64 timeMs);
    // The render to show with the picture at `pts`, or nothing: the picture
    // waits until takeReady() hands its render out.
    [[nodiscard]] std::optional<qint64> renderFor(std::chrono::microseconds pts);
    // After arrived(): the waiting picture's render once it is there.
    [[nodiscard]] std::optional<qint64> takeReady();
    [[nodiscard]] bool isWaiting() const { return m_waiting.has_value(); }
    // Renders worth keeping; the rest may be freed.
    [[nodiscard]] const std::vector<qint64> &ready() const { return m_ready; }

private:
    [[nodiscard]] std::optional<qint64> readyFor(qint64 timeMs) const;
    void ensureAsked(qint64 timeMs);
    void lookAhead(std::chrono::microseconds pts);
    void prune(qint64 nowMs);

    Request m_request;
    SubtitleSchedule m_schedule;
    std::chrono::microseconds m_frame{40'000};
    std::vector<qint64> m_ready;
    std::deque<qint64> m_asked;
    std::optional<std::chrono::microseconds> m_waiting;
};

} // namespace kolvane
