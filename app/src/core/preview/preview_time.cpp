#include "core/preview/preview_time.h"

#include <algorithm>

namespace kolvane {

QString formatPreviewTime(std::chrono::microseconds time)
{
    const qint64 centis = std::max<qint64>(0, time.count()) / 10'000;
    const qint64 minutes = centis / 6000 % 60;
    const qint64 seconds = centis / 100 % 60;
    return QStringLiteral("%1:%2.%3")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(centis % 100, 2, 10, QLatin1Char('0'));
}

int activeLineCount(const AssDocument &document, std::chrono::microseconds playhead)
{
    return int(
        std::count_if(document.events().begin(), document.events().end(), [&](const AssEvent &e) {
            return !e.isComment() && e.start() <= playhead && e.end() >= playhead;
        }));
}

} // namespace kolvane
