#pragma once

#include <QString>

namespace kolvane {

// Whether decoded text is an ASS script at all: the reader accepts anything,
// so a file without any of the script's sections is refused before reading.
[[nodiscard]] inline bool looksLikeAssText(const QString &text)
{
    for (const char *header : {"[Script Info]", "[V4+ Styles]", "[V4 Styles]", "[Events]"}) {
        if (text.contains(QLatin1String(header), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace kolvane
