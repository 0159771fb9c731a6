#pragma once

#include <QByteArray>
#include <QString>

namespace kolvane {

// Turns a subtitle file's bytes into text: a byte-order mark first, then strict
// UTF-8, else windows-1252 (with the Turkish letters of windows-1254 when
// `turkish` is set). Never fails.
[[nodiscard]] QString decodeSubtitleText(QByteArrayView bytes, bool turkish = false);

} // namespace kolvane
