#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace kolvane {

// The encodings to offer for reopening a file, each one this system can
// decode: `guess` (the encoding the file was read in) first, then the
// Unicode forms and the common legacy encodings of subtitle files by script.
[[nodiscard]] QStringList encodingChoices(const QString &guess);

// Whether `encoding` is one a search for `query` finds: letters and digits
// only, in any case, so that "1250", "win1250" and "Windows 1250" all find
// "windows-1250". An empty query finds every encoding.
[[nodiscard]] bool encodingMatches(const QString &encoding, const QString &query);

// The first `maxLines` lines with letters of the start of a file, read in
// `encoding`: enough to see whether its letters come out right. Only the
// first few kilobytes are decoded, whatever the file's size.
[[nodiscard]] QString encodingPreview(QByteArrayView bytes, const QString &encoding, int maxLines);

} // namespace kolvane
