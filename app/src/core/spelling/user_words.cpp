/*
 * Reads and extends a per-language word list kept as one text file in a folder. addUserWord()
 * reads the whole list, appends the word and rewrites the file.
 */
#include "core/spelling/user_words.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace kolvane {
namespace {

QString fileOf(const QString &folder, const QString &language)
{
    return folder + u'/' + language + QStringLiteral(".txt");
}

} // namespace

QStringList readUserWords(const QString &folder, const QString &language)
{
    QFile file(fileOf(folder, language));
    // An empty language, or a missing or unreadable file, gives an empty list, so the first add
    // starts from nothing.
    if (language.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Trimming drops carriage returns and blank lines.
        const QString word = line.trimmed();
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

bool addUserWord(const QString &folder, const QString &language, const QString &word)
{
    QStringList words = readUserWords(folder, language);
    // A word already present counts as success without writing; the comparison is exact, case
    // included.
    if (words.contains(word))
        return true;
    words.append(word);
    if (!QDir().mkpath(folder))
        return false;
    // Written whole and renamed: a crash mid-write keeps the earlier list.
    QSaveFile file(fileOf(folder, language));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // One word a line with a final newline, which is the form readUserWords splits.
    file.write((words.join(u'\n') + u'\n').toUtf8());
    return file.commit();
}

} // namespace kolvane
