#pragma once

#include "core/ass/ass_model.h"

#include <QStringView>

#include <optional>

namespace kolvane {

// The edit dialog's start and end fields as they read. A typo must not save
// as zero and move the line to the start of the video, so a field that does
// not read as a time, or reads below zero, has no value.
struct LineTimes
{
    std::optional<AssTime> start{};
    std::optional<AssTime> end{};

    [[nodiscard]] bool endBeforeStart() const { return start && end && *end < *start; }
    // Both read and the end is not before the start: the line can be saved.
    [[nodiscard]] bool valid() const { return start && end && !endBeforeStart(); }
};

[[nodiscard]] LineTimes readLineTimes(QStringView start, QStringView end);

} // namespace kolvane
