#pragma once

#include <QString>
#include <QStringList>

namespace kolvane {

// The encodings to offer for reopening a file, each one this system can
// decode: `guess` (the encoding the file was read in) first, then the
// Unicode forms and the common legacy encodings of subtitle files by script.
[[nodiscard]] QStringList encodingChoices(const QString &guess);

} // namespace kolvane
