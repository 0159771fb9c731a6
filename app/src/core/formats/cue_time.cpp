/*
 * Writes a time as zero-padded hours, minutes, seconds and milliseconds: 3 723 456 ms gives
 * 01:02:03,456 with a comma separator.
 */
#include "core/formats/cue_time.h"

#include <algorithm>

namespace kolvane {

QString formatCueTime(AssTime time, QChar millisecondSeparator)
{
    const qint64 ms = std::max<qint64>(time.count(), 0);
    return QStringLiteral("%1:%2:%3%4%5")
        .arg(ms / 3'600'000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60'000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(millisecondSeparator)
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace kolvane
