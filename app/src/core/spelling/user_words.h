#pragma once

#include <QString>
#include <QStringList>

namespace kolvane {

// The words the user added to a language's dictionary: one UTF-8 file per
// language ("en_US.txt", a word a line) in `folder`, so they survive a restart.
[[nodiscard]] QStringList readUserWords(const QString &folder, const QString &language);
// Appends `word` unless it is there already; false when the file cannot be written.
bool addUserWord(const QString &folder, const QString &language, const QString &word);

} // namespace kolvane
