#pragma once

#include "core/ass/ass_model.h"

#include <QString>

#include <chrono>
#include <vector>

namespace kolvane {

// The preview's clock text: minutes within the hour, seconds and hundredths,
// "02:03.45"; hours are left out.
[[nodiscard]] QString formatPreviewTime(std::chrono::microseconds time);

// The lines of `document` covering `playhead`, both ends included; comments
// are not shown, so they do not count.
[[nodiscard]] int activeLineCount(const AssDocument &document, std::chrono::microseconds playhead);

// The same count in logarithmic time, for a playhead that moves ten times a
// second over a document that rarely changes: built once per document.
class ActiveLineCounter
{
public:
    ActiveLineCounter() = default;
    explicit ActiveLineCounter(const AssDocument &document);

    [[nodiscard]] int countAt(std::chrono::microseconds playhead) const;

private:
    // Of the lines that can be on screen at all, sorted.
    std::vector<qint64> m_starts;
    std::vector<qint64> m_ends;
};

} // namespace kolvane
