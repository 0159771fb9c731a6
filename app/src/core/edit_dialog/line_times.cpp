/*
 * Reads both time fields of the edit dialog, each on its own: text that does not parse, or parses
 * below zero, leaves only that field empty.
 */
#include "core/edit_dialog/line_times.h"

namespace kolvane {
namespace {

std::optional<AssTime> readField(QStringView text)
{
    const std::optional<AssTime> time = readAssTime(text);
    if (!time || *time < AssTime(0))
        return std::nullopt;
    return time;
}

} // namespace

LineTimes readLineTimes(QStringView start, QStringView end)
{
    return {readField(start), readField(end)};
}

} // namespace kolvane
