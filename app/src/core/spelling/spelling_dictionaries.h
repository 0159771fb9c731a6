#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kolvane {

// One Hunspell dictionary: the pair of files for a language ("en_US").
struct SpellingDictionary
{
    QString language;
    QString affPath;
    QString dicPath;
    friend bool operator==(const SpellingDictionary &, const SpellingDictionary &) = default;
};

// Where dictionaries are looked for: the user's imported ones first, so an
// import overrides the system's dictionary of the same language.
[[nodiscard]] QStringList systemDictionaryFolders();
// The folder in the program's support folder that imported dictionaries go to.
[[nodiscard]] QString importedDictionaryFolder();
// Per language, the words the user added.
[[nodiscard]] QString userWordsFolder();

// Every "xx_YY.dic" with its ".aff" beside it in `folders`, one per
// language (the first folder that has it wins), sorted by language.
[[nodiscard]] QList<SpellingDictionary> findDictionaries(const QStringList &folders);

// The dictionary for `language`: the exact name ("pt_BR"), else the usual
// one for a bare language ("en" gives en_US, "pt" pt_BR), else the first of
// that language. Null language when none fits.
[[nodiscard]] SpellingDictionary dictionaryFor(const QList<SpellingDictionary> &dictionaries,
                                               const QString &language);

// Copies a ".dic" and the ".aff" beside it into `folder`; false, with
// `error` set, when either is missing or cannot be copied.
bool importDictionary(const QString &dicPath, const QString &folder, QString *error = nullptr);

} // namespace kolvane
