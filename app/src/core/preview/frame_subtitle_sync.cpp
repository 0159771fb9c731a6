/*
 * Matches video frames to subtitle renders by millisecond time. renderFor looks for a ready render
 * that the schedule says looks the same as the frame's moment; without one it parks the frame in
 * m_waiting and asks for a render. arrived records each returned render and drops older requests
 * from the asked queue, after which takeReady retries the parked frame. After each hit, prune
 * forgets renders behind the picture and lookAhead asks for the next frame or the next change.
 */
#include "core/preview/frame_subtitle_sync.h"

#include <algorithm>

namespace kolvane {
namespace {

qint64 toMs(std::chrono::microseconds time)
{
    // floor rounds down also for negatives: 1999 µs gives 1 ms and -1 µs gives -1 ms.
    return std::chrono::floor<std::chrono::milliseconds>(time).count();
}

} // namespace

FrameSubtitleSync::FrameSubtitleSync(Request request)
    : m_request(std::move(request))
{}

void FrameSubtitleSync::setSchedule(SubtitleSchedule schedule)
{
    m_schedule = std::move(schedule);
    invalidate();
}

void FrameSubtitleSync::invalidate()
{
    // With both lists empty, a waiting picture's render is asked for again at once.
    m_ready.clear();
    m_asked.clear();
    if (m_waiting)
        ensureAsked(toMs(*m_waiting));
}

void FrameSubtitleSync::setFrameDuration(std::chrono::microseconds frame)
{
    // Zero or negative durations are ignored, keeping the previous one (40 ms at first).
    if (frame > std::chrono::microseconds(0))
        m_frame = frame;
}

void FrameSubtitleSync::arrived(qint64 timeMs)
{
    // A render the layer asked for itself (for the playhead, a new document
    // or new sizes) was asked for after everything still listed here.
    const auto it = std::find(m_asked.begin(), m_asked.end(), timeMs);
    // With asked [100, 140, 180], an arrival of 140 leaves [180]; an arrival not listed removes
    // nothing.
    m_asked.erase(m_asked.begin(), it == m_asked.end() ? it : std::next(it));
    if (std::find(m_ready.begin(), m_ready.end(), timeMs) == m_ready.end())
        m_ready.push_back(timeMs);
}

std::optional<qint64> FrameSubtitleSync::renderFor(std::chrono::microseconds pts)
{
    const qint64 now = toMs(pts);
    const auto render = readyFor(now);
    if (!render) {
        // A later miss for another picture replaces the one waiting.
        m_waiting = pts;
        ensureAsked(now);
        return std::nullopt;
    }
    m_waiting.reset();
    prune(now);
    lookAhead(pts);
    return render;
}

std::optional<qint64> FrameSubtitleSync::takeReady()
{
    if (!m_waiting || !readyFor(toMs(*m_waiting)))
        return std::nullopt;
    return renderFor(*m_waiting);
}

std::optional<qint64> FrameSubtitleSync::readyFor(qint64 timeMs) const
{
    // The first match in arrival order wins.
    for (const qint64 render : m_ready)
        if (m_schedule.sameLook(render, timeMs))
            return render;
    return std::nullopt;
}

void FrameSubtitleSync::ensureAsked(qint64 timeMs)
{
    // A moment that looks the same as one ready or already asked for is not asked again.
    if (readyFor(timeMs))
        return;
    for (const qint64 asked : m_asked)
        if (m_schedule.sameLook(asked, timeMs))
            return;
    m_asked.push_back(timeMs);
    m_request(timeMs);
}

void FrameSubtitleSync::lookAhead(std::chrono::microseconds pts)
{
    const SubtitleSchedule::Span span = m_schedule.spanAt(toMs(pts));
    // A moving span asks for the next frame's time; a still span asks for its end; a still span
    // that never ends asks nothing.
    if (!span.still)
        ensureAsked(toMs(pts + m_frame));
    else if (span.to != SubtitleSchedule::kNever)
        ensureAsked(span.to);
}

void FrameSubtitleSync::prune(qint64 nowMs)
{
    // Playback only goes forwards here: what lies behind the picture is done.
    std::erase_if(m_ready, [&](qint64 render) {
        // A render earlier than now stays while it still looks the same, as a line held unchanged
        // across many frames.
        return render < nowMs && !m_schedule.sameLook(render, nowMs);
    });
}

} // namespace kolvane
