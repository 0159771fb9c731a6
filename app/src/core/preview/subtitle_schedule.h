#pragma once

#include "core/ass/ass_model.h"

#include <QtGlobal>

#include <limits>
#include <utility>
#include <vector>

namespace kolvane {

// When the rendered subtitles can change: at the starts and ends of the lines,
// and at every moment inside a line whose look moves on its own (fades, moves,
// transforms, karaoke). Built once per document, asked per video frame.
class SubtitleSchedule
{
public:
    // Times in milliseconds, the renderer's unit; `to` is exclusive.
    struct Span
    {
        qint64 from = 0;
        qint64 to = 0;
        // False inside a moving line: a render shows that moment only.
        bool still = true;

        bool operator==(const Span &) const = default;
    };
    static constexpr qint64 kNever = std::numeric_limits<qint64>::max();

    SubtitleSchedule() = default;
    explicit SubtitleSchedule(const AssDocument &document);

    // The longest stretch around `timeMs` over which the picture stays the same.
    [[nodiscard]] Span spanAt(qint64 timeMs) const;
    // True when a render made at `renderMs` shows what `timeMs` shows.
    [[nodiscard]] bool sameLook(qint64 renderMs, qint64 timeMs) const;

private:
    std::vector<qint64> m_bounds;                    // sorted, unique
    std::vector<std::pair<qint64, qint64>> m_moving; // sorted, merged [from, to)
};

// True when the line's text or effect animates it.
[[nodiscard]] bool isMovingLine(const AssEvent &line);

} // namespace kolvane
